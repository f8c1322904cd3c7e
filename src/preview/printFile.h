#pragma once

// Before a print into a PDF file the user chose as the printer: asks for the
// file with the desktop's save dialog, which opens in the folder printed
// into last (the documents folder at first) with a name not taken yet: the
// report's first title line (gstrPrintTitle1), or "Lumora", and ".pdf",
// numbered when taken. An existing file is replaced only after a question.
// The answer becomes the printer's file. False when the user cancelled:
// nothing is printed, and that is no error. A printer, or a file named in
// advance, asks nothing.
bool askPrintFile();
