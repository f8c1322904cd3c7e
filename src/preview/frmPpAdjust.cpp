/*
 * Dialog that edits the printed page's horizontal and vertical offsets with two vertical spin
 * bars. Form_Load copies the global offsets into member copies, gives each bar the range -30 to 30
 * in steps of 1, and shows the values. Every bar change rewrites its member copy and both value
 * labels. Only the return button or F12 writes the copies back to the globals and sets
 * gintAdjustRet to 0. Cancel just unloads, so the globals and the -1 set at load stay as they
 * were.
 */
#include "preview/frmPpAdjust.h"

#include "platform/text/Numbers.h"
#include "preview/modPpPreview.h"

#include <algorithm>

namespace {
// This one bound sets the bars' Min and Max and also clamps the starting values.
constexpr int16_t Furthest = 30; // millimetres each way
}

frmPpAdjust::frmPpAdjust() : DialogWindow("frmPpAdjust", "印刷位置調整", 4680, 2160) {
    // The two unit captions are equally wide: the font in use needs the
    // wider of the two for either.
    const struct {
        double left, top, width;
        const char* caption;
    } labels[] = {{855, 315, 870, "横位置"},
                  {855, 990, 870, "縦位置"},
                  {2835, 360, 1545, "ｍｍ（左－、右＋）"},
                  {2835, 1035, 1545, "ｍｍ（上－、下＋）"}};
    // Label1 elements 0 to 3 each take one row of the table, in order.
    for (int i = 0; i < 4; ++i) {
        Label1[i].Move(labels[i].left, labels[i].top, labels[i].width, 240);
        Label1[i].setCaption(labels[i].caption);
    }
    for (forms::Label* value : {&lblYoko, &lblTate}) {
        value->setBorderStyle(1);
        value->setAlignment(forms::vbCenter);
        value->setFont({"ＭＳ Ｐゴシック", 11.25, true});
        value->setBackColor(forms::RGB(224, 224, 224));
        value->setCaption("0");
    }
    lblYoko.Move(1710, 270, 690, 330);
    scrYoko.Move(2430, 270, 330, 375);
    lblTate.Move(1710, 945, 690, 330);
    scrTate.Move(2430, 945, 330, 375);
    btnCancel.Move(1800, 1665, 1050, 375);
    btnCancel.setCaption("ｷｬﾝｾﾙ");
    btnCancel.setCancel(true);
    btnReturn.Move(3105, 1665, 1275, 375);
    btnReturn.setCaption("戻る（F12）");
    btnReturn.setDefault(true);
    setKeyPreview(true);

    scrYoko.Change = [this] { scrYoko_Change(); };
    scrTate.Change = [this] { scrTate_Change(); };
    scrYoko.GotFocus = [this] { scrYoko_GotFocus(); };
    scrYoko.LostFocus = [this] { scrYoko_LostFocus(); };
    scrTate.GotFocus = [this] { scrTate_GotFocus(); };
    scrTate.LostFocus = [this] { scrTate_LostFocus(); };
    btnReturn.Click = [this] { btnReturn_Click(); };
    btnCancel.Click = [this] { btnCancel_Click(); };
}

// Offsets beyond the spin buttons' range open at the nearer bound.
void frmPpAdjust::Form_Load() {
    // The colours are read at load, after the constructor's grey, so LostFocus restores exactly
    // the colour that was shown.
    yokoBack_ = lblYoko.BackColor();
    tateBack_ = lblTate.BackColor();
    // The value stays -1 unless btnReturn_Click runs, whether the dialog ends by cancel or by
    // closing.
    gintAdjustRet = -1;
    mintOffsetXmm = gintOffsetXmm;
    mintOffsetYmm = gintOffsetYmm;
    for (forms::VScrollBar* bar : {&scrYoko, &scrTate}) {
        bar->setMin(-Furthest);
        bar->setMax(Furthest);
        bar->setSmallChange(1);
        bar->setLargeChange(1);
    }
    // The bar gets the clamped value, so an offset of 45 puts it at 30 and -40 puts it at -30.
    scrYoko.setValue(std::clamp<int16_t>(mintOffsetXmm, -Furthest, Furthest));
    scrTate.setValue(std::clamp<int16_t>(mintOffsetYmm, -Furthest, Furthest));
    psDspValue();
}

void frmPpAdjust::psDspValue() {
    lblYoko.setCaption(text::Str(mintOffsetXmm));
    lblTate.setCaption(text::Str(mintOffsetYmm));
}

void frmPpAdjust::scrYoko_Change() {
    // The bar's Value is the new offset in whole millimetres. Both labels are redrawn even though
    // only one changed.
    mintOffsetXmm = scrYoko.Value();
    psDspValue();
}

void frmPpAdjust::scrTate_Change() {
    mintOffsetYmm = scrTate.Value();
    psDspValue();
}

void frmPpAdjust::scrYoko_GotFocus() { lblYoko.setBackColor(forms::vbWhite); }
void frmPpAdjust::scrYoko_LostFocus() { lblYoko.setBackColor(yokoBack_); }
void frmPpAdjust::scrTate_GotFocus() { lblTate.setBackColor(forms::vbWhite); }
void frmPpAdjust::scrTate_LostFocus() { lblTate.setBackColor(tateBack_); }

void frmPpAdjust::btnReturn_Click() {
    // This is the only place the dialog writes the global offsets.
    gintOffsetXmm = mintOffsetXmm;
    gintOffsetYmm = mintOffsetYmm;
    gintAdjustRet = 0;
    Unload();
}

void frmPpAdjust::btnCancel_Click() { Unload(); }

void frmPpAdjust::Form_KeyDown(int16_t& KeyCode, int16_t) {
    if (KeyCode != forms::vbKeyF12) return;
    // KeyCode 0 consumes F12 after KeyPreview has let the form see it first, so the focused
    // control does not also get the key.
    KeyCode = 0;
    btnReturn_Click();
}
