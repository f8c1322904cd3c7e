#pragma once
#include <string>

namespace forms {
class Form;
} // namespace forms

// Printing into a PDF file the user chose as the printer: every print asks
// for its file with the desktop's save dialog. The dialog first proposes
// the name typed in the printer dialog's PDF box, when one was typed since
// the last print; otherwise the report's own name (the window's Caption),
// whose it is when it is one person's (its PrintedFor) and its first title
// line (gstrPrintTitle1), "<name> - <whose> - <title>.pdf", numbered when
// taken, in the folder printed into last (kept in the settings file across
// runs), else in the documents folder. The dialog refuses a name whose
// folder takes no file before it closes; an existing file is replaced only
// after a question. The answer becomes the printer's file. False when the
// user cancelled: nothing is printed, and that is no error. A printer, or a
// file named in advance, asks nothing.
bool askPrintFile(const forms::Form& report);

// After a print into the file asked for was written whole: its folder is
// where the next save dialog opens, in this run and the next. A print that
// failed never calls it.
void rememberPrintFolder();

// The name typed in the printer dialog's PDF box: the first proposal of the
// next print's save dialog ("" proposes none).
void proposePrintFile(std::string path);

// Whether a print can go into the PDF file typed as `path`. Not when the name
// does not start from the root folder ("/") or the file cannot be written
// (files::whyNotWritable): a box then names the file and says why.
bool typedPdfFileAccepted(const std::string& path);
