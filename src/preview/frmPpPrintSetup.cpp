/*
 * Runs the preview's print-range dialog: the constructor lays out two page lists, a copies box and
 * two buttons and wires their events, and loading resets gintDlgRet to -1 and fills the lists from
 * gintPageMax. Only btnOK_Click sets gintDlgRet to 0, after it has written gintStartPage,
 * gintEndPage and gintCopy; cancelling, F9 and F12 unload with -1. The caller reads these statics
 * after the modal window has closed.
 */
#include "preview/frmPpPrintSetup.h"

#include "core/globals.h"
#include "core/textBoxHelpers.h"
#include "platform/forms/Services.h"
#include "platform/text/Numbers.h"
#include "platform/text/RuntimeError.h"

#include <cmath>

namespace {
void error(const std::string& prompt) { forms::MsgBox(prompt, forms::vbOKOnly, std::string("エラー")); }
} // namespace

frmPpPrintSetup::frmPpPrintSetup() : DialogWindow("frmPpPrintSetup", "印刷設定", 4800, 1860) {
    Label1.Move(60, 480, 1215, 255);
    Label1.setCaption("印刷ﾍﾟｰｼﾞ：");
    Label1.setAlignment(forms::vbRightJustify);
    cobStartPage.Move(1380, 420, 1335, 345);
    cobStartPage.setStyle(forms::vbComboDropdownList);
    Label2.Move(2760, 480, 375, 195);
    Label2.setCaption("～");
    Label2.setAlignment(forms::vbCenter);
    cobEndPage.Move(3180, 420, 1335, 345);
    cobEndPage.setStyle(forms::vbComboDropdownList);
    Label3.Move(240, 960, 1035, 255);
    Label3.setCaption("部数：");
    Label3.setAlignment(forms::vbRightJustify);
    txtCopy.Move(1380, 900, 555, 345);
    txtCopy.setMaxLength(3);
    txtCopy.setIMEMode(forms::vbIMEOff);
    btnOK.Move(2040, 1380, 1275, 375);
    btnOK.setCaption("印刷");
    btnOK.setDefault(true);
    btnCancel.Move(3420, 1380, 1035, 375);
    btnCancel.setCaption("ｷｬﾝｾﾙ");
    btnCancel.setCancel(true);
    setKeyPreview(true);

    txtCopy.GotFocus = [this] { txtCopy_GotFocus(); };
    txtCopy.KeyPress = [this](int16_t& KeyAscii) { txtCopy_KeyPress(KeyAscii); };
    btnOK.Click = [this] { btnOK_Click(); };
    btnCancel.Click = [this] { btnCancel_Click(); };
}

void frmPpPrintSetup::Form_Load() {
    // Set before anything else, so a window closed other than by 印刷 reads as cancelled.
    gintDlgRet = -1;
    psInitDsp();
}

// Both lists offer every page (" 5 ﾍﾟｰｼﾞ", item data 5); the whole report
// and one copy to begin with.
void frmPpPrintSetup::psInitDsp() {
    try {
        cobStartPage.Clear();
        cobEndPage.Clear();
        // With gintPageMax zero or less nothing is added, and the branch below disables both lists
        // and the print button.
        for (int p = 1; p <= gintPageMax; ++p) {
            const std::string item = " " + text::Str(p) + " ﾍﾟｰｼﾞ";
            for (forms::ComboBox* list : {&cobStartPage, &cobEndPage}) {
                list->AddItem(item);
                // The item data carries the page number, so btnOK_Click takes the page from the
                // item rather than from its index.
                list->setItemData(list->NewIndex(), p);
            }
        }
        if (cobStartPage.ListCount() == 0) {
            cobStartPage.setEnabled(false);
            cobEndPage.setEnabled(false);
            btnOK.setEnabled(false);
        } else {
            cobStartPage.setListIndex(0);
            // The range starts as the whole report, e.g. pages 1 to 5 when gintPageMax is 5.
            cobEndPage.setListIndex(cobEndPage.ListCount() - 1);
        }
        txtCopy.setMaxLength(3);
        txtCopy.setText("1");
        gintCopy = 1;
    } catch (const text::RuntimeError& e) {
        error("psInitDsp(): " + e.Description);
    }
}

void frmPpPrintSetup::txtCopy_GotFocus() { gsTextSelectAll(txtCopy); }

void frmPpPrintSetup::txtCopy_KeyPress(int16_t& KeyAscii) { gsKeyNumOnly(KeyAscii); }

void frmPpPrintSetup::btnOK_Click() {
    if (cobStartPage.ListIndex() < 0) return error("開始ﾍﾟｰｼﾞが指定されてません。");
    if (cobEndPage.ListIndex() < 0) return error("最終ﾍﾟｰｼﾞが指定されてません。");
    // Indexes can stand in for pages because both lists hold the same pages in the same ascending
    // order.
    if (cobEndPage.ListIndex() < cobStartPage.ListIndex()) return error("開始ﾍﾟｰｼﾞ > 最終ﾍﾟｰｼﾞになってます。");
    gintStartPage = static_cast<int16_t>(cobStartPage.ItemData(cobStartPage.ListIndex()));
    gintEndPage = static_cast<int16_t>(cobEndPage.ItemData(cobEndPage.ListIndex()));
    const double copies = text::Val(txtCopy.Text());
    // Zero, negative counts and counts above 999 are refused, and focus goes back to the copies
    // box for correction.
    if (!(copies > 0 && copies <= 999)) {
        error("部数は1～999を指定してください。");
        txtCopy.SetFocus();
        return;
    }
    gintCopy = static_cast<int16_t>(std::lround(copies));
    gintDlgRet = 0;
    Unload();
}

void frmPpPrintSetup::btnCancel_Click() {
    gintDlgRet = -1;
    Unload();
}

// F8 prints (when there is something to print); F9 and F12 cancel.
void frmPpPrintSetup::Form_KeyDown(int16_t& KeyCode, int16_t) {
    if (KeyCode == forms::vbKeyF8) {
        // Zeroed so the key counts as handled; KeyPreview lets the form see it before the focused
        // control.
        KeyCode = 0;
        // With no pages the button is disabled, so F8 does nothing.
        if (btnOK.Enabled()) btnOK_Click();
    } else if (KeyCode == forms::vbKeyF9 || KeyCode == forms::vbKeyF12) {
        KeyCode = 0;
        btnCancel_Click();
    }
}
