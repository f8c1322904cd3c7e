#pragma once

namespace forms {
class Form;
} // namespace forms

// Before a print into a PDF file the user chose as the printer: asks for the
// file with the desktop's save dialog, which opens in the folder printed
// into last (the documents folder at first) with a name not taken yet: the
// report's own name (the window's Caption) and its first title line
// (gstrPrintTitle1), "<name> - <title>.pdf", numbered when taken. An
// existing file is replaced only after a question. The answer becomes the
// printer's file. False when the user cancelled: nothing is printed, and
// that is no error. A printer, or a file named in advance, asks nothing.
bool askPrintFile(const forms::Form& report);
