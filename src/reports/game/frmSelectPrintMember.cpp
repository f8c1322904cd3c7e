/*
 * Lets the user pick one entered player. Form_Load restores the sort box from the ini file, marks
 * each affiliation that has an entered player, and fills the affiliation combo. Choosing an
 * affiliation or toggling sort refills the list. OK stores the chosen player's item data in
 * glngDlgIndex and sets gintDlgRet to 0; any other close leaves it at -1.
 */
#include "reports/game/frmSelectPrintMember.h"

#include "core/belongFilter.h"
#include "core/gameRecords.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/iniFile.h"
#include "core/players.h"
#include "platform/forms/Services.h"
#include "platform/text/Format.h"

frmSelectPrintMember::frmSelectPrintMember()
    : DialogWindow("frmSelectPrintMember", "プレイヤー選択", 4560, 6375), cobBelong(*this, "cobBelong"),
      lstMember(*this, "lstMember"), chkSort(*this, "chkSort"), btnOK(*this, "btnOK"), btnCancel(*this, "btnCancel") {
    cobBelong.setStyle(forms::vbComboDropdownList);
    cobBelong.Move(120, 120, 4335, 345);
    lstMember.Move(120, 540, 4275, 5010);
    chkSort.setCaption("ｿｰﾄ");
    chkSort.Move(180, 5640, 735, 255);
    btnOK.setCaption("選択");
    btnOK.Move(1320, 5760, 1455, 435);
    btnCancel.setCaption("ｷｬﾝｾﾙ");
    btnCancel.Move(2940, 5760, 1455, 435);
    btnCancel.setCancel(true);

    cobBelong.Click = [this] { cobBelong_Click(); };
    chkSort.Click = [this] { chkSort_Click(); };
    lstMember.DblClick = [this] { lstMember_DblClick(); };
    btnOK.Click = [this] { btnOK_Click(); };
    btnCancel.Click = [this] { btnCancel_Click(); };
}

void frmSelectPrintMember::Form_Load() {
    // Any stored number other than zero checks the box.
    chkSort.setValue(fieldNumber(gfReadIniFile(gstrIniFile, "Setup", "Sort_at_SelectPrinterMember")) != 0
                         ? forms::vbChecked
                         : forms::vbUnchecked);

    // An affiliation is offered when a candidate belongs to it.
    for (typBelongInfo& belong : gtypBelongs) belong.Listed = 0;
    // Only players with Entered == 1 mark their affiliation; the reset just before clears marks
    // left over from an earlier load.
    for (const typPlayerInfo& player : gtypPlayers) {
        if (player.Entered != 1) continue;
        for (typBelongInfo& belong : gtypBelongs)
            if (belong.ID == player.BelongID) belong.Listed = 1;
    }

    // The affiliation filter saved by the last change is restored here.
    fillBelongFilter(cobBelong, fieldNumber(gfReadIniFile(gstrIniFile, "Setup", "SelectPrintMember")), true);
    // -1 stays unless OK succeeds, so closing any other way reads as a cancel.
    gintDlgRet = -1;
}

void frmSelectPrintMember::cobBelong_Click() {
    // With no affiliation selected there is nothing to list.
    if (cobBelong.ListIndex() < 0) return;
    const int32_t filter = cobBelong.ItemData(cobBelong.ListIndex());
    gsSetPlayerList(chkSort.Value() == forms::vbChecked ? 1 : 0, 0, lstMember, filter, 1);
    // The filter is saved on every change, not only on OK.
    gfWriteIniFile(gstrIniFile, "Setup", "SelectPrintMember", text::Format(filter, "0"));
}

// Toggling sort refills the list with the current affiliation filter.
void frmSelectPrintMember::chkSort_Click() { cobBelong_Click(); }

void frmSelectPrintMember::lstMember_DblClick() { btnOK_Click(); }

void frmSelectPrintMember::btnOK_Click() {
    if (lstMember.ListIndex() < 0) {
        forms::MsgBox("集計するプレイヤーを選択してください。", forms::vbOKOnly, std::string("エラー"));
        return;
    }
    // The sort setting is saved only on a successful OK.
    gfWriteIniFile(gstrIniFile, "Setup", "Sort_at_SelectPrinterMember",
                   chkSort.Value() == forms::vbChecked ? "1" : "0");
    // The item data is stored, not the list position, so the result does not depend on the sort
    // order.
    glngDlgIndex = lstMember.ItemData(lstMember.ListIndex());
    gintDlgRet = 0;
    Unload();
}

void frmSelectPrintMember::btnCancel_Click() {
    gintDlgRet = -1;
    Unload();
}
