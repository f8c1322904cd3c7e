/*
 * Lists the players of the affiliation chosen in the filter combo and adds, changes or deletes
 * them. Each change first checks that the player file can be written and collects the player
 * through frmRegiPlayer in gtypEditPlayer, read back only when gintDlgRet is not -1. Inside
 * registryOperation it writes the ini values before touching gtypPlayers or the list, so a failed
 * write leaves memory matching the file. The filter's item data is remembered in the setup ini on
 * unload and restored on load.
 */
#include "main/frmPlayers.h"
#include "core/helpers.h"

#include "core/belongFilter.h"
#include "core/gameRecords.h"
#include "core/globals.h"
#include "core/iniFile.h"
#include "core/players.h"
#include "core/registryFile.h"
#include "main/frmRegiPlayer.h"
#include "main/registryDialog.h"
#include "platform/forms/Services.h"
#include "platform/forms/TabOrder.h"
#include "platform/text/Numbers.h"

namespace {

constexpr double kComboHeight = 360;

// Each player owns one section, named by the registry's prefix followed by the decimal ID.
std::string playerSection(int32_t id) { return playerRegistry.sectionPrefix + text::Str(id); }

// The keys an edit writes, in order; an add writes "State" after "Name".
std::vector<IniValue> playerValues(const typPlayerInfo& p, bool withState) {
    const std::string section = playerSection(p.ID);
    std::vector<IniValue> values{{section, "Name", p.Name}};
    // An edit writes no State key, so every edit keeps the State already stored for the player.
    if (withState) values.push_back({section, "State", "0"});
    values.insert(values.end(), {{section, "Birthday", p.Birthday},
                                 {section, "Gender", text::Str(p.Gender)},
                                 {section, "BelongID", text::Str(p.BelongID)},
                                 {section, "Sort", p.Sort},
                                 {section, "Location", p.Location}});
    return values;
}

} // namespace

frmPlayers::frmPlayers()
    : DialogWindow("frmPlayers", "プレイヤー一覧", 7560, 8490), Label1(*this, "Label1"), cobBelong(*this, "cobBelong"),
      lblNumMembers(*this, "lblNumMembers"), lstPlayers(*this, "lstPlayers"), btnAdd(*this, "btnAdd"),
      btnEdit(*this, "btnEdit"), btnDelete(*this, "btnDelete"), btnClose(*this, "btnClose") {
    Label1.Move(240, 180, 795, 255);
    Label1.setCaption("所属：");
    cobBelong.Move(1080, 120, 4695, kComboHeight);
    cobBelong.setStyle(forms::vbComboDropdownList);
    lblNumMembers.Move(5880, 240, 1335, 255);
    lstPlayers.Move(180, 540, 7155, 7035);
    btnAdd.Move(300, 7800, 1275, 495);
    btnAdd.setCaption("新規登録");
    btnEdit.Move(1740, 7800, 1335, 495);
    btnEdit.setCaption("変更");
    btnDelete.Move(3240, 7800, 1155, 495);
    btnDelete.setCaption("削除");
    btnDelete.setTabStop(false);
    btnClose.Move(6240, 7800, 1155, 495);
    btnClose.setCaption("閉じる");
    forms::setTabOrder({&lstPlayers, &btnAdd, &btnEdit, &btnDelete, &btnClose, &cobBelong});

    cobBelong.Click = [this] { cobBelong_Click(); };
    lstPlayers.DblClick = [this] { lstPlayers_DblClick(); };
    btnAdd.Click = [this] { btnAdd_Click(); };
    btnEdit.Click = [this] { btnEdit_Click(); };
    btnDelete.Click = [this] { btnDelete_Click(); };
    btnClose.Click = [this] { btnClose_Click(); };
}

void frmPlayers::Form_Load() {
    const double last = fieldValue32(gfReadIniFile(gstrIniFile, "Setup", "LastBelong_at_Member"));
    fillBelongFilter(cobBelong, last);
}

void frmPlayers::Form_Unload(int16_t&) {
    // Nothing is remembered when no filter line is selected.
    if (cobBelong.ListIndex() == -1) return;
    gfWriteIniFile(gstrIniFile, "Setup", "LastBelong_at_Member", text::Str(cobBelong.ItemData(cobBelong.ListIndex())));
}

void frmPlayers::cobBelong_Click() {
    // Rebuilds the list for the chosen filter's item data; the count follows the rebuilt list.
    gsSetPlayerList(0, 1, lstPlayers, cobBelong.ItemData(cobBelong.ListIndex()), -1);
    showCount();
}

void frmPlayers::showCount() { lblNumMembers.setCaption(text::Str(lstPlayers.ListCount()) + " 名"); }

bool frmPlayers::selectPlayer(int32_t id) {
    for (int i = 0; i < lstPlayers.ListCount(); ++i) {
        if (lstPlayers.ItemData(i) != id) continue;
        lstPlayers.setListIndex(i);
        return true;
    }
    return false;
}

void frmPlayers::btnAdd_Click() {
    // Checked before the dialog opens, so nothing is typed for a file that cannot take it.
    if (!registryWritable(gstrPlayerFile)) return;
    // The current filter becomes the new player's default affiliation, and is kept to decide below
    // whether the new line belongs in this list.
    const int32_t filter = cobBelong.ItemData(cobBelong.ListIndex());
    gtypEditPlayer = typPlayerInfo{};
    gtypEditPlayer.BelongID = filter;
    {
        frmRegiPlayer dialog;
        dialog.Show(forms::vbModal, this);
    }
    if (gintDlgRet == -1) return;
    registryOperation([&] {
        const auto n = nextRegistryNumber(playerRegistry);
        // Without a new number nothing is written.
        if (!n) return;
        gtypEditPlayer.ID = *n;
        gtypEditPlayer.State = 0;
        // The counter and all the player's keys go out in one write, the counter first.
        std::vector<IniValue> values{{"Management", playerRegistry.counterKey, text::Str(*n)}};
        for (IniValue& v : playerValues(gtypEditPlayer, true)) values.push_back(std::move(v));
        if (!writeIniValues(gstrPlayerFile, values)) {
            showWriteFailed(gstrPlayerFile);
            return;
        }
        // Appended to memory only after the file write succeeded.
        gtypPlayers.append(gtypEditPlayer);

        if (filter == gtypEditPlayer.BelongID) {
            lstPlayers.AddItem(gfGetPlayerListText(gtypEditPlayer));
            lstPlayers.setItemData(lstPlayers.NewIndex(), *n);
            lstPlayers.setListIndex(lstPlayers.NewIndex());
        } else {
            // Switch the filter to the new player's own affiliation (a rebuild).
            for (int i = 0; i < cobBelong.ListCount(); ++i) {
                // If no filter line carries that affiliation the filter stays as it is, and
                // selectPlayer below finds nothing to select.
                if (cobBelong.ItemData(i) != gtypEditPlayer.BelongID) continue;
                cobBelong.setListIndex(i);
                break;
            }
            selectPlayer(*n);
        }
        showCount();
    });
}

void frmPlayers::btnEdit_Click() {
    if (lstPlayers.ListIndex() == -1) {
        forms::MsgBox("変更するプレイヤーを選択してください。", forms::vbOKOnly, std::string("エラー"));
        lstPlayers.SetFocus();
        return;
    }
    const int32_t id = lstPlayers.ItemData(lstPlayers.ListIndex());
    const int16_t i = gfGetPlayerIndex(id);
    // A listed ID missing from gtypPlayers gives a negative index, and the edit ends silently.
    if (i < 0 || !registryWritable(gstrPlayerFile)) return;
    gtypEditPlayer = gtypPlayers.item(i);
    {
        frmRegiPlayer dialog;
        dialog.Show(forms::vbModal, this);
    }
    if (gintDlgRet == -1) return;
    registryOperation([&] {
        const typPlayerInfo& edited = gtypEditPlayer;
        if (!writeIniValues(gstrPlayerFile, playerValues(edited, false))) {
            showWriteFailed(gstrPlayerFile);
            return;
        }
        // Only the fields the dialog edits are copied; ID and State in memory stay as they were.
        typPlayerInfo& p = gtypPlayers.item(i);
        p.Name = edited.Name;
        p.Birthday = edited.Birthday;
        p.Gender = edited.Gender;
        p.BelongID = edited.BelongID;
        p.Sort = edited.Sort;
        p.Location = edited.Location;

        // A changed name, sort text or affiliation may move the player or drop it from this
        // filter, so the list is rebuilt. The old top line is restored only while the new list is
        // long enough: top 40 is skipped when 30 lines remain.
        const int top = lstPlayers.TopIndex();
        cobBelong_Click();
        selectPlayer(id);
        if (top >= 0 && top <= lstPlayers.ListCount() - 1) lstPlayers.setTopIndex(top);
    });
}

// The double-clicked line is the selected one by then.
void frmPlayers::lstPlayers_DblClick() { btnEdit_Click(); }

void frmPlayers::btnDelete_Click() {
    if (lstPlayers.ListIndex() == -1) {
        forms::MsgBox("削除するプレイヤーを選択してください。", forms::vbOKOnly, std::string("エラー"));
        lstPlayers.SetFocus();
        return;
    }
    const int16_t i = gfGetPlayerIndex(lstPlayers.ItemData(lstPlayers.ListIndex()));
    if (i < 0 || !registryWritable(gstrPlayerFile)) return;
    if (forms::MsgBox("プレイヤー：" + lstPlayers.List(lstPlayers.ListIndex()) + "\r\nを削除します。",
                      forms::vbOKCancel, std::string("プレイヤー削除確認")) != forms::vbOK)
        return;
    registryOperation([&] {
        typPlayerInfo& p = gtypPlayers.item(i);
        // A delete only sets State to 2, in the file and in memory; the section and its other keys
        // stay.
        if (!writeIniValues(gstrPlayerFile, {{playerSection(p.ID), "State", "2"}})) {
            showWriteFailed(gstrPlayerFile);
            return;
        }
        p.State = 2;
        lstPlayers.RemoveItem(lstPlayers.ListIndex());
        showCount();
    });
}

void frmPlayers::btnClose_Click() { Unload(); }
