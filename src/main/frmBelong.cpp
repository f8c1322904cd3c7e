/*
 * Lists the affiliations that are not deleted (State 2) in a two-column grid under a header row,
 * and adds, edits and deletes them. Each change is written to the group file (gstrGroupFile)
 * first, and gtypBelongs is changed only after that write succeeds. Every change then rebuilds the
 * whole grid through psSetGroupList. The rebuild reselects the affiliation whose ID is stored
 * under Setup/SelectedBlong in the settings file, and then either restores a saved top row or
 * scrolls the selected row into view. A click stores the clicked row's ID under that key, and a
 * double-click runs the edit.
 */
#include "main/frmBelong.h"
#include "core/helpers.h"

#include "core/gameRecords.h"
#include "core/globals.h"
#include "core/iniFile.h"
#include "core/registryFile.h"
#include "main/frmRegiGroup.h"
#include "main/registryDialog.h"
#include "platform/forms/Services.h"
#include "platform/forms/TabOrder.h"
#include "platform/text/Numbers.h"
#include "platform/text/RuntimeError.h"
#include "platform/text/Strings.h"

#include <cmath>

namespace {

constexpr int32_t kRowHeight = 350;
// Back colour of the even body rows (2, 4, ...), which gives the list its stripes.
const forms::Color kStripe = forms::RGB(250, 250, 250);

// Section name of one affiliation in the group file: the registry's section prefix followed by the
// ID as text.
std::string groupSection(int32_t id) { return groupRegistry.sectionPrefix + text::Str(id); }

void writeSelectedBelong(const std::string& value) { gfWriteIniFile(gstrIniFile, "Setup", "SelectedBlong", value); }

} // namespace

frmBelong::frmBelong()
    : DialogWindow("frmBelong", "所属一覧", 6585, 5250), picBody(*this, "picBody"),
      uctGroupList(picBody, "uctGroupList"), btnAdd(*this, "btnAdd"), btnEdit(*this, "btnEdit"),
      btnDelete(*this, "btnDelete"), btnClose(*this, "btnClose") {
    picBody.Move(180, 240, 6195, 4215);
    picBody.setBorderStyle(0);
    picBody.setTabStop(false);
    btnAdd.Move(240, 4680, 1215, 435);
    btnAdd.setCaption("新規登録");
    btnEdit.Move(1680, 4680, 975, 435);
    btnEdit.setCaption("編集");
    btnDelete.Move(2880, 4680, 975, 435);
    btnDelete.setCaption("削除");
    btnDelete.setTabStop(false);
    btnClose.Move(5100, 4680, 1275, 435);
    btnClose.setCaption("閉じる");
    forms::setTabOrder({&btnAdd, &btnEdit, &btnClose, &picBody, &uctGroupList, &btnDelete});

    btnAdd.Click = [this] { btnAdd_Click(); };
    btnEdit.Click = [this] { btnEdit_Click(); };
    btnDelete.Click = [this] { btnDelete_Click(); };
    btnClose.Click = [this] { btnClose_Click(); };
    uctGroupList.MGCellClick = [this](int32_t c, int32_t r) { uctGroupList_MGCellClick(c, r); };
    uctGroupList.MGCellDblClick = [this](int32_t c, int32_t r) { uctGroupList_MGCellDblClick(c, r); };
}

// When any affiliation is not deleted, mlngTopRow is set to 1 so the first build opens scrolled to
// the top. The stored selection is cleared, so no row is reselected when the window opens.
void frmBelong::Form_Load() {
    mlngTopRow = -1;
    uctGroupList.Move(0, 0, picBody.ScaleWidth(), picBody.ScaleHeight());
    for (const typBelongInfo& b : gtypBelongs) {
        if (b.State == 2) continue;
        mlngTopRow = 1; // open scrolled to the first row
        break;
    }
    writeSelectedBelong("");
    psSetGroupList();
}

// The grid lets its row views go as it ends (its gsClear), before the
// window's run-time controls are removed.
void frmBelong::Form_Unload(int16_t&) { uctGroupList.gsClear(); }

// Any RuntimeError raised while building the list is shown in a critical message box and not
// passed on.
void frmBelong::psSetGroupList() {
    try {
        buildGroupList();
    } catch (const text::RuntimeError& e) {
        forms::MsgBox("psSetGroupList() : " + e.Description, forms::vbCritical, std::string("エラー"));
    }
}

// Row 0 is the header, so the grid gets m + 1 rows, where m is the number of affiliations that are
// not deleted. Body rows follow the order of gtypBelongs, and each row keeps its affiliation's ID
// as RowItemData.
void frmBelong::buildGroupList() {
    uctMyGrid& g = uctGroupList;
    int32_t m = 0;
    for (const typBelongInfo& b : gtypBelongs)
        if (b.State != 2) ++m;

    g.gsClear();
    g.gsSetFixedTopRow(true, false);
    g.gsSetSelectRowColor(forms::vbHighlight, forms::vbHighlightText);
    g.gsCreateColsRows(2, m + 1);
    g.gsSetColInfo(0, "Width", 4500);
    g.gsSetColInfo(1, "Width", 1200);
    g.gsSetText(0, 0, "所属名");
    g.gsSetCellData(0, 0, "Alignment", 0);
    g.gsSetText(1, 0, "略名");
    g.gsSetCellData(1, 0, "Alignment", 0);
    g.gsSetRowInfo(0, "Height", kRowHeight);

    int32_t r = 0;
    for (const typBelongInfo& b : gtypBelongs) {
        if (b.State == 2) continue;
        ++r;
        g.gsSetRowInfo(r, "Height", kRowHeight);
        g.gsSetRowInfo(r, "RowItemData", b.ID);
        g.gsSetText(0, r, text::Trim(b.Name));
        g.gsSetCellData(0, r, "Alignment", 0);
        g.gsSetText(1, r, text::Trim(b.ShortName));
        g.gsSetCellData(1, r, "Alignment", 0);
        // Only even rows get the stripe colour; odd rows keep the grid's default back colour.
        if (r % 2 == 0) {
            g.gsSetCellData(0, r, "BackColor", kStripe);
            g.gsSetCellData(1, r, "BackColor", kStripe);
        }
    }

    // Reselect the affiliation last clicked or added.
    const double sel = fieldValue32(gfReadIniFile(gstrIniFile, "Setup", "SelectedBlong"));
    // Stays -1 when no row matches the stored ID, or when the matching row is already selected. In
    // both cases the scroll step below does nothing.
    int32_t selRow = -1;
    // The scan stops at the first row whose item data is negative or whose ID matches the stored
    // one. At most one row is ever selected here.
    for (int32_t row = 1; row < g.gfRowCount(); ++row) {
        const int32_t id = g.gfGetRowItemData(row);
        if (id < 0) break;
        if (id != sel) continue;
        if (!g.gfGetRowSelected(row)) {
            g.gsSetSelectRow(row);
            selRow = row;
        }
        break;
    }
    // This refresh comes before the top row is set, so the grid already holds the new rows when it
    // is scrolled.
    g.gsUpdate();

    // A saved top row (after an edit or a delete) takes precedence over bringing the selection
    // into view. It is used once and then reset.
    if (mlngTopRow != -1) {
        g.gsSetTopIndexOfRowsY(mlngTopRow);
        mlngTopRow = -1;
    } else if (selRow != -1) {
        // Bring the selected row into view, a few rows above the bottom.
        const int32_t visible = text::CLng(g.Height() / kRowHeight);
        // For example, a grid 4200 twips tall gives 12 visible rows, so selected row 20 makes row
        // 11 the top. A result below 1 means the row is already near the top, and nothing scrolls.
        const int32_t top = selRow - (visible - 3);
        if (top >= 1) g.gsSetTopIndexOfRowsY(top);
    }
    g.gsUpdate();
}

// Scans the body rows for the first selected one. If a selected row's ID is below 1 or is not
// found in gtypBelongs, the result is -1 with no message.
int32_t frmBelong::selectedBelong(const std::string& message) {
    int32_t row = 1;
    while (row < uctGroupList.gfRowCount() && !uctGroupList.gfGetRowSelected(row)) ++row;
    if (row >= uctGroupList.gfRowCount()) {
        forms::MsgBox(message, forms::vbOKOnly, std::string("エラー"));
        return -1;
    }
    const int32_t id = uctGroupList.gfGetRowItemData(row);
    if (id < 1) return -1;
    for (int32_t i = 0; i <= glngBelongsMax(); ++i)
        if (gtypBelongs[static_cast<size_t>(i)].ID == id) return i;
    return -1;
}

// Passes the title and both texts to the modal frmRegiGroup through the shared dialog globals. The
// edited texts come back in gstrDlgParam and gstrDlgParam2.
bool frmBelong::askGroup(const std::string& name, const std::string& shortName) {
    gstrDlgParam3 = "所属登録/編集";
    gstrDlgParam = name;
    gstrDlgParam2 = shortName;
    frmRegiGroup dialog;
    dialog.Show(forms::vbModal, this);
    return gintDlgRet != -1;
}

// The group file must be writable and the dialog confirmed before anything is written. The new
// number comes from the registry's counter, and the counter is written in the same call as the new
// section.
void frmBelong::btnAdd_Click() {
    if (!registryWritable(gstrGroupFile) || !askGroup("", "")) return;
    registryOperation([&] {
        const auto n = nextRegistryNumber(groupRegistry);
        if (!n) return;
        const std::string name = text::Trim(gstrDlgParam), shortName = text::Trim(gstrDlgParam2);
        if (!writeIniValues(gstrGroupFile, {{"Management", groupRegistry.counterKey, text::Str(*n)},
                                            {groupSection(*n), "Name", name},
                                            {groupSection(*n), "ShortName", shortName},
                                            {groupSection(*n), "State", "0"}})) {
            showWriteFailed(gstrGroupFile);
            return;
        }
        // The new ID is stored as the selection, so the rebuild selects the added row and scrolls
        // it into view.
        gtypBelongs.append({*n, name, shortName, 0, 0});
        writeSelectedBelong(text::Str(*n));
        psSetGroupList();
    });
}

void frmBelong::btnEdit_Click() {
    const int32_t i = selectedBelong("編集する所属を選択してください。");
    if (i < 0 || !registryWritable(gstrGroupFile)) return;
    typBelongInfo& b = gtypBelongs.item(i);
    if (!askGroup(b.Name, b.ShortName)) return;
    registryOperation([&] {
        const std::string name = text::Trim(gstrDlgParam), shortName = text::Trim(gstrDlgParam2);
        if (!writeIniValues(gstrGroupFile,
                            {{groupSection(b.ID), "Name", name}, {groupSection(b.ID), "ShortName", shortName}})) {
            showWriteFailed(gstrGroupFile);
            return;
        }
        b.Name = name;
        b.ShortName = shortName;
        // The rebuild keeps the current scroll position instead of jumping to the selection.
        mlngTopRow = uctGroupList.gfGetTopIndexOfRowsY();
        psSetGroupList();
    });
}

// A delete only sets State to 2, both in the file and in memory. The entry stays in gtypBelongs,
// and the rebuild leaves it out.
void frmBelong::btnDelete_Click() {
    const int32_t i = selectedBelong("削除する所属を選択してください。");
    if (i < 0 || !registryWritable(gstrGroupFile)) return;
    typBelongInfo& b = gtypBelongs.item(i);
    if (forms::MsgBox("所属：" + b.Name + "\r\nを削除します。", forms::vbOKCancel, std::string("所属削除確認")) !=
        forms::vbOK)
        return;
    registryOperation([&] {
        if (!writeIniValues(gstrGroupFile, {{groupSection(b.ID), "State", "2"}})) {
            showWriteFailed(gstrGroupFile);
            return;
        }
        b.State = 2;
        mlngTopRow = uctGroupList.gfGetTopIndexOfRowsY();
        psSetGroupList();
    });
}

void frmBelong::btnClose_Click() { Unload(); }

// Clicks on the header row (item data not above 0) leave the stored selection unchanged.
void frmBelong::uctGroupList_MGCellClick(int32_t, int32_t lngRow) {
    const int32_t id = uctGroupList.gfGetRowItemData(lngRow);
    if (id > 0) writeSelectedBelong(text::Str(id));
}

// By the time this event is raised, the grid has already selected the clicked row alone, so the
// edit acts on that row.
void frmBelong::uctGroupList_MGCellDblClick(int32_t, int32_t) { btnEdit_Click(); }
