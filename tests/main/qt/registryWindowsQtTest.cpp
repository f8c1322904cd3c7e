// The registry windows and their dialogs as real windows: pictures for
// people to look at (LUMORA_SCREENSHOTS=<folder>) and a few checks that real
// key presses reach the same rules as the headless suite.
#include "core/gameRecords.h"
#include "core/globals.h"
#include "core/registries.h"
#include "main/frmBelong.h"
#include "main/frmCourceRegi.h"
#include "main/frmGetName.h"
#include "main/frmPeriod.h"
#include "main/frmPlayers.h"
#include "main/frmRegiGroup.h"
#include "main/frmRegiPlayer.h"
#include "main/frmSeriesRegi.h"
#include "support/DataFolder.h"
#include "support/TempHome.h"
#include "support/qt/QtDesktop.h"
#include "support/qt/Screenshot.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using qtui::testing::QtDesktop;

namespace {

// Before each test, writes groups, six players, a region history, series and courses into a
// temporary home. Only the first three players (i < 3) get a region.
class RegistriesQt : public ::testing::Test {
protected:
    // data is built from home, which is declared first and so is constructed before it.
    RegistriesQt() : data(home) {
        data.writeGroups({{1, "札幌中央パークゴルフ協会", "札幌"},
                          {2, "旭川パークゴルフクラブ", "旭川"},
                          {3, "函館みなと会", ""}});
        const char* names[] = {"山田太郎", "鈴木花子", "佐藤一郎", "高橋美咲", "田中健二", "伊藤さくら"};
        std::vector<testsupport::PlayerEntry> players;
        for (int i = 0; i < 6; ++i)
            players.push_back({i + 1, names[i], i % 2 ? "1952/03/08" : "1948/11/23", i % 2 ? 2 : 1, (i % 3) + 1, "",
                               i < 3 ? "札幌市" : ""});
        data.writePlayers(players);
        // Runs after writePlayers, so the player list the tests copy from (gtypPlayers) holds the
        // players just written.
        loadGroups();
        loadPlayers();
        // The region history starts with two entries; a newly typed region must land in front of
        // them.
        data.writeIni(gstrLocationFile, {{"PlayerLocation", {{"location1", "札幌市"}, {"location2", "旭川市"}}}});
        data.writeSeries({{1, "2010年 春季リーグ"}, {2, "2010年 秋季リーグ"}, {3, "全道大会"}});
        data.writeCources({{1, "札幌中央公園コース"}, {2, "旭川河川敷コース"}});
    }
    void picture(forms::Form& f, const std::string& name) {
        ASSERT_TRUE(desk.show(f)) << name;
        qtui::saveScreenshotIfAsked(f, name);
    }

    testsupport::TempHome home;
    testsupport::DataFolder data;
    QtDesktop desk;
};

} // namespace

// Each dialog takes its inputs from the gstrDlgParam globals and gtypEditPlayer, so they are set
// before each form is constructed.
TEST_F(RegistriesQt, Pictures) {
    LUMORA_SCREENSHOT_HELPER();
    gstrDlgParam = "2010/04/01";
    gstrDlgParam2 = "2010/10/10";
    frmPeriod period;
    picture(period, "frmPeriod");
    period.Unload();

    frmPlayers players;
    picture(players, "frmPlayers");
    players.Unload();

    gtypEditPlayer = gtypPlayers[0];
    frmRegiPlayer player;
    picture(player, "frmRegiPlayer");
    player.Unload();

    frmBelong belong;
    picture(belong, "frmBelong");
    belong.Unload();

    gstrDlgParam3 = "所属登録/編集";
    gstrDlgParam = "札幌中央パークゴルフ協会";
    gstrDlgParam2 = "札幌";
    frmRegiGroup group;
    picture(group, "frmRegiGroup");
    group.Unload();

    frmSeriesRegi series;
    picture(series, "frmSeriesRegi");
    series.Unload();

    frmCourceRegi cources;
    picture(cources, "frmCourceRegi");
    cources.Unload();

    gstrDlgParam = "全道大会";
    gstrDlgParam2 = "シーズン＆大会";
    frmGetName name;
    picture(name, "frmGetName");
    name.Unload();
}

// A lowercase era date typed into From is rewritten as "H22/10/10", and Enter moves to To. Month
// 13 raises an "エラー" box and keeps the focus on To. Esc leaves the dialog open.
TEST_F(RegistriesQt, RealKeysReformatADateAndEscIsIgnoredByThePeriod) {
    gstrDlgParam = "";
    gstrDlgParam2 = "";
    frmPeriod f;
    ASSERT_TRUE(desk.show(f));
    EXPECT_EQ(QtDesktop::focused(), QtDesktop::widget(f.txtFromDate));
    QtDesktop::type("h22/10/10\r");
    EXPECT_EQ(f.txtFromDate.Text(), "H22/10/10");
    EXPECT_EQ(f.ActiveControl(), &f.txtToDate);
    QtDesktop::type("2010/13/1\t");
    EXPECT_EQ(desk.boxes().last().title, "エラー");
    EXPECT_EQ(f.ActiveControl(), &f.txtToDate);
    QtDesktop::type("\x1b");
    EXPECT_TRUE(f.Visible());
    f.Unload();
}

// Cancel closes the dialog with no message box, even with an invalid date typed. It returns -1 and
// leaves gstrDlgParam as it was given.
TEST_F(RegistriesQt, ARealClickOnCancelLeavesThePeriodWithoutCheckingTheDate) {
    gstrDlgParam = "2010/04/01";
    gstrDlgParam2 = "";
    frmPeriod f;
    ASSERT_TRUE(desk.show(f));
    QtDesktop::type("2010/13/1");
    QtDesktop::click(f.btnCancel);
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(desk.boxes().messages().empty());
    EXPECT_EQ(gintDlgRet, -1);
    EXPECT_EQ(gstrDlgParam, "2010/04/01");
}

TEST_F(RegistriesQt, RealEscCancelsTheNameDialog) {
    gstrDlgParam = "";
    gstrDlgParam2 = "コース（会場）";
    frmGetName f;
    ASSERT_TRUE(desk.show(f));
    QtDesktop::type("abc\x1b");
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(gintDlgRet, -1);
}

// The date help keeps each of its lines whole ("例). 1940/1/20 or 40/1/20"
// stays on the line the text gives it).
TEST_F(RegistriesQt, TheDateHelpShowsItsLinesAsTheTextBreaksThem) {
    gstrDlgParam = "";
    gstrDlgParam2 = "";
    frmPeriod f;
    ASSERT_TRUE(desk.show(f));
    forms::setPresenter(nullptr);
    int lines = 0;
    // Registered before the click that raises the help box. If the box never shows, lines stays 0
    // and the check below fails.
    QtDesktop::whenNextBoxShows([&](qtui::MessageDialog& box) {
        lines = QtDesktop::shownLines(box);
        EXPECT_TRUE(
            box.textLabel()->text().contains(QStringLiteral("形式で入力してください。例). 1940/1/20 or 40/1/20\n")));
        qtui::saveScreenshotIfAsked(box, "frmPeriod_dateHelp");
    });
    QtDesktop::click(f.btnHelpDate);
    EXPECT_EQ(lines, 4);
    f.Unload();
}

// Leaving the region box puts its region at the top of the history list;
// the click or Tab that left it still goes where it was aimed.
TEST_F(RegistriesQt, ARegionTypedInThePlayerDialogLetsTheFocusGo) {
    // Player 3 has an empty region, so the typed region is new to the history.
    gtypEditPlayer = gtypPlayers[3]; // no region yet
    frmRegiPlayer f;
    ASSERT_TRUE(desk.show(f));
    QtDesktop::click(f.cobLocation);
    QtDesktop::type("江別\t");
    // Tab out of the region box puts "江別" at the top of the history, and the same Tab still lands
    // on OK.
    EXPECT_EQ(f.cobLocation.List(0), "江別");
    EXPECT_EQ(f.ActiveControl(), &f.btnOK);
    QtDesktop::key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(f.ActiveControl(), &f.cobLocation);
    QtDesktop::click(f.btnOK);
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(gintDlgRet, 0);
    EXPECT_EQ(gtypEditPlayer.Location, "江別");
}

// Ctrl+A selects the whole name, so the name typed next replaces it; the
// other shortcuts of the edit menu work as before.
TEST_F(RegistriesQt, CtrlAThenTypingReplacesTheWholeName) {
    gstrDlgParam3 = "所属登録/編集";
    gstrDlgParam = "札幌中央パークゴルフ協会";
    gstrDlgParam2 = "札幌";
    frmRegiGroup f;
    ASSERT_TRUE(desk.show(f));
    QtDesktop::click(f.txtAddGroup);
    QtDesktop::key(Qt::Key_End);
    QtDesktop::key(Qt::Key_A, Qt::ControlModifier);
    // 12 is the character count of "札幌中央パークゴルフ協会", not its byte count. End first ensures the
    // selection comes from Ctrl+A and not from the click.
    EXPECT_EQ(f.txtAddGroup.SelLength(), 12);
    QtDesktop::type("Sapporo");
    EXPECT_EQ(f.txtAddGroup.Text(), "Sapporo");
    // Checks the QLineEdit too, so the form's text and the widget agree.
    EXPECT_EQ(qobject_cast<QLineEdit*>(QtDesktop::widget(f.txtAddGroup))->text(), QStringLiteral("Sapporo"));
    QtDesktop::key(Qt::Key_A, Qt::ControlModifier);
    // Cut empties the box and keeps "Sapporo" to paste twice; Ctrl+Z then undoes only the second
    // paste.
    QtDesktop::key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(f.txtAddGroup.Text(), "");
    QtDesktop::key(Qt::Key_V, Qt::ControlModifier);
    QtDesktop::key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txtAddGroup.Text(), "SapporoSapporo");
    QtDesktop::key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.txtAddGroup.Text(), "Sapporo");
    f.Unload();
}
