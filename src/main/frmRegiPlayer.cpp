/*
 * Edits the player held in gtypEditPlayer. Form_Load fills the boxes from it, builds the
 * affiliation combo and loads the region history, and the birthday and region boxes are normalised
 * as they are left. OK checks the name, gender and birthday and saves the region history. Only
 * then does it copy every edited field back into gtypEditPlayer with gintDlgRet 0, so Cancel
 * leaves gtypEditPlayer as it came and discards regions added during this visit.
 */
#include "main/frmRegiPlayer.h"

#include "core/dateBox.h"
#include "core/gameRecords.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/iniFile.h"
#include "core/registryFile.h"
#include "core/textBoxHelpers.h"
#include "platform/files/Profile.h"
#include "platform/forms/Services.h"
#include "platform/forms/TabOrder.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

#include <algorithm>
#include <vector>

namespace {

// The ini section of the region history file that holds the location keys.
constexpr const char* kLocationSection = "PlayerLocation";
// The history keeps this many regions: location1 to location301.
constexpr int kLocationsKept = 301;
// A region is at most this many characters.
constexpr long kLocationLength = 5;
constexpr double kComboHeight = 360;

} // namespace

frmRegiPlayer::frmRegiPlayer()
    : DialogWindow("frmRegiPlayer", "プレイヤー登録/変更", 4935, 5100), Label1(*this, "Label1"),
      txtName(*this, "txtName"), Label4(*this, "Label4"), txtSortStr(*this, "txtSortStr"),
      btnHelpSporMoji(*this, "btnHelpSporMoji"), Frame1(*this, "Frame1"), optGender(Frame1, "optGender", 2),
      Label2(*this, "Label2"), txtBirthday(*this, "txtBirthday"), btnHelpDate(*this, "btnHelpDate"),
      lblBirthday(*this, "lblBirthday"), Label3(*this, "Label3"), cobBelong(*this, "cobBelong"),
      Label5(*this, "Label5"), cobLocation(*this, "cobLocation"), Label6(*this, "Label6"), btnOK(*this, "btnOK"),
      btnCancel(*this, "btnCancel") {
    Label1.Move(180, 300, 975, 315);
    Label1.setCaption("名前：");
    txtName.Move(1260, 240, 3135, 375);
    txtName.setMaxLength(128);
    txtName.setIMEMode(forms::vbIMEHiragana);
    Label4.Move(180, 840, 1215, 315);
    Label4.setCaption("順ｿｰﾄ文字：");
    txtSortStr.Move(1380, 780, 1695, 375);
    txtSortStr.setMaxLength(128);
    txtSortStr.setIMEMode(forms::vbIMEHiragana);
    btnHelpSporMoji.Move(3180, 780, 315, 375);
    btnHelpSporMoji.setCaption("?");
    btnHelpSporMoji.setTabStop(false);
    Frame1.Move(660, 1320, 3795, 675);
    Frame1.setCaption("性別");
    // Option 0 stands for Gender 1 and option 1 for Gender 2, both on loading and on OK.
    optGender[0].Move(1020, 300, 855, 225);
    optGender[0].setCaption("男性");
    optGender[1].Move(2160, 300, 855, 225);
    optGender[1].setCaption("女性");
    Label2.Move(180, 2340, 1035, 315);
    Label2.setCaption("生年月日：");
    txtBirthday.Move(1260, 2280, 1575, 375);
    txtBirthday.setMaxLength(15);
    txtBirthday.setIMEMode(forms::vbIMEDisable);
    btnHelpDate.Move(2940, 2280, 315, 375);
    btnHelpDate.setCaption("?");
    btnHelpDate.setTabStop(false);
    lblBirthday.Move(1380, 2700, 3075, 255);
    Label3.Move(180, 3240, 675, 315);
    Label3.setCaption("所属：");
    cobBelong.Move(900, 3180, 3675, kComboHeight);
    cobBelong.setStyle(forms::vbComboDropdownList);
    Label5.Move(60, 3840, 795, 315);
    Label5.setCaption("地域：");
    cobLocation.Move(900, 3780, 1695, kComboHeight);
    // An editable drop-down, so a region not yet in the history can be typed.
    cobLocation.setStyle(forms::vbComboDropdown);
    cobLocation.setIMEMode(forms::vbIMEHiragana);
    Label6.Move(2640, 3840, 2055, 255);
    Label6.setCaption("（５文字以内で入力）");
    btnOK.Move(1500, 4500, 1455, 375);
    btnOK.setCaption("OK");
    btnCancel.Move(3120, 4500, 1455, 375);
    btnCancel.setCaption("ｷｬﾝｾﾙ");
    btnCancel.setCancel(true);

    btnOK.Click = [this] { btnOK_Click(); };
    btnCancel.Click = [this] { btnCancel_Click(); };
    btnHelpDate.Click = [this] { btnHelpDate_Click(); };
    btnHelpSporMoji.Click = [this] { btnHelpSporMoji_Click(); };
    txtBirthday.LostFocus = [this] { txtBirthday_LostFocus(); };
    cobLocation.LostFocus = [this] { cobLocation_LostFocus(); };
    txtName.GotFocus = [this] { txtName_GotFocus(); };
    txtSortStr.GotFocus = [this] { txtSortStr_GotFocus(); };
    txtBirthday.GotFocus = [this] { txtBirthday_GotFocus(); };
    txtName.KeyPress = [this](int16_t& k) { txtName_KeyPress(k); };
    txtSortStr.KeyPress = [this](int16_t& k) { txtSortStr_KeyPress(k); };
    // The control array passes the option's index, which the handler ignores.
    optGender.on(&forms::Control::KeyPress, [this](int Index, int16_t& k) { optGender_KeyPress(Index, k); });
    txtBirthday.KeyPress = [this](int16_t& k) { txtBirthday_KeyPress(k); };
    cobBelong.KeyPress = [this](int16_t& k) { cobBelong_KeyPress(k); };
    cobLocation.KeyPress = [this](int16_t& k) { cobLocation_KeyPress(k); };
}

void frmRegiPlayer::Form_Load() {
    txtName.setText(gtypEditPlayer.Name);
    txtSortStr.setText(gtypEditPlayer.Sort);
    txtBirthday.setText("");
    lblBirthday.setCaption("");
    // Any other Gender value leaves both options off, so OK makes the user choose.
    if (gtypEditPlayer.Gender == 1) optGender[0].setValue(true);
    else if (gtypEditPlayer.Gender == 2) optGender[1].setValue(true);
    if (!text::Trim(gtypEditPlayer.Birthday).empty()) {
        // Only dates are stored; any other text is shown as it is, for OK to refuse.
        if (boxDate(gtypEditPlayer.Birthday)) psDspBirthday(gtypEditPlayer.Birthday);
        else txtBirthday.setText(gtypEditPlayer.Birthday);
    }

    // The first line, item data 0, means no affiliation and is selected first. A BelongID matching
    // no listed affiliation, for instance a deleted one with State 2, therefore shows as none and
    // is saved as 0 on OK.
    cobBelong.Clear();
    cobBelong.AddItem("なし（未設定）");
    cobBelong.setItemData(cobBelong.NewIndex(), 0);
    cobBelong.setListIndex(cobBelong.NewIndex());
    for (const typBelongInfo& b : gtypBelongs) {
        if (b.State == 2) continue;
        cobBelong.AddItem(b.Name);
        cobBelong.setItemData(cobBelong.NewIndex(), b.ID);
        if (b.ID == gtypEditPlayer.BelongID) cobBelong.setListIndex(cobBelong.NewIndex());
    }

    readLocations();
    // Set after the list is loaded; the text may name a region the history does not hold.
    cobLocation.setText(gtypEditPlayer.Location);
    gintDlgRet = -1;
}

void frmRegiPlayer::readLocations() {
    cobLocation.Clear();
    files::ProfileReadBatch batch; // the history file is read once, not once per place
    // Keys are read as location1, location2 and onward until the first blank value, so a gap ends
    // the list; each entry is cut to five characters.
    for (long k = 1;; ++k) {
        const std::string v = gfReadIniFile(gstrLocationFile, kLocationSection, "location" + text::Str(k));
        if (text::Trim(v).empty()) break;
        cobLocation.AddItem(text::Left(v, kLocationLength));
    }
}

void frmRegiPlayer::writeLocations() {
    std::vector<IniValue> values;
    // Never more than kLocationsKept keys are written: with 305 lines, location1 to location301
    // are saved and the last four lines are dropped.
    const int count = std::min(cobLocation.ListCount(), kLocationsKept);
    for (int k = 1; k <= count; ++k)
        values.push_back({kLocationSection, "location" + text::Str(k), cobLocation.List(k - 1)});
    // A failed write is shown but does not stop OK.
    if (!writeIniValues(gstrLocationFile, values)) showWriteFailed(gstrLocationFile);
}

void frmRegiPlayer::psDspBirthday(const std::string& date) {
    const auto d = boxDate(date);
    // Text that is not a date changes neither the box nor the label.
    if (!d) return;
    txtBirthday.setText(text::FormatDate(*d, "ge/m/d"));
    // The age comes from gfCalAge, given the box text just set and today as "yyyy/mm/dd"; an
    // ideographic space separates it from the era date.
    lblBirthday.setCaption(text::FormatDate(*d, "gggee年m月d日生") + "\u3000" +
                           gfCalAge(txtBirthday.Text(), text::FormatDate(forms::Today(), "yyyy/mm/dd"), 0) + "歳");
}

void frmRegiPlayer::txtName_GotFocus() { gsTextSelectAll(txtName); }

void frmRegiPlayer::txtSortStr_GotFocus() { gsTextSelectAll(txtSortStr); }

void frmRegiPlayer::txtBirthday_GotFocus() { gsTextSelectAll(txtBirthday); }

// Enter moves on to the next box in every box of the dialog.
void frmRegiPlayer::txtName_KeyPress(int16_t& KeyAscii) { forms::enterAsTab(*this, KeyAscii); }

void frmRegiPlayer::txtSortStr_KeyPress(int16_t& KeyAscii) { forms::enterAsTab(*this, KeyAscii); }

void frmRegiPlayer::optGender_KeyPress(int, int16_t& KeyAscii) { forms::enterAsTab(*this, KeyAscii); }

void frmRegiPlayer::txtBirthday_KeyPress(int16_t& KeyAscii) { forms::enterAsTab(*this, KeyAscii); }

void frmRegiPlayer::cobBelong_KeyPress(int16_t& KeyAscii) { forms::enterAsTab(*this, KeyAscii); }

void frmRegiPlayer::cobLocation_KeyPress(int16_t& KeyAscii) { forms::enterAsTab(*this, KeyAscii); }

void frmRegiPlayer::txtBirthday_LostFocus() {
    // A blank box clears the age line; a date is shown in era form with its age; any other text is
    // refused, the age line is cleared and the focus returns to the box.
    const std::string t = text::Trim(txtBirthday.Text());
    if (t.empty()) {
        lblBirthday.setCaption("");
        return;
    }
    if (boxDate(t)) {
        psDspBirthday(t);
        return;
    }
    showDateError();
    lblBirthday.setCaption("");
    txtBirthday.SetFocus();
}

void frmRegiPlayer::cobLocation_LostFocus() {
    const std::string t = text::Trim(cobLocation.Text());
    if (t.empty()) return;
    // Cut to five characters: a seven-character entry keeps its first five.
    const std::string s = text::Left(t, kLocationLength);
    // The region goes to the top, and older copies are removed scanning from the bottom up so
    // indexes below the scan stay valid: with A, B, C listed and B entered, the list becomes B, A,
    // C.
    cobLocation.AddItem(s, 0);
    for (int i = cobLocation.ListCount() - 1; i >= 1; --i)
        if (cobLocation.List(i) == s) cobLocation.RemoveItem(i);
    // The box shows the trimmed, shortened region.
    cobLocation.setText(s);
}

void frmRegiPlayer::btnOK_Click() {
    // Checks run in box order and stop at the first failure, with the focus on that box.
    const std::string name = text::Trim(txtName.Text());
    if (name.empty()) {
        forms::MsgBox("名前が未入力です。", forms::vbOKOnly, std::string("エラー"));
        txtName.SetFocus();
        return;
    }
    if (!optGender[0].Value() && !optGender[1].Value()) {
        forms::MsgBox("性別が未選択です。", forms::vbOKOnly, std::string("エラー"));
        optGender[0].SetFocus();
        return;
    }
    const std::string date = text::Trim(txtBirthday.Text());
    const auto birthday = boxDate(date);
    if (!date.empty() && !birthday) {
        showDateError();
        txtBirthday.SetFocus();
        return;
    }
    gtypEditPlayer.Name = name;
    gtypEditPlayer.Sort = text::Trim(txtSortStr.Text());
    gtypEditPlayer.Gender = optGender[0].Value() ? 1 : 2;
    // An empty box stores an empty birthday; a date is stored as "yyyy/mm/dd" whatever form it was
    // typed in.
    gtypEditPlayer.Birthday = birthday ? text::FormatDate(*birthday, "yyyy/mm/dd") : std::string();
    // Item data 0 when the no-affiliation line is chosen.
    gtypEditPlayer.BelongID = cobBelong.ItemData(cobBelong.ListIndex());
    writeLocations();
    // The region is taken as the combo's text, not from its list.
    gtypEditPlayer.Location = cobLocation.Text();
    gintDlgRet = 0;
    Unload();
}

void frmRegiPlayer::btnCancel_Click() {
    gintDlgRet = -1;
    Unload();
}

void frmRegiPlayer::btnHelpDate_Click() { showDateHelp(17); }

void frmRegiPlayer::btnHelpSporMoji_Click() {
    forms::MsgBox("名前の順ソート（並び順判断）に使用します。\r\n"
                  "ひらがなで入力してください。\r\n"
                  "名前の先頭１文字か２文字でも入力してください。\r\n"
                  "長ければそれだけ精度は増します。",
                  forms::vbOKOnly, std::string("順ソート文字ヘルプ"));
}
