// The main window and the tally window together: a game opened or made in
// the main window is tallied, saved and listed.
#include "frmMainFixture.h"

#include "tally/frmBrenmoor.h"

namespace sim = forms::sim;

TEST_F(MainWindowTest, ANewGameIsTalliedSavedAndListed) {
    open();
    // The dialog scripts are queued before the click. They run in order as each modal dialog
    // opens.
    desk.modal.add<frmGameInfo>([](frmGameInfo& d) {
        sim::chooseItem(d.cobSeries, 1);   // 春季リーグ
        sim::chooseItem(d.cobRoundNum, 1); // 2 courses
        sim::typeText(d.txtTittle, "春季第4戦");
        sim::click(d.btnSetCourceName[0]);
        sim::click(d.btnOK);
    });
    desk.modal.add<frmNewScoreSetup>([](frmNewScoreSetup& d) {
        sim::chooseItem(d.lstMember[0], 0);
        // The shift-click extends the selection to the second member, so both members are entered.
        sim::chooseItem(d.lstMember[0], 1, forms::vbShiftMask);
        sim::click(d.btnEntry);
        sim::click(d.btnOK);
    });
    sim::click(f.btnNewGame);
    frmBrenmoor& t = tally();
    EXPECT_FALSE(f.Visible());
    // Until the game is saved, the caption shows "新しいゲーム" and the trailing " *".
    EXPECT_EQ(t.Caption(), "Lumora - 春季リーグ - 新しいゲーム *");
    // Two entrants x two courses, each numbered 1 and 2.
    ASSERT_EQ(t.uctGridList.gfRowCount(), 5);
    EXPECT_EQ(t.uctGridList.Cell(0, 1).Text, "1");
    EXPECT_EQ(t.uctGridList.Cell(0, 3).Text, "2");
    EXPECT_EQ(t.uctGridList.Cell(4, 1).Text, "A");
    EXPECT_EQ(t.uctGridList.Cell(4, 2).Text, "B");
    EXPECT_EQ(t.uctGridList0.gfRowCount(), 3);

    sim::click(t.btnSave);
    EXPECT_EQ(t.Caption(), "Lumora - 春季リーグ - 春季第4戦");
    // After a save, gintGameSaved reads 0.
    EXPECT_EQ(gintGameSaved, 0);
    sim::click(t.btnExit);
    EXPECT_TRUE(desk.messages().empty());
    EXPECT_TRUE(f.Visible());
    // Exiting the tally drops the main window's hold on it and shows the main window again.
    EXPECT_EQ(f.tallyWindow(), nullptr);
    // The new game must be listed and selected when the tally closes.
    ASSERT_NE(selectedRow(), 0);
    EXPECT_EQ(cell(5, selectedRow()), "春季第4戦");
}

TEST_F(MainWindowTest, AStoredGameOpensInTheTallyAndClosesBackToTheList) {
    open();
    clickRow(2);
    sim::click(f.btnOpenGame);
    frmBrenmoor& t = tally();
    EXPECT_EQ(t.Owner(), &f);
    EXPECT_EQ(t.Caption(), "Lumora - 春季リーグ - 春季第1戦");
    // Two players on four courses make eight rows, plus the header row.
    EXPECT_EQ(t.uctGridList.gfRowCount(), 9); // two players x four courses
    sim::click(t.btnExit);
    EXPECT_TRUE(desk.messages().empty());
    EXPECT_TRUE(f.Visible());
    // Closing the game empties the global score list.
    EXPECT_TRUE(gtypScores.empty());
    // The row that was open is selected again.
    EXPECT_EQ(selectedRow(), 2);
}
