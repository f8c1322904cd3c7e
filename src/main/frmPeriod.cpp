/*
 * Edits an optional first and last date for the game list, passing them in and out through the
 * dialog globals. Form_Load shows each incoming date in era form and presets the cancel result.
 * Each box is reformatted or refused as it is left. OK checks both boxes once more and refuses a
 * reversed range; only then does it write the dates back and set the OK result.
 */
#include "main/frmPeriod.h"

#include "core/dateBox.h"
#include "core/globals.h"
#include "core/textBoxHelpers.h"
#include "platform/forms/QuietCancel.h"
#include "platform/forms/Services.h"
#include "platform/forms/TabOrder.h"
#include "platform/text/Strings.h"

frmPeriod::frmPeriod()
    : DialogWindow("frmPeriod", "期間", 5205, 2145), txtFromDate(*this, "txtFromDate"), Label1(*this, "Label1"),
      txtToDate(*this, "txtToDate"), btnHelpDate(*this, "btnHelpDate"), btnOK(*this, "btnOK"),
      btnCancel(*this, "btnCancel") {
    txtFromDate.Move(600, 480, 1455, 390);
    Label1.Move(2160, 540, 555, 255);
    Label1.setCaption("～");
    Label1.setAlignment(forms::vbCenter);
    txtToDate.Move(2820, 480, 1455, 390);
    btnHelpDate.Move(4560, 540, 315, 315);
    btnHelpDate.setCaption("?");
    btnHelpDate.setTabStop(false);
    btnOK.Move(1680, 1500, 1455, 435);
    btnOK.setCaption("OK");
    btnCancel.Move(3360, 1500, 1455, 435);
    btnCancel.setCaption("ｷｬﾝｾﾙ");
    // Pressing Cancel leaves without the date box's check; this dialog
    // answers no Esc key.

    txtFromDate.setIMEMode(forms::vbIMEDisable);
    txtToDate.setIMEMode(forms::vbIMEDisable);
    txtFromDate.GotFocus = [this] { txtFromDate_GotFocus(); };
    txtFromDate.KeyPress = [this](int16_t& k) { txtFromDate_KeyPress(k); };
    txtFromDate.LostFocus = [this] { txtFromDate_LostFocus(); };
    txtToDate.GotFocus = [this] { txtToDate_GotFocus(); };
    txtToDate.KeyPress = [this](int16_t& k) { txtToDate_KeyPress(k); };
    txtToDate.LostFocus = [this] { txtToDate_LostFocus(); };
    btnOK.Click = [this] { btnOK_Click(); };
    forms::makeQuietCancel(btnCancel, [this] { btnCancel_Click(); });
    btnHelpDate.Click = [this] { btnHelpDate_Click(); };
}

void frmPeriod::Form_Load() {
    txtFromDate.setText(text::FormatDateText(text::Trim(gstrDlgParam), "ge/m/d"));
    txtToDate.setText(text::FormatDateText(text::Trim(gstrDlgParam2), "ge/m/d"));
    gintDlgRet = -1;
}

void frmPeriod::txtFromDate_GotFocus() { gsTextSelectAll(txtFromDate); }

void frmPeriod::txtToDate_GotFocus() { gsTextSelectAll(txtToDate); }

void frmPeriod::txtFromDate_KeyPress(int16_t& KeyAscii) { forms::enterAsTab(*this, KeyAscii); }

void frmPeriod::txtToDate_KeyPress(int16_t& KeyAscii) { forms::enterAsTab(*this, KeyAscii); }

void frmPeriod::txtFromDate_LostFocus() { reformatDate(txtFromDate); }

void frmPeriod::txtToDate_LostFocus() { reformatDate(txtToDate); }

void frmPeriod::reformatDate(forms::TextBox& box) {
    // A blank box means no bound on that side, so it is accepted without a date check.
    if (text::Trim(box.Text()).empty()) return;
    if (auto d = boxDate(box.Text())) {
        box.setText(text::FormatDate(*d, "ge/m/d"));
        return;
    }
    showDateError();
    box.SetFocus();
}

void frmPeriod::btnOK_Click() {
    // Both boxes are checked again here, since a box is otherwise only checked when it is left; an
    // empty box stands for an open bound.
    const std::string from = text::Trim(txtFromDate.Text()), to = text::Trim(txtToDate.Text());
    const auto fromDate = boxDate(from), toDate = boxDate(to);
    if (!from.empty() && !fromDate) {
        showDateError();
        txtFromDate.SetFocus();
        return;
    }
    if (!to.empty() && !toDate) {
        showDateError();
        txtToDate.SetFocus();
        return;
    }
    // The dates are compared as "yyyy/mm/dd" text: fixed widths with leading zeros make text order
    // equal date order, so "2023/12/31" sorts before "2024/01/05".
    const std::string first = fromDate ? text::FormatDate(*fromDate, "yyyy/mm/dd") : std::string();
    const std::string last = toDate ? text::FormatDate(*toDate, "yyyy/mm/dd") : std::string();
    // Only a range with both ends set can be reversed; the focus goes back to the first date.
    if (fromDate && toDate && first > last) {
        forms::MsgBox("前より後ろの方が後の日付になっています。", forms::vbOKOnly, std::string("エラー"));
        txtFromDate.SetFocus();
        return;
    }
    // An empty string hands back an open bound on that side.
    gstrDlgParam = first;
    gstrDlgParam2 = last;
    gintDlgRet = 0;
    Unload();
}

void frmPeriod::btnCancel_Click() {
    gintDlgRet = -1;
    Unload();
}

void frmPeriod::btnHelpDate_Click() { showDateHelp(8); }
