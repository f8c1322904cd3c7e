/*
 * Prints report windows three ways: a modal preview, a direct print of every page, or a page range
 * repeated in copies. The two whole-report entries first reset the shared print state, then record
 * the page count, the offsets and the gintPrinting flag that the report windows and the preview
 * read. Every page goes through printPage: set gintPrintPageNo, load the window, draw it, unload
 * it. Pages are drawn inside one PrintJob that End closes, and a PDF print asks for its file
 * before any page is drawn.
 */
#include "preview/modPpPreview.h"

#include "preview/frmPpPreview.h"
#include "preview/modPpFormBmp.h"
#include "preview/printFile.h"

#include "core/globals.h"
#include "platform/forms/Form.h"
#include "platform/forms/Printing.h"
#include "platform/forms/Services.h"
#include "platform/text/Numbers.h"

#include <algorithm>
#include <utility>

std::array<std::string, 3> gstrPreviewBmp;
std::array<double, 3> gdblZoom{1.0, 0.75, 0.5};
int32_t glngOffsetX = 0, glngOffsetY = 0;
int16_t gintOffsetXmm = 0, gintOffsetYmm = 0;
int16_t gintAdjustRet = 0;
forms::Form* gfrmPrintForm = nullptr;

namespace {

// Empty until setPreviewWindow installs one, so gsPrintPreview falls back to frmPpPreview.
PreviewWindow previewWindow;

constexpr int16_t PaperA4 = 9;
constexpr int16_t Portrait = 1, Landscape = 2;

// Zeroes the twip offsets, so after gsPrintPreview they stay 0 and only gsPrintDirect computes
// them from the millimetres.
void psPreviewInit() {
    forms::printer().followDefault();
    gstrPreviewBmp = {gstrTempFolder + "/tmpPreview100", gstrTempFolder + "/tmpPreview075",
                      gstrTempFolder + "/tmpPreview050"};
    gdblZoom = {1.0, 0.75, 0.5};
    glngOffsetX = glngOffsetY = 0;
    gintPrintPageNo = 1;
    gintPrintPageCount = 1;
}

// A window at least as wide as it is high prints landscape.
int16_t orientationOf(const forms::Form& frm) { return frm.ScaleWidth() >= frm.ScaleHeight() ? Landscape : Portrait; }

// One page: load the window for gintPrintPageNo, draw it, unload it.
void printPage(forms::Form& frm, bool last) {
    gsSetPrinterOffset();
    frm.Load();
    gsDrawForm(frm, nullptr, 1.0, last ? 1 : 0);
    frm.Unload();
}

// The loops leave the page number one past the last page printed.
int16_t pastLast(int page) { return static_cast<int16_t>(std::min(page, 32767)); }

} // namespace

PreviewWindow setPreviewWindow(PreviewWindow window) { return std::exchange(previewWindow, std::move(window)); }

void gsPrintPreview(forms::Form& frm, forms::Form* owner, int16_t pageCount, int32_t offsetYmm, int32_t offsetXmm) {
    psPreviewInit();
    gintPrintPageNo = 1;
    // A count of 0 becomes 1, so there is always one page to show.
    gintPrintPageCount = pageCount == 0 ? 1 : pageCount;
    forms::Printer& prn = forms::printer();
    prn.setOrientation(orientationOf(frm));
    prn.setPaperSize(PaperA4);
    gintPrinting = 0;
    gintOffsetYmm = text::CInt(offsetYmm);
    gintOffsetXmm = text::CInt(offsetXmm);
    gfrmPrintForm = &frm;
    // Clears gfrmPrintForm on every exit, including the early return below and an exception thrown
    // by the preview.
    struct Clear {
        ~Clear() { gfrmPrintForm = nullptr; }
    } clear;
    if (previewWindow) {
        previewWindow(owner);
        return;
    }
    frmPpPreview preview;
    preview.Show(forms::vbModal, owner);
    // Unloads the preview only if it is still loaded once the modal Show has returned.
    if (preview.Loaded()) preview.Unload();
}

void gsPrintDirect(forms::Form& frm, forms::Form*, int16_t pageCount, int32_t offsetYmm, int32_t offsetXmm) {
    psPreviewInit();
    // A cancelled file dialog prints nothing and leaves the state as psPreviewInit set it.
    if (!askPrintFile(frm)) return;
    gintPrintPageNo = 1;
    gintPrintPageCount = pageCount == 0 ? 1 : pageCount;
    const int16_t orientation = orientationOf(frm);
    gintPrinting = 1;
    gintOffsetYmm = text::CInt(offsetYmm);
    // For example, 10 mm gives 566.9286, which CLng turns into 567 twips.
    glngOffsetY = text::CLng(gintOffsetYmm * TwipsPerMillimetre);
    gintOffsetXmm = text::CInt(offsetXmm);
    glngOffsetX = text::CLng(gintOffsetXmm * TwipsPerMillimetre);
    forms::Printer& prn = forms::printer();
    forms::PrintJob job;
    // The count is read once, before the first page is loaded.
    const int count = gintPrintPageCount;
    int page = 1;
    for (; page <= count; ++page) {
        gintPrintPageNo = static_cast<int16_t>(page);
        prn.setOrientation(orientation);
        prn.setPaperSize(PaperA4);
        // Only the final page passes 1 to gsDrawForm.
        printPage(frm, page == count);
    }
    // For example, a count of 3 leaves the page number at 4.
    gintPrintPageNo = pastLast(page);
    // The folder is remembered only after End, and only when no page threw.
    job.End();
    rememberPrintFolder();
}

// Unlike gsPrintDirect, this neither resets the shared state nor sets the orientation, so it
// prints with the offsets and orientation left by the preview or the last print.
void gPrinter(forms::Form& frm, int16_t startPage, int16_t endPage, int16_t copies) {
    if (!askPrintFile(frm)) return;
    const forms::HourglassScope hourglass;
    gintPrinting = 1;
    // Puts gintPrinting back to 0 on every exit; gsPrintDirect leaves it at 1.
    struct Reset {
        ~Reset() { gintPrinting = 0; }
    } reset;
    forms::Printer& prn = forms::printer();
    forms::PrintJob job;
    // With copies below 1, or startPage above endPage, no page is drawn, but the job is still
    // ended.
    for (int copy = 1; copy <= copies; ++copy) {
        int page = startPage;
        for (; page <= endPage; ++page) {
            gintPrintPageNo = static_cast<int16_t>(page);
            prn.setPaperSize(PaperA4);
            printPage(frm, page == endPage);
        }
        gintPrintPageNo = pastLast(page);
    }
    job.End();
    rememberPrintFolder();
}
