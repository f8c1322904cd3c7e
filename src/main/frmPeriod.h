#pragma once
#include "core/dialogWindow.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

// The period of the main window's game list: a first and a last date, each
// optional. In: gstrDlgParam, gstrDlgParam2 ("yyyy/mm/dd" or empty). Out
// after OK (gintDlgRet 0): the same globals; Cancel or the close box leave
// them as they came and gintDlgRet -1.
class frmPeriod : public DialogWindow {
public:
    frmPeriod();

    forms::TextBox txtFromDate;
    forms::Label Label1;
    forms::TextBox txtToDate;
    forms::CommandButton btnHelpDate, btnOK, btnCancel;

protected:
    void Form_Load() override;

private:
    void txtFromDate_GotFocus();
    void txtToDate_GotFocus();
    void txtFromDate_KeyPress(int16_t& KeyAscii);
    void txtToDate_KeyPress(int16_t& KeyAscii);
    void txtFromDate_LostFocus();
    void txtToDate_LostFocus();
    // A date box left: a date is shown in era form; any other text but
    // blanks is refused with the focus back on the box.
    void reformatDate(forms::TextBox& box);
    void btnOK_Click();
    void btnCancel_Click();
    void btnHelpDate_Click();
};
