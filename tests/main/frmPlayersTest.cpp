/*
 * Drives the player list window frmPlayers over a registry fixture whose files are written to disk
 * first. Affiliations and players are loaded into the shared arrays. The window is then run
 * modally, with scripted frmRegiPlayer dialogs queued on the desktop to answer Add, Edit and
 * double-click. Tests check the list lines, the affiliation filter, the member count label, the
 * shared array gtypPlayers, lookups by number, the player file's contents and the filter saved to
 * the main ini file on closing. A deleted player stays in both the file and the array with State
 * 2. A failed write must leave memory, list and file as they were.
 */
#include "main/frmPlayers.h"
#include "core/iniFile.h"
#include "core/players.h"
#include "core/registries.h"
#include "main/frmRegiPlayer.h"
#include "platform/forms/Services.h"
#include "registryFixture.h"
#include "support/files/FileFaults.h"
#include "support/forms/Simulation.h"

namespace sim = forms::sim;

namespace {

class frmPlayersTest : public RegistryTest {
protected:
    frmPlayersTest() {
        // There are two affiliations, IDs 1 and 2. MaxPlayerNo starts at 0, so the first player
        // added gets number 1.
        data.writeGroups({{1, "札幌クラブ", "札幌"}, {2, "旭川会", ""}});
        loadGroups();
        data.writeIni(gstrPlayerFile, {{"Management", {{"MaxPlayerNo", "0"}}}});
    }
    // Queues a player dialog that runs `fill` and presses OK.
    void answerPlayer(std::function<void(frmRegiPlayer&)> fill) {
        // The lambda copies fill, so the queued script stays valid after answerPlayer returns. It
        // runs when the window next opens a frmRegiPlayer.
        desk.modal.add<frmRegiPlayer>([fill](frmRegiPlayer& d) {
            fill(d);
            sim::click(d.btnOK);
        });
    }
    // Writes the player file and loads it, as the start-up does.
    void givePlayers(const std::vector<testsupport::PlayerEntry>& players) {
        // Writes the file first and then loads it, so the window starts from the same state in
        // memory and on disk.
        data.writePlayers(players);
        loadPlayers();
    }
    // Leaves the entry's other text fields empty. The state defaults to 0, and the tests pass 2
    // for a deleted player.
    static testsupport::PlayerEntry player(int32_t id, std::string name, int gender, int32_t belong, int state = 0) {
        return {id, std::move(name), "", gender, belong, "", "", state};
    }
    // ItemData holds each line's player number, so this returns the listed numbers in display
    // order.
    static std::vector<int32_t> ids(const forms::ListBox& list) {
        std::vector<int32_t> out;
        for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.ItemData(i));
        return out;
    }
    // Reads the filter that the window saves on closing.
    std::string lastBelong() { return gfReadIniFile(gstrIniFile, "Setup", "LastBelong_at_Member"); }
};

} // namespace

TEST_F(frmPlayersTest, AddEditDeleteAddWritesThePlayerFileAndTheSharedArray) {
    frmPlayers w;
    std::string dialogBelong;
    desk.runModal(w, [&] {
        // With no stored filter the window opens on すべて with an empty list and the focus in the
        // list.
        EXPECT_EQ(w.cobBelong.Text(), "すべて");
        EXPECT_EQ(w.lblNumMembers.Caption(), "0 名");
        EXPECT_EQ(w.ActiveControl(), &w.lstPlayers);
        EXPECT_EQ(findPlayer(1), nullptr);

        answerPlayer([&](frmRegiPlayer& d) {
            dialogBelong = d.cobBelong.Text();
            sim::typeText(d.txtName, "山田太郎");
            sim::typeText(d.txtSortStr, "やまだ");
            sim::click(d.optGender[0]);
            sim::typeText(d.txtBirthday, "s25/6/15");
            sim::chooseItem(d.cobBelong, 1);
            sim::typeText(d.cobLocation, "札幌市中央区");
        });
        sim::click(w.btnAdd);
        EXPECT_EQ(dialogBelong, "なし（未設定）"); // "すべて" hands -1 over
        // The filter moved to the new player's affiliation, which is listed and selected.
        EXPECT_EQ(w.cobBelong.Text(), "札幌クラブ");
        ASSERT_EQ(w.lstPlayers.ListCount(), 1);
        // The line shows the name, gender, birthday in era form, the age at the test clock (60 for
        // 1950/06/15), and the region cut to five characters: 札幌市中央区 becomes 札幌市中央.
        EXPECT_EQ(w.lstPlayers.List(0), " 山田太郎 (男、昭和25年6月15日生\u300060歳：札幌市中央)");
        EXPECT_EQ(w.lstPlayers.ListIndex(), 0);
        EXPECT_EQ(w.lblNumMembers.Caption(), "1 名");
        // Look-ups by number find each player as soon as it is added,
        // edited or deleted.
        EXPECT_EQ(gfGetPlayerName(1), "山田太郎");
        EXPECT_EQ(findPlayer(2), nullptr);

        answerPlayer([&](frmRegiPlayer& d) {
            dialogBelong = d.cobBelong.Text();
            sim::typeText(d.txtName, "鈴木花子");
            sim::click(d.optGender[1]);
        });
        sim::click(w.btnAdd);
        // The second dialog opens on 札幌クラブ because that is now the filter.
        EXPECT_EQ(dialogBelong, "札幌クラブ");
        EXPECT_EQ(ids(w.lstPlayers), (std::vector<int32_t>{1, 2}));
        // With no birthday or region, the bracket shows only the gender.
        EXPECT_EQ(w.lstPlayers.List(1), " 鈴木花子 (女)");
        EXPECT_EQ(w.lstPlayers.ListIndex(), 1);
        EXPECT_EQ(w.lblNumMembers.Caption(), "2 名");
        // Player number 2 sits at zero-based index 1 of the shared array.
        EXPECT_EQ(gfGetPlayerIndex(2), 1);

        // An edit that moves the player out of the shown affiliation.
        sim::chooseItem(w.lstPlayers, 0);
        answerPlayer([&](frmRegiPlayer& d) {
            EXPECT_EQ(d.txtName.Text(), "山田太郎");
            // The edit dialog opens on the stored region, which was already cut to five
            // characters.
            EXPECT_EQ(d.cobLocation.Text(), "札幌市中央");
            sim::typeText(d.txtName, "山田次郎");
            sim::chooseItem(d.cobBelong, 0);
        });
        sim::click(w.btnEdit);
        EXPECT_EQ(ids(w.lstPlayers), (std::vector<int32_t>{2}));
        EXPECT_EQ(gfGetPlayerName(1), "山田次郎");
        EXPECT_EQ(w.lstPlayers.ListIndex(), -1);
        EXPECT_EQ(w.lblNumMembers.Caption(), "1 名");

        sim::chooseItem(w.lstPlayers, 0);
        sim::click(w.btnDelete);
        // Delete asks with OK and Cancel, naming the line's text. The emptied list shows that the
        // question was confirmed here.
        EXPECT_EQ(desk.lastMessage().prompt, "プレイヤー： 鈴木花子 (女)\r\nを削除します。");
        EXPECT_EQ(desk.lastMessage().title, "プレイヤー削除確認");
        EXPECT_EQ(desk.lastMessage().flags, forms::vbOKCancel);
        EXPECT_EQ(w.lstPlayers.ListCount(), 0);
        EXPECT_EQ(w.lblNumMembers.Caption(), "0 名");
        EXPECT_EQ(gfGetPlayerName(2), "鈴木花子"); // deleted players are found too
        // After the deletion no line is selected, so a second Delete only warns.
        sim::click(w.btnDelete);
        EXPECT_EQ(desk.lastMessage().prompt, "削除するプレイヤーを選択してください。");

        answerPlayer([&](frmRegiPlayer& d) {
            sim::typeText(d.txtName, "佐藤");
            sim::click(d.optGender[0]);
        });
        sim::click(w.btnAdd);
        // The next number is 3 even though player 2 is deleted. The new player is appended at
        // index 2, after the deleted entry.
        EXPECT_EQ(ids(w.lstPlayers), (std::vector<int32_t>{3}));
        EXPECT_EQ(gfGetPlayerIndex(3), 2);
        sim::click(w.btnClose);
    });
    // btnClose unloads the window, and the filter it saves is 1, the ID of 札幌クラブ.
    EXPECT_FALSE(w.Loaded());
    EXPECT_EQ(lastBelong(), "1");
    // Player 1 keeps its edited name, its birthday in storage form and BelongID 0. Player 2 stays
    // in the file with State=2. Keys appear in this fixed order in each section.
    expectFile(
        gstrPlayerFile,
        {"[Management]", "MaxPlayerNo=3", "[player1]",   "Name=山田次郎",       "State=0",   "Birthday=1950/06/15",
         "Gender=1",     "BelongID=0",    "Sort=やまだ", "Location=札幌市中央", "[player2]", "Name=鈴木花子",
         "State=2",      "Birthday=",     "Gender=2",    "BelongID=1",          "Sort=",     "Location=",
         "[player3]",    "Name=佐藤",     "State=0",     "Birthday=",           "Gender=1",  "BelongID=1",
         "Sort=",        "Location="});
    ASSERT_EQ(gtypPlayers.size(), 3u);
    EXPECT_EQ(gtypPlayers[0].Name, "山田次郎");
    EXPECT_EQ(gtypPlayers[0].BelongID, 0);
    EXPECT_EQ(gtypPlayers[0].Birthday, "1950/06/15");
    EXPECT_EQ(gtypPlayers[0].Location, "札幌市中央");
    EXPECT_EQ(gtypPlayers[1].State, 2);
    EXPECT_EQ(gtypPlayers[2].ID, 3);
    EXPECT_EQ(gtypPlayers[2].State, 0);
    EXPECT_EQ(gtypPlayers[2].BelongID, 1);
    // Every queued dialog was used.
    EXPECT_EQ(desk.modal.unscripted().size(), 0u);
}

// Player 2 belongs to affiliation 2, so it is not listed once the filter changes.
TEST_F(frmPlayersTest, AddingUnderAllWithNoAffiliationSwitchesToNone) {
    givePlayers({player(1, "甲", 1, 0), player(2, "乙", 1, 2)});
    frmPlayers w;
    desk.runModal(w, [&] {
        EXPECT_EQ(ids(w.lstPlayers), (std::vector<int32_t>{1, 2}));
        answerPlayer([&](frmRegiPlayer& d) {
            sim::typeText(d.txtName, "丙");
            sim::click(d.optGender[0]);
        });
        sim::click(w.btnAdd);
        // Under すべて the dialog hands over no affiliation, so the new player gets BelongID 0. The
        // filter then switches to 無し, which lists players 1 and 3 but not player 2.
        EXPECT_EQ(w.cobBelong.Text(), "無し");
        EXPECT_EQ(ids(w.lstPlayers), (std::vector<int32_t>{1, 3}));
        EXPECT_EQ(w.lstPlayers.ListIndex(), 1);
        EXPECT_EQ(w.lblNumMembers.Caption(), "2 名");
        sim::closeBox(w);
    });
    // 無し is saved as 0.
    EXPECT_EQ(lastBelong(), "0");
}

TEST_F(frmPlayersTest, AnEditKeepsThePlayerSelectedAndTheFirstVisibleLine) {
    std::vector<testsupport::PlayerEntry> players;
    // Thirty players in one affiliation, so line i of the list is player i+1.
    for (int i = 1; i <= 30; ++i) players.push_back(player(i, "選手" + std::to_string(i), 1, 2));
    givePlayers(players);
    frmPlayers w;
    desk.runModal(w, [&] {
        sim::chooseItem(w.lstPlayers, 14);
        w.lstPlayers.setTopIndex(10);
        answerPlayer([&](frmRegiPlayer& d) { sim::typeText(d.txtSortStr, "よみ"); });
        // A double-click on a line edits it just as btnEdit does.
        sim::dblClickItem(w.lstPlayers, 14);
        EXPECT_EQ(w.lstPlayers.ListIndex(), 14);
        EXPECT_EQ(w.lstPlayers.TopIndex(), 10);
        EXPECT_EQ(w.lstPlayers.ListCount(), 30);
        sim::closeBox(w);
    });
    EXPECT_EQ(gtypPlayers[14].Sort, "よみ");
    EXPECT_EQ(gfReadIniFile(gstrPlayerFile, "player15", "Sort"), "よみ");
    EXPECT_EQ(gfReadIniFile(gstrPlayerFile, "player15", "State"), "0");
}

TEST_F(frmPlayersTest, TheFilterIsRememberedWhileItsAffiliationIsListed) {
    givePlayers({player(1, "甲", 1, 2), player(2, "乙", 1, 1), player(3, "丙", 2, 2, 2)});
    {
        frmPlayers w;
        desk.runModal(w, [&] {
            // The filter items run すべて, 無し, 札幌クラブ, 旭川会, so item 3 is 旭川会 with ID 2.
            sim::chooseItem(w.cobBelong, 3);
            EXPECT_EQ(w.cobBelong.Text(), "旭川会");
            EXPECT_EQ(ids(w.lstPlayers), (std::vector<int32_t>{1})); // the deleted player is not listed
            sim::click(w.btnClose);
        });
    }
    // The chosen affiliation's ID is saved on close.
    EXPECT_EQ(lastBelong(), "2");
    {
        frmPlayers w;
        desk.runModal(w, [&] {
            // Reopening on the saved ID restores the filter with no line selected.
            EXPECT_EQ(w.cobBelong.Text(), "旭川会");
            EXPECT_EQ(w.lstPlayers.ListIndex(), -1);
            EXPECT_EQ(w.lblNumMembers.Caption(), "1 名");
            // Item 1, 無し, is chosen, and closing by the close box also saves the filter, as 0.
            sim::chooseItem(w.cobBelong, 1);
            sim::closeBox(w);
        });
    }
    EXPECT_EQ(lastBelong(), "0");
    // Once 旭川会 is marked deleted, the filter list has three items, and either saved value, 0 or 2,
    // reopens on すべて.
    for (const char* stored : {"0", "2"}) {
        gfWriteIniFile(gstrIniFile, "Setup", "LastBelong_at_Member", stored);
        // The affiliation is marked deleted again on each pass, since the window is rebuilt from
        // the shared array every time.
        gtypBelongs[1].State = 2; // 旭川会 deleted meanwhile
        frmPlayers w;
        desk.runModal(w, [&] {
            EXPECT_EQ(w.cobBelong.Text(), "すべて") << stored;
            EXPECT_EQ(w.cobBelong.ListCount(), 3);
            sim::closeBox(w);
        });
    }
}

TEST_F(frmPlayersTest, EditAndDeleteNeedASelectedLine) {
    givePlayers({player(1, "甲", 1, 0)});
    frmPlayers w;
    desk.runModal(w, [&] {
        // With no line selected, Edit and Delete each show an error and put the focus back on the
        // list.
        sim::click(w.btnEdit);
        EXPECT_EQ(desk.lastMessage().prompt, "変更するプレイヤーを選択してください。");
        EXPECT_EQ(desk.lastMessage().title, "エラー");
        EXPECT_EQ(w.ActiveControl(), &w.lstPlayers);
        sim::click(w.btnDelete);
        EXPECT_EQ(desk.lastMessage().prompt, "削除するプレイヤーを選択してください。");
        EXPECT_EQ(w.ActiveControl(), &w.lstPlayers);
        // A cancelled question and a cancelled dialog change nothing.
        sim::chooseItem(w.lstPlayers, 0);
        // The next message box is answered Cancel, so the delete question is declined.
        desk.boxes.answer(forms::vbCancel);
        sim::click(w.btnDelete);
        // An edit dialog cancelled after typing, then an add dialog cancelled. Neither changes the
        // list, the array or the file.
        desk.modal.add<frmRegiPlayer>([](frmRegiPlayer& d) {
            sim::typeText(d.txtName, "別人");
            sim::click(d.btnCancel);
        });
        sim::click(w.btnEdit);
        desk.modal.add<frmRegiPlayer>([](frmRegiPlayer& d) { sim::click(d.btnCancel); });
        sim::click(w.btnAdd);
        EXPECT_EQ(ids(w.lstPlayers), (std::vector<int32_t>{1}));
        EXPECT_EQ(w.lstPlayers.ListIndex(), 0);
        sim::closeBox(w);
    });
    // Three boxes: the two warnings and the declined question. The cancelled dialogs show none.
    EXPECT_EQ(desk.messages().size(), 3u);
    EXPECT_EQ(gtypPlayers.size(), 1u);
    EXPECT_EQ(gtypPlayers[0].Name, "甲");
    EXPECT_EQ(gtypPlayers[0].State, 0);
    // MaxPlayerNo stays 1, so a cancelled add takes no number.
    EXPECT_EQ(gfReadIniFile(gstrPlayerFile, "Management", "MaxPlayerNo"), "1");
    EXPECT_EQ(gfReadIniFile(gstrPlayerFile, "player1", "State"), "0");
}

TEST_F(frmPlayersTest, AFailedWriteIsReportedAndMemoryListAndFileAgree) {
    givePlayers({player(1, "甲", 1, 0), player(2, "乙", 2, 0)});
    const std::string before = testsupport::readBytes(gstrPlayerFile);
    frmPlayers w;
    desk.runModal(w, [&] {
        // Every player-file write fails until clear() below. Add, edit and delete each attempt a
        // write and each report the failure.
        files::fault::arm(files::fault::Kind::WriteAfterBytes, 10, -1, "playsers");
        answerPlayer([](frmRegiPlayer& d) {
            sim::typeText(d.txtName, "丙");
            sim::click(d.optGender[0]);
        });
        sim::click(w.btnAdd);
        sim::chooseItem(w.lstPlayers, 0);
        answerPlayer([](frmRegiPlayer& d) { sim::typeText(d.txtName, "甲改"); });
        sim::click(w.btnEdit);
        sim::click(w.btnDelete);
        files::fault::clear();
        // After the three failures the list still shows the two original players with their old
        // text. The mouse pointer is back to the default.
        EXPECT_EQ(w.cobBelong.Text(), "すべて");
        EXPECT_EQ(ids(w.lstPlayers), (std::vector<int32_t>{1, 2}));
        EXPECT_EQ(w.lstPlayers.List(0), " 甲 (男)");
        EXPECT_EQ(w.lblNumMembers.Caption(), "2 名");
        EXPECT_EQ(forms::Screen::MousePointer(), forms::vbDefault);
        sim::closeBox(w);
    });
    const std::string failed = "ファイルへの書き込みに失敗しました。\r\n" + gstrPlayerFile;
    ASSERT_EQ(desk.messages().size(), 4u);
    EXPECT_EQ(desk.messages()[0].prompt, failed);
    EXPECT_EQ(desk.messages()[1].prompt, failed);
    EXPECT_EQ(desk.messages()[3].prompt, failed);
    // The file bytes are the same as before any write was attempted.
    EXPECT_EQ(testsupport::readBytes(gstrPlayerFile), before);
    ASSERT_EQ(gtypPlayers.size(), 2u);
    EXPECT_EQ(gtypPlayers[0].Name, "甲");
    EXPECT_EQ(gtypPlayers[0].State, 0);
}

TEST_F(frmPlayersTest, AddingAtTheHighestNumberIsRefused) {
    // The file and the shared array are filled separately here, without loadPlayers, so player
    // 32767 is present in both.
    data.writePlayers({player(32767, "最後", 1, 0)});
    gtypPlayers.push_back({32767, "最後", "", 0, 1, 0, 0, "", "", ""});
    const std::string before = testsupport::readBytes(gstrPlayerFile);
    frmPlayers w;
    desk.runModal(w, [&] {
        answerPlayer([](frmRegiPlayer& d) {
            sim::typeText(d.txtName, "溢れ");
            sim::click(d.optGender[0]);
        });
        sim::click(w.btnAdd);
        EXPECT_EQ(w.lstPlayers.ListCount(), 1);
        sim::closeBox(w);
    });
    // Adding past 32767 shows the limit message and changes neither the array nor the file.
    EXPECT_EQ(desk.lastMessage().prompt, "登録数が上限（32767件）に達しているため、これ以上登録できません。");
    EXPECT_EQ(gtypPlayers.size(), 1u);
    EXPECT_EQ(testsupport::readBytes(gstrPlayerFile), before);
}

TEST(frmPlayersLayout, ControlsAndTabOrder) {
    frmPlayers w;
    EXPECT_EQ(w.Caption(), "プレイヤー一覧");
    EXPECT_EQ(w.ScaleWidth(), 7560);
    EXPECT_EQ(w.ScaleHeight(), 8490);
    EXPECT_EQ(w.StartUpPosition(), forms::vbStartUpOwner);
    EXPECT_EQ(w.cobBelong.Style(), forms::vbComboDropdownList);
    EXPECT_EQ(w.lstPlayers.Height(), 7035);
    // The tab order starts at the list, which holds the focus on opening, and ends with the filter
    // combo.
    const std::vector<forms::Control*> order{&w.lstPlayers, &w.btnAdd,   &w.btnEdit,
                                             &w.btnDelete,  &w.btnClose, &w.cobBelong};
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i]->TabIndex(), static_cast<int>(i)) << order[i]->Name();
    EXPECT_FALSE(w.btnDelete.TabStop());
    // None of the four buttons is the default or the cancel button.
    for (forms::CommandButton* b : {&w.btnAdd, &w.btnEdit, &w.btnDelete, &w.btnClose}) {
        EXPECT_FALSE(b->Default());
        EXPECT_FALSE(b->Cancel());
    }
}
