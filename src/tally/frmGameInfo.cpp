/*
 * Edits the header of the current game in gtypGame as a modal dialog. The constructor lays out the
 * controls, numbers the tab order and binds every event. Form_Load picks new or change mode from
 * glngDlgIndex, fills the series and course combos from the registries, fills the hole and
 * course-count combos, copies the stored fields into the controls and presets gintDlgRet to -1.
 * Form_Activate places the focus once, with mode 100 marking that as done. btnOK_Click alone
 * checks the date and the names of the courses in use, then writes every field back and sets
 * gintDlgRet to 0; each combo's item data carries the value that gets stored.
 */
#include "tally/frmGameInfo.h"

#include "core/dateBox.h"
#include "core/gameRecords.h"
#include "core/globals.h"
#include "core/registryFile.h"
#include "core/registryNames.h"
#include "core/textBoxHelpers.h"
#include "platform/forms/ComboChoice.h"
#include "platform/forms/QuietCancel.h"
#include "platform/forms/Services.h"
#include "platform/forms/TabOrder.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "tally/gameHeaderTexts.h"

#include <vector>

namespace {

// Height given to each of the four combos when they are placed.
constexpr double kComboHeight = 360;
// Number of course-name boxes and the largest course count cobRoundNum offers; names are stored
// for all ten whatever Round is.
constexpr int kCourses = 10;
// Number of preset buttons; each takes its caption from coursePresetCaption and its names from
// presetCourseName by the same index.
constexpr int kPresets = 4;

// Fills a registry combo: "指定なし" (0), then the active entries; the entry
// of `current` is chosen, "指定なし" when it names none (a deleted entry).
void fillRegistryCombo(forms::ComboBox& combo, const std::vector<RegistryEntry>& entries, int32_t current) {
    // Item 0 always carries data 0, so chosenData yields 0 for "指定なし" and a registry number for
    // any other item.
    combo.Clear();
    combo.AddItem("指定なし");
    combo.setItemData(combo.NewIndex(), 0);
    if (current == 0) combo.setListIndex(combo.NewIndex());
    for (const RegistryEntry& e : entries) {
        combo.AddItem(e.name);
        combo.setItemData(combo.NewIndex(), e.number);
        if (e.number == current) combo.setListIndex(combo.NewIndex());
    }
    // Reached with nothing chosen when current is a nonzero number not among the active entries;
    // index 0 then makes OK store 0, dropping the link to that entry.
    if (combo.ListCount() > 0 && !forms::hasChoice(combo)) combo.setListIndex(0);
}

// The position of the first set option of a group; 0 when none is set.
int16_t setOption(const forms::ControlArray<forms::OptionButton>& group) {
    // The position found here is what gets stored, and chooseOption reads that same position back,
    // so the stored value and the index in the group agree.
    for (int i : group.indexes())
        if (group[i].Value()) return static_cast<int16_t>(i);
    return 0;
}

// Sets option `index` of a group, its first when the index is outside it.
void chooseOption(forms::ControlArray<forms::OptionButton>& group, int index) {
    // A stored value outside the group, such as HandiCapKind 5 against three options, falls back
    // to option 0.
    group[group.exists(index) ? index : 0].setValue(true);
}

} // namespace

frmGameInfo::frmGameInfo()
    : DialogWindow("frmGameInfo", "", 7755, 7620), Label1(*this, "Label1"), cobSeries(*this, "cobSeries"),
      Label2(*this, "Label2"), cobCource(*this, "cobCource"), Label3(*this, "Label3"), txtDate(*this, "txtDate"),
      btnHelpDate(*this, "btnHelpDate"), Label4(*this, "Label4"), txtTittle(*this, "txtTittle"),
      Frame1(*this, "Frame1"), cobHoleNum(Frame1, "cobHoleNum"), Label5(Frame1, "Label5"),
      cobRoundNum(Frame1, "cobRoundNum"), Label6(Frame1, "Label6"), lblHoles(Frame1, "lblHoles"),
      Frame2(*this, "Frame2"), txtRoundName(Frame2, "txtRoundName", kCourses),
      btnSetCourceName(Frame2, "btnSetCourceName", kPresets), Frame3(*this, "Frame3"),
      optHandicap(Frame3, "optHandicap", 3), Frame4(*this, "Frame4"), chkBirthday(Frame4, "chkBirthday"),
      Frame5(*this, "Frame5"), optTeamHowtoRank(Frame5, "optTeamHowtoRank", 2), btnOK(*this, "btnOK"),
      btnCancel(*this, "btnCancel") {
    Label1.Move(240, 300, 1800, 255);
    Label1.setCaption("シリーズ＆大会：");
    cobSeries.Move(2100, 240, 5415, kComboHeight);
    Label2.Move(240, 780, 1800, 255);
    Label2.setCaption("コース（会場）：");
    cobCource.Move(2100, 720, 5415, kComboHeight);
    Label3.Move(240, 1260, 1800, 255);
    Label3.setCaption("ゲーム日付：");
    txtDate.Move(2100, 1200, 1695, 375);
    // Input conversion stays off for the date, while the title box below opens in hiragana input.
    txtDate.setIMEMode(forms::vbIMEDisable);
    btnHelpDate.Move(3840, 1200, 315, 375);
    btnHelpDate.setCaption("?");
    btnHelpDate.setTabStop(false);
    Label4.Move(240, 1740, 1800, 255);
    Label4.setCaption("ゲームタイトル：");
    txtTittle.Move(2100, 1680, 5415, 375);
    txtTittle.setIMEMode(forms::vbIMEHiragana);

    Frame1.Move(240, 2220, 7275, 795);
    Frame1.setCaption("ゲーム形式");
    cobHoleNum.Move(240, 330, 1335, kComboHeight);
    Label5.Move(1620, 390, 315, 255);
    Label5.setCaption("x");
    Label5.setAlignment(forms::vbCenter);
    cobRoundNum.Move(1980, 330, 975, kComboHeight);
    Label6.Move(3000, 390, 315, 255);
    Label6.setCaption("=");
    Label6.setAlignment(forms::vbCenter);
    lblHoles.Move(3360, 390, 1095, 255);
    // Dropdown-list style lets the user pick only listed items, so the chosen item's data is one
    // the fill code stored.
    for (forms::ComboBox* combo : {&cobSeries, &cobCource, &cobHoleNum, &cobRoundNum})
        combo->setStyle(forms::vbComboDropdownList);

    Frame2.Move(240, 3120, 7275, 1335);
    Frame2.setCaption("コース識別文字");
    for (int i = 0; i < kCourses; ++i) {
        forms::TextBox& box = txtRoundName[i];
        // Boxes step 690 apart: box 9 starts at 240 + 9 * 690 = 6450 and ends at 7050, inside the
        // 7275-wide frame.
        box.Move(240 + i * 690, 330, 600, 375);
        // Course names hold at most three characters; btnOK_Click checks only that the ones in use
        // are not blank.
        box.setMaxLength(3);
        box.setAlignment(forms::vbCenter);
        box.setIMEMode(forms::vbIMEOff);
    }
    for (int k = 0; k < kPresets; ++k) {
        // Presets step 1620 apart, so the fourth runs from 5100 to 5100 + 1455 = 6555; like
        // btnHelpDate they have their tab stop off.
        btnSetCourceName[k].Move(240 + k * 1620, 810, 1455, 375);
        btnSetCourceName[k].setCaption(coursePresetCaption(k));
        btnSetCourceName[k].setTabStop(false);
    }

    Frame3.Move(240, 4560, 7275, 675);
    Frame3.setCaption("ハンディキャップ");
    optHandicap[0].Move(240, 300, 1095, 255);
    optHandicap[0].setCaption("なし");
    optHandicap[1].Move(1500, 300, 2415, 255);
    optHandicap[1].setCaption("有り：コース単位");
    optHandicap[2].Move(4080, 300, 2415, 255);
    optHandicap[2].setCaption("有り：ゲーム単位");
    Frame4.Move(240, 5340, 7275, 675);
    Frame4.setCaption("同点時の順位判定方法");
    chkBirthday.Move(240, 300, 4815, 255);
    chkBirthday.setCaption("生年月日が先の人が上位");
    Frame5.Move(240, 6120, 7275, 675);
    Frame5.setCaption("団体戦（チーム戦）の判定");
    optTeamHowtoRank[0].Move(240, 300, 1695, 255);
    optTeamHowtoRank[0].setCaption("合計打数");
    optTeamHowtoRank[1].Move(2160, 300, 2415, 255);
    optTeamHowtoRank[1].setCaption("コース平均打数");

    btnOK.Move(4380, 6990, 1455, 435);
    btnOK.setCaption("OK");
    btnCancel.Move(6060, 6990, 1455, 435);
    btnCancel.setCaption("ｷｬﾝｾﾙ");

    // Series, course, date, title, shape, course names, handicap, birthday,
    // team basis, OK, Cancel.
    std::vector<forms::Control*> order{&cobSeries, &cobCource, &txtDate, &txtTittle, &cobHoleNum, &cobRoundNum};
    for (int i = 0; i < kCourses; ++i) order.push_back(&txtRoundName[i]);
    for (int i = 0; i < 3; ++i) order.push_back(&optHandicap[i]);
    order.push_back(&chkBirthday);
    for (int i = 0; i < 2; ++i) order.push_back(&optTeamHowtoRank[i]);
    order.push_back(&btnOK);
    order.push_back(&btnCancel);
    // Tab indexes run from 0 to 23 over the 24 listed controls; btnHelpDate and the preset buttons
    // are not in the list.
    for (size_t i = 0; i < order.size(); ++i) order[i]->setTabIndex(static_cast<int>(i));

    // Enter moves on in every entry control; neither Enter nor Esc closes
    // the dialog.
    cobSeries.KeyPress = [this](int16_t& k) { cobSeries_KeyPress(k); };
    cobCource.KeyPress = [this](int16_t& k) { cobCource_KeyPress(k); };
    txtDate.KeyPress = [this](int16_t& k) { txtDate_KeyPress(k); };
    txtTittle.KeyPress = [this](int16_t& k) { txtTittle_KeyPress(k); };
    cobHoleNum.KeyPress = [this](int16_t& k) { cobHoleNum_KeyPress(k); };
    cobRoundNum.KeyPress = [this](int16_t& k) { cobRoundNum_KeyPress(k); };
    // The arrays report the element index with each event; of these handlers only the focus
    // handler of the name boxes uses it.
    txtRoundName.on(&forms::Control::KeyPress, [this](int Index, int16_t& k) { txtRoundName_KeyPress(Index, k); });
    optHandicap.on(&forms::Control::KeyPress, [this](int Index, int16_t& k) { optHandicap_KeyPress(Index, k); });
    chkBirthday.KeyPress = [this](int16_t& k) { chkBirthday_KeyPress(k); };
    optTeamHowtoRank.on(&forms::Control::KeyPress,
                        [this](int Index, int16_t& k) { optTeamHowtoRank_KeyPress(Index, k); });
    txtDate.GotFocus = [this] { txtDate_GotFocus(); };
    txtTittle.GotFocus = [this] { txtTittle_GotFocus(); };
    txtRoundName.on(&forms::Control::GotFocus, [this](int Index) { txtRoundName_GotFocus(Index); });
    // Leaving the date box checks and reformats it, and keeps the focus there until the text reads
    // as a date.
    txtDate.LostFocus = [this] { txtDate_LostFocus(); };

    cobHoleNum.Click = [this] { cobHoleNum_Click(); };
    cobRoundNum.Click = [this] { cobRoundNum_Click(); };
    btnSetCourceName.on(&forms::Control::Click, [this](int Index) { btnSetCourceName_Click(Index); });
    btnHelpDate.Click = [this] { btnHelpDate_Click(); };
    btnOK.Click = [this] { btnOK_Click(); };
    // Cancel leaves without the date box's check; Esc does nothing.
    forms::makeQuietCancel(btnCancel, [this] { btnCancel_Click(); });
}

void frmGameInfo::Form_Load() {
    // Any nonzero glngDlgIndex opens in change mode; mode 2 is also what decides the second
    // argument given to holeChoices.
    if (glngDlgIndex != 0) {
        setCaption("ゲーム情報 - 変更・確認");
        mintOpenMode = 2;
    } else {
        setCaption("ゲーム情報 - 新規登録");
        mintOpenMode = 1;
    }
    psSetSeriesList();
    psSetCourceList();
    // Shown in the same "ge/m/d" pattern that txtDate_LostFocus rewrites a valid date into; OK
    // stores it as "yyyy/mm/dd".
    txtDate.setText(text::FormatDateText(gtypGame.Date, "ge/m/d"));
    txtTittle.setText(gtypGame.Tittle);

    cobHoleNum.Clear();
    for (int16_t holes : holeChoices(gtypGame.Hole, mintOpenMode == 2)) {
        cobHoleNum.AddItem(holeItemText(holes));
        cobHoleNum.setItemData(cobHoleNum.NewIndex(), holes);
        if (holes == gtypGame.Hole) cobHoleNum.setListIndex(cobHoleNum.NewIndex());
    }
    // A stored hole count missing from the choices falls back to the first item.
    if (!forms::hasChoice(cobHoleNum)) cobHoleNum.setListIndex(0);
    cobRoundNum.Clear();
    for (int16_t courses = 1; courses <= kCourses; ++courses) {
        cobRoundNum.AddItem(roundItemText(courses));
        cobRoundNum.setItemData(cobRoundNum.NewIndex(), courses);
        if (courses == gtypGame.Round) cobRoundNum.setListIndex(cobRoundNum.NewIndex());
    }
    // With no stored match the list opens at index 2, which holds 3 courses because the counts
    // were added from 1 upward.
    if (!forms::hasChoice(cobRoundNum)) cobRoundNum.setListIndex(2);
    // Draws the total-holes label from the two choices just made.
    showShape();

    // All ten names are loaded trimmed, including those past Round; Form_Load itself does not
    // change which boxes are enabled.
    for (int i = 0; i < kCourses; ++i) txtRoundName[i].setText(text::Trim(gtypGame.RoundName[static_cast<size_t>(i)]));
    chooseOption(optTeamHowtoRank, gtypGame.TeamHowtoRank);
    chkBirthday.setValue(gtypGame.JudgeBirthday == 1 ? forms::vbChecked : forms::vbUnchecked);
    chooseOption(optHandicap, gtypGame.HandiCapKind);
    // Set last, so that every way out other than OK reports -1.
    gintDlgRet = -1;
}

void frmGameInfo::Form_Activate() {
    // Activation can come again each time the window regains the focus; mode 100 stops the focus
    // from being moved back every time.
    if (mintOpenMode == 100) return;
    // A new game starts at the series; a change starts on OK so the header can be accepted at
    // once.
    if (mintOpenMode == 1) cobSeries.SetFocus();
    else btnOK.SetFocus();
    mintOpenMode = 100;
}

void frmGameInfo::psSetSeriesList() {
    fillRegistryCombo(cobSeries, activeNamedEntries(seriesRegistry), gtypGame.SeriesID);
}

void frmGameInfo::psSetCourceList() {
    fillRegistryCombo(cobCource, activeNamedEntries(courseRegistry), gtypGame.CourceID);
}

void frmGameInfo::showShape() {
    // Both combos need a choice before their data are read; otherwise the label keeps its old
    // caption.
    if (!forms::hasChoice(cobHoleNum) || !forms::hasChoice(cobRoundNum)) return;
    lblHoles.setCaption(totalHolesText(static_cast<int16_t>(forms::chosenData(cobHoleNum)),
                                       static_cast<int16_t>(forms::chosenData(cobRoundNum))));
}

void frmGameInfo::cobHoleNum_Click() { showShape(); }

void frmGameInfo::cobRoundNum_Click() {
    showShape();
    if (!forms::hasChoice(cobRoundNum)) return;
    const int32_t courses = forms::chosenData(cobRoundNum);
    // Only the first `courses` boxes stay enabled: 3 courses enables boxes 0 to 2 and disables 3
    // to 9, whose text stays and is still saved on OK.
    for (int i = 0; i < kCourses; ++i) txtRoundName[i].setEnabled(i < courses);
}

void frmGameInfo::btnSetCourceName_Click(int Index) {
    // Fills all ten boxes from preset Index, the disabled ones too, overwriting whatever was
    // typed.
    for (int i = 0; i < kCourses; ++i) txtRoundName[i].setText(presetCourseName(Index, i));
}

void frmGameInfo::txtDate_LostFocus() {
    // boxDate gives an empty result for text it cannot read as a date; a valid date is rewritten
    // in the display pattern.
    if (const auto d = boxDate(txtDate.Text())) {
        txtDate.setText(text::FormatDate(*d, "ge/m/d"));
        return;
    }
    showDateError();
    // The focus returns to the box, so the user cannot move past a bad date; the quiet Cancel goes
    // around this check.
    txtDate.SetFocus();
}

void frmGameInfo::btnHelpDate_Click() { showDateHelp(8); }

void frmGameInfo::btnOK_Click() {
    // Checked again rather than trusted from txtDate_LostFocus; an unreadable date stops OK before
    // anything is written.
    const auto date = boxDate(txtDate.Text());
    if (!date) {
        showDateError();
        txtDate.SetFocus();
        return;
    }
    // Only courses 1 to the chosen count need a name; the first blank one in box order gets the
    // message and the focus.
    const int32_t courses = forms::chosenData(cobRoundNum);
    for (int i = 0; i < courses; ++i) {
        if (!text::Trim(txtRoundName[i].Text()).empty()) continue;
        forms::MsgBox("コース識別文字を入力してください。", forms::vbOKOnly, std::string("エラー"));
        txtRoundName[i].SetFocus();
        return;
    }

    // Nothing is written until both checks pass, so a refused OK leaves gtypGame as it was.
    gtypGame.SeriesID = forms::chosenData(cobSeries);
    gtypGame.CourceID = forms::chosenData(cobCource);
    gtypGame.Date = text::FormatDate(*date, "yyyy/mm/dd");
    gtypGame.Tittle = text::Trim(txtTittle.Text());
    gtypGame.Hole = static_cast<int16_t>(forms::chosenData(cobHoleNum));
    gtypGame.Round = static_cast<int16_t>(courses);
    gtypGame.TeamHowtoRank = setOption(optTeamHowtoRank);
    gtypGame.JudgeBirthday = chkBirthday.Value() == forms::vbChecked ? 1 : 0;
    gtypGame.HandiCapKind = setOption(optHandicap);
    // Names past Round are stored too, trimmed, so the next load shows them again.
    for (int i = 0; i < kCourses; ++i) gtypGame.RoundName[static_cast<size_t>(i)] = text::Trim(txtRoundName[i].Text());
    gintDlgRet = 0;
    Unload();
}

void frmGameInfo::btnCancel_Click() {
    gintDlgRet = -1;
    Unload();
}

// Every entry control's KeyPress goes through here, so Enter behaves the same way across the
// window.
void frmGameInfo::enterMovesOn(int16_t& KeyAscii) { forms::enterAsTab(*this, KeyAscii); }

void frmGameInfo::cobSeries_KeyPress(int16_t& KeyAscii) { enterMovesOn(KeyAscii); }
void frmGameInfo::cobCource_KeyPress(int16_t& KeyAscii) { enterMovesOn(KeyAscii); }
void frmGameInfo::txtDate_GotFocus() { gsTextSelectAll(txtDate); }
void frmGameInfo::txtDate_KeyPress(int16_t& KeyAscii) { enterMovesOn(KeyAscii); }
void frmGameInfo::txtTittle_GotFocus() { gsTextSelectAll(txtTittle); }

void frmGameInfo::txtTittle_KeyPress(int16_t& KeyAscii) {
    // The byte limit on the title sees the key before the Enter handling does.
    limitValueBytes(txtTittle, KeyAscii);
    enterMovesOn(KeyAscii);
}

void frmGameInfo::cobHoleNum_KeyPress(int16_t& KeyAscii) { enterMovesOn(KeyAscii); }
void frmGameInfo::cobRoundNum_KeyPress(int16_t& KeyAscii) { enterMovesOn(KeyAscii); }
void frmGameInfo::txtRoundName_GotFocus(int Index) { gsTextSelectAll(txtRoundName[Index]); }
void frmGameInfo::txtRoundName_KeyPress(int, int16_t& KeyAscii) { enterMovesOn(KeyAscii); }
void frmGameInfo::optHandicap_KeyPress(int, int16_t& KeyAscii) { enterMovesOn(KeyAscii); }
void frmGameInfo::chkBirthday_KeyPress(int16_t& KeyAscii) { enterMovesOn(KeyAscii); }
void frmGameInfo::optTeamHowtoRank_KeyPress(int, int16_t& KeyAscii) { enterMovesOn(KeyAscii); }
