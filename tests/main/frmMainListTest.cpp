// The main window's filters, period and game list, loaded from a data folder.
#include "frmMainFixture.h"

#include "main/frmPeriod.h"
#include "platform/forms/Services.h"
#include "support/files/FileFaults.h"

#include <map>

namespace sim = forms::sim;

namespace {

const std::vector<std::string> kAllColumns{"集計", "No.", "日付", "ｹﾞｰﾑ形式", "参加", "タイトル", "コース", "シリーズ"};

const std::map<std::string, int32_t> kWidths{{"集計", 550}, {"No.", 600},     {"日付", 1300},    {"ｹﾞｰﾑ形式", 1150},
                                             {"参加", 600}, {"コース", 2100}, {"シリーズ", 2100}};

} // namespace

// Each case picks season, shape and course and then checks the headers, every column width, the
// listed games and the count label together, so one filter change is checked against all four
// results at once.
TEST_F(MainWindowTest, ColumnsFollowTheFiltersAndAlwaysFillTheListWidth) {
    open();
    // A value of -1 picks the "すべて" entry. A season of 0 picks the entry for games without a
    // series, which in the last case lists only the game that has no series and no course. A shape
    // value joins the holes per course and the course count: the "(12H x 3)" entry, for example,
    // is stored as 1203.
    const struct {
        int32_t season, shape, cource;
        std::vector<std::string> headers;
        int32_t titleWidth;
        std::vector<std::string> games;
    } cases[] = {
        {-1, -1, -1, kAllColumns, 2650, games({5, 1, 2, 3, 4, 6})},
        {1, -1, -1, {"集計", "No.", "日付", "ｹﾞｰﾑ形式", "参加", "タイトル", "コース"}, 4750, games({1, 2, 3})},
        {1, 904, -1, {"集計", "No.", "日付", "参加", "タイトル", "コース"}, 5900, games({1, 2})},
        {1, 904, 1, {"集計", "No.", "日付", "参加", "タイトル"}, 8000, games({1})},
        {-1, 904, -1, {"集計", "No.", "日付", "参加", "タイトル", "コース", "シリーズ"}, 3800, games({5, 1, 2, 6})},
        {-1, -1, 1, {"集計", "No.", "日付", "ｹﾞｰﾑ形式", "参加", "タイトル", "シリーズ"}, 4750, games({1, 3, 4, 6})},
        {0, 904, 0, {"集計", "No.", "日付", "参加", "タイトル"}, 8000, games({5})},
    };
    // Each case starts from the filters the previous case left, so the picks must set all three
    // values every time.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.season) + " " + std::to_string(c.shape) + " " + std::to_string(c.cource));
        // Season is picked first because it rebuilds the shape and course lists; a shape or course
        // picked before it could be thrown away.
        pick(f.cobSeason, c.season);
        pick(f.cobHoleRound, c.shape);
        pick(f.cobCource, c.cource);
        // A filter set to one value drops its column: a season drops シリーズ, a shape drops ｹﾞｰﾑ形式
        // and a course drops コース.
        EXPECT_EQ(headers(), c.headers);
        // The grid keeps each width snapped down to whole pixels.
        int32_t total = 0;
        for (size_t col = 0; col < c.headers.size(); ++col) {
            // Every fixed column takes its width from kWidths, and at() throws for a header
            // missing there, which fails the case. The title column takes the width the case
            // expects.
            const int32_t width = c.headers[col] == "タイトル" ? c.titleWidth : kWidths.at(c.headers[col]);
            total += width;
            // An example: the title width of 2650 gives 2650 / 15 = 176 whole pixels, so the grid
            // holds 2640.
            EXPECT_EQ(grid().ColWidth(static_cast<int32_t>(col)), width / 15 * 15) << c.headers[col];
        }
        // The sum uses the widths before snapping. With all columns shown the fixed widths come to
        // 8400, and the title gets 11050 - 8400 = 2650, so the list width stays filled whatever
        // columns remain.
        EXPECT_EQ(total, 11050);
        EXPECT_EQ(listed(), c.games);
        EXPECT_EQ(f.lblGameListCount.Caption(), std::to_string(c.games.size()) + " ｹﾞｰﾑ");
    }
}

TEST_F(MainWindowTest, RowsShowTheGamesEarliestFirstWithStripes) {
    open();
    // These are the texts of columns 1 to 7 for each row. Column 0 holds the tally tick and has no
    // text to compare. Dates of 2010 are shown in the H22 era form.
    const std::vector<std::vector<std::string>> rows{
        {"1", "H22/03/01", "36H(9x4)", "2", "練習会", "", ""},
        {"2", "H22/04/10", "36H(9x4)", "2", "春季第1戦", "中央コース", "春季リーグ"},
        {"3", "H22/05/15", "36H(9x4)", "2", "春季第2戦", "河川敷コース", "春季リーグ"},
        // Two games of one date in stored order; names of deleted series shown.
        {"4", "H22/06/20", "36H(18x2)", "2", "春季第3戦", "中央コース", "春季リーグ"},
        {"5", "H22/06/20", "36H(12x3)", "2", "秋季開幕戦", "中央コース", "秋季リーグ"},
        {"6", "H22/07/01", "36H(9x4)", "2", "旧リーグ最終戦", "中央コース", "旧リーグ"},
    };
    // Row 0 is the header row, so six games give seven rows.
    ASSERT_EQ(grid().gfRowCount(), 7);
    for (int32_t r = 1; r <= 6; ++r) {
        SCOPED_TRACE(r);
        std::vector<std::string> texts;
        for (int32_t c = 1; c < 8; ++c) texts.push_back(cell(c, r));
        EXPECT_EQ(texts, rows[static_cast<size_t>(r - 1)]);
        // Every game starts ticked for the tally, and 2 is the ticked state that the other tests
        // set and clear.
        EXPECT_EQ(tick(r), 2);
        EXPECT_EQ(grid().Cell(0, r).Type, MGCellTypeCheckBox);
        // 350 / 15 gives 23 whole pixels, and 23 × 15 = 345.
        EXPECT_EQ(grid().RowInfo(r).Height, 345); // 350 twips snapped to whole pixels
        // Even rows get the light green stripe. Odd rows must match row 1, whose colour is checked
        // as white after the loop.
        const forms::Color row = r % 2 == 0 ? forms::RGB(240, 255, 240) : grid().Cell(2, 1).BackColor;
        for (int32_t c : {0, 2, 5, 7}) EXPECT_EQ(grid().Cell(c, r).BackColor, row) << c;
        // The No. column keeps the button-face colour on striped and plain rows alike.
        EXPECT_EQ(grid().Cell(1, r).BackColor, forms::vbButtonFace);
        EXPECT_EQ(grid().Cell(3, r).FontSize, 10);
        EXPECT_EQ(grid().Cell(2, r).Alignment, 2);
        EXPECT_EQ(grid().Cell(5, r).Alignment, 0);
    }
    EXPECT_EQ(grid().Cell(2, 1).BackColor, forms::vbWhite);
}

// Two games of season 1 are added here. Their shapes are 12 holes × 3 and 9 holes × 2, which gives
// totals of 36 and 18, so the sort order of the shape list is tested.
TEST_F(MainWindowTest, FilterListsAreOrderedByTotalHolesThenHolesPerCourse) {
    writeGame(7, "2010/08/01", "十二ホール", 1, 2, 12, 3);
    writeGame(8, "2010/08/02", "ハーフ", 1, 1, 9, 2);
    // The manager record is set to 8 so that it covers the two added game numbers.
    data.writeManager("8");
    open();
    // The deleted series 旧リーグ is not offered, even though its game is still listed with that name.
    EXPECT_EQ(entries(f.cobSeason), (std::vector<std::string>{"すべて", "指定なし", "春季リーグ", "秋季リーグ"}));
    EXPECT_EQ(entries(f.cobCource), (std::vector<std::string>{"すべて", "指定なし", "中央コース", "河川敷コース"}));
    pick(f.cobSeason, 1);
    // The list is sorted by total holes first: 18 comes before the 36s. Within one total it is
    // sorted by holes per course: 9, then 12, then 18.
    EXPECT_EQ(entries(f.cobHoleRound), (std::vector<std::string>{"すべて", "  18 ﾎｰﾙ  (9H x 2)", "  36 ﾎｰﾙ  (9H x 4)",
                                                                 "  36 ﾎｰﾙ  (12H x 3)", "  36 ﾎｰﾙ  (18H x 2)"}));
    // Once season 1 is chosen, "指定なし" leaves the course list, because every game of that season
    // has a course.
    EXPECT_EQ(entries(f.cobCource), (std::vector<std::string>{"すべて", "中央コース", "河川敷コース"}));
}

TEST_F(MainWindowTest, ChoicesAreRememberedAlsoWhenTheProgramMakesThem) {
    // Series 2 carries state 2, the deleted state, and series 4 has no games.
    data.writeSeries({{1, "春季リーグ"}, {2, "旧リーグ", 2}, {3, "秋季リーグ"}, {4, "新リーグ"}});
    open();
    // The first open writes "-1" for all three filters even though the user has chosen nothing.
    EXPECT_EQ(chosen(f.cobSeason), -1);
    EXPECT_EQ(setting("SelectedSeason"), "-1");
    EXPECT_EQ(setting("SelectedHoleRound"), "-1");
    EXPECT_EQ(setting("SelectedCource"), "-1");

    // One shape and one course: the program chooses them and remembers them.
    pick(f.cobSeason, 3);
    // Season 3 has a single game, so the shape list holds only its shape and has no "すべて" entry.
    // The program selects that shape and stores it without a pick by the user.
    EXPECT_EQ(entries(f.cobHoleRound), std::vector<std::string>{"  36 ﾎｰﾙ  (12H x 3)"});
    EXPECT_EQ(setting("SelectedSeason"), "3");
    EXPECT_EQ(setting("SelectedHoleRound"), "1203");
    EXPECT_EQ(setting("SelectedCource"), "1");

    // A season without games stores "all" for both.
    pick(f.cobSeason, 4);
    // A season with no games leaves just "すべて", an empty list, a count of 0 and a blank period.
    EXPECT_EQ(entries(f.cobHoleRound), std::vector<std::string>{"すべて"});
    EXPECT_EQ(setting("SelectedHoleRound"), "-1");
    EXPECT_EQ(setting("SelectedCource"), "-1");
    EXPECT_EQ(f.lblGameListCount.Caption(), "0 ｹﾞｰﾑ");
    EXPECT_EQ(f.lblPeriod.Caption(), "");

    // The next start restores what was chosen last.
    pick(f.cobSeason, 1);
    pick(f.cobHoleRound, 1802);
    // The new window reads the settings the first window wrote, so the picks must come before it
    // is shown.
    frmMain next;
    next.Show();
    EXPECT_EQ(chosen(next.cobSeason), 1);
    EXPECT_EQ(chosen(next.cobHoleRound), 1802);
    EXPECT_EQ(chosen(next.cobCource), -1);
}

TEST_F(MainWindowTest, ARememberedSeriesThatIsGoneChoosesTheLastEntry) {
    // Series 2 is deleted, so the stored choice matches no entry in the season list.
    setSetting("SelectedSeason", "2"); // deleted
    open();
    // The last entry, 秋季リーグ, is chosen and written back, and only its single game is listed.
    EXPECT_EQ(chosen(f.cobSeason), 3);
    EXPECT_EQ(setting("SelectedSeason"), "3");
    EXPECT_EQ(listed(), games({4}));
}

TEST_F(MainWindowTest, PeriodFollowsTheSeasonAndThePeriodDialog) {
    open();
    // The caption joins the first and last listed dates with a full-width tilde, with an
    // ideographic space on each side.
    EXPECT_EQ(f.lblPeriod.Caption(), "H22/03/01　～　H22/07/01");
    pick(f.cobSeason, 1);
    EXPECT_EQ(f.lblPeriod.Caption(), "H22/04/10　～　H22/06/20");

    // A start only: games on the start date are listed, the end is open.
    desk.modal.add<frmPeriod>([](frmPeriod& d) {
        // The dialog receives the current period as yyyy/mm/dd in the two dialog globals.
        EXPECT_EQ(gstrDlgParam, "2010/04/10");
        EXPECT_EQ(gstrDlgParam2, "2010/06/20");
        sim::typeText(d.txtFromDate, "2010/05/15");
        // The backspace leaves the end field blank, as the caption afterwards shows. A blank end
        // means the period has no end.
        sim::typeText(d.txtToDate, "\b");
        sim::click(d.btnOK);
    });
    sim::click(f.btnPeriod);
    EXPECT_EQ(f.lblPeriod.Caption(), "H22/05/15　～　");
    // Games 2 and 3 are dated from 2010/05/15 on, so the start date is inclusive.
    EXPECT_EQ(listed(), games({2, 3}));

    desk.modal.add<frmPeriod>([](frmPeriod& d) {
        sim::typeText(d.txtFromDate, "\b");
        sim::typeText(d.txtToDate, "2010/05/15");
        sim::click(d.btnOK);
    });
    sim::click(f.btnPeriod);
    EXPECT_EQ(f.lblPeriod.Caption(), "　～　H22/05/15");
    // Games 1 and 2 are dated up to 2010/05/15, so the end date is inclusive too.
    EXPECT_EQ(listed(), games({1, 2}));

    // Cancel keeps the period; a new season resets it.
    desk.modal.add<frmPeriod>([](frmPeriod& d) { sim::click(d.btnCancel); });
    sim::click(f.btnPeriod);
    EXPECT_EQ(listed(), games({1, 2}));
    // Picking the same season again still resets the period to the dates of that season's games.
    pick(f.cobSeason, 1);
    EXPECT_EQ(f.lblPeriod.Caption(), "H22/04/10　～　H22/06/20");
}

TEST_F(MainWindowTest, AnEmptyDataFolderListsNothingAndOffersOnlyANewGame) {
    // The fixture's six game files are removed, which leaves a data folder with no games.
    for (int n = 1; n <= 6; ++n) files::removeFile(data.gamePath(n));
    open();
    EXPECT_EQ(entries(f.cobHoleRound), std::vector<std::string>{"すべて"});
    EXPECT_EQ(entries(f.cobCource), std::vector<std::string>{"すべて"});
    EXPECT_EQ(headers(), kAllColumns);
    // Only the header row remains, and every column stays shown.
    EXPECT_EQ(grid().gfRowCount(), 1);
    EXPECT_EQ(f.lblGameListCount.Caption(), "0 ｹﾞｰﾑ");
    EXPECT_EQ(f.lblPeriod.Caption(), "");
    EXPECT_TRUE(f.btnNewGame.Enabled());
    // Any action on an existing game, and the season print, needs a listed game.
    for (auto* b : {&f.btnOpenGame, &f.btnGamePrint, &f.btnDeleteGame, &f.btnSeasonPrint}) EXPECT_FALSE(b->Enabled());
}

TEST_F(MainWindowTest, PlayersWithoutANameAreSkippedAndDeletedOnesOfferNoNewGame) {
    // Player 1 has an empty name and is skipped. Player 3's name has blanks on both sides, which
    // are trimmed.
    data.writePlayers({{1, "", "", 1, 0, "", ""},
                       {2, "鈴木花子", "1952/03/08", 2, 1, "すずき", "", 2},
                       {3, "  佐藤  ", "", 1, 0, "さとう", "", 2}});
    // Group 2 has an empty name and is skipped as well, so group 3 moves to index 1.
    data.writeGroups({{1, "札幌", ""}, {2, "", "x"}, {3, "旭川", "旭", 2}});
    open();
    ASSERT_EQ(gtypPlayers.size(), 2u);
    EXPECT_EQ(gtypPlayers[0].ID, 2);
    EXPECT_EQ(gtypPlayers[1].Name, "佐藤");
    EXPECT_EQ(gtypPlayers[1].State, 2);
    ASSERT_EQ(gtypBelongs.size(), 2u);
    EXPECT_EQ(gtypBelongs[1].ID, 3);
    EXPECT_EQ(gtypBelongs[1].ShortName, "旭");
    // Only the remaining players are loaded, and with these players New Game stays disabled.
    EXPECT_FALSE(f.btnNewGame.Enabled());
}

TEST_F(MainWindowTest, TheRememberedGameIsSelectedAndScrolledNearTheBottom) {
    // Thirty games of one series fill more rows than the visible area holds, so scrolling is
    // needed.
    for (int n = 1; n <= 30; ++n)
        writeGame(n, "2010/01/" + std::string(n < 10 ? "0" : "") + std::to_string(n), "第" + std::to_string(n) + "戦",
                  1, 1, 9, 4);
    data.writeManager("30");
    setSetting("SelectedSeason", "1");
    // The blanks around the stored file name are ignored when the game is matched.
    setSetting("SelectedGame", " " + fileName(30) + " ");
    open();
    EXPECT_EQ(f.lblGameListCount.Caption(), "30 ｹﾞｰﾑ");
    EXPECT_EQ(selectedRow(), 30);
    // Fourteen rows fit on screen. 30 - 14 + 3 = 19 puts the chosen row three rows above the
    // bottom edge.
    EXPECT_EQ(grid().gfGetTopIndexOfRowsY(), 19); // 14 rows fit: 30 - 14 + 3
    EXPECT_TRUE(f.btnOpenGame.Enabled());

    setSetting("SelectedGame", fileName(5));
    // Picking the season again rebuilds the list and reads the new setting, which selects game 5.
    pick(f.cobSeason, 1);
    EXPECT_EQ(selectedRow(), 5);
    EXPECT_EQ(grid().gfGetTopIndexOfRowsY(), 1); // the first game row: no scrolling
}

TEST_F(MainWindowTest, ClicksRememberTheGameAndTicksDriveTheSeasonButton) {
    open();
    EXPECT_FALSE(f.btnOpenGame.Enabled());
    clickRow(3);
    // Row 3 lists fixture game 2, because rows are in date order.
    EXPECT_EQ(setting("SelectedGame"), fileName(2));
    for (auto* b : {&f.btnOpenGame, &f.btnGamePrint, &f.btnDeleteGame}) EXPECT_TRUE(b->Enabled());

    sim::click(f.btnSyukeiClear);
    EXPECT_FALSE(f.btnSeasonPrint.Enabled());
    // Clearing unticks every row, and the season print then has nothing to tally.
    for (int32_t r = 1; r <= 6; ++r) EXPECT_EQ(tick(r), 0);
    clickTick(4);
    // A click on a tick toggles it between 0 and 2. The season print is enabled while at least one
    // row is ticked.
    EXPECT_EQ(tick(4), 2);
    EXPECT_TRUE(f.btnSeasonPrint.Enabled());
    clickTick(4);
    EXPECT_FALSE(f.btnSeasonPrint.Enabled());
    sim::click(f.btnSyukeiCheckedAll);
    for (int32_t r = 1; r <= 6; ++r) EXPECT_EQ(tick(r), 2);
    EXPECT_TRUE(f.btnSeasonPrint.Enabled());
}

TEST_F(MainWindowTest, TheStoredPositionIsHeldOnTheScreenAndSavedOnUnload) {
    const double screenW = forms::Screen::Width(), screenH = forms::Screen::Height();
    const struct {
        const char* top;
        const char* left;
        // A case whose wanted value is below zero expects the window's far edge on the screen's
        // edge: the screen size minus the window size.
        double wantTop, wantLeft; // < 0: the window's full size off the screen's far edge
    } cases
        [] =
            {
                {"-4800", "300", 0, 300},
                {"", "300", 0, 0},
                {"600", " -20 ", 600, 0},
                {"600", "", 600, 0},
                {"999999", "99999abc", -1, -1},
                {"1e999", "-1e999", -1, 0}, // beyond any number: held on the screen all the same
            };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.top) + "/" + c.left);
        setSetting("Main_Top", c.top, "WindowSize");
        setSetting("Main_Left", c.left, "WindowSize");
        frmMain w;
        w.Show();
        EXPECT_EQ(w.Top(), c.wantTop < 0 ? screenH - w.Height() : c.wantTop);
        EXPECT_EQ(w.Left(), c.wantLeft < 0 ? screenW - w.Width() : c.wantLeft);
        // The first argument is the left and the second the top, as the saved settings show.
        w.Move(450, 1230);
        // Closing through the close box saves the position, just as Exit does in the menu test.
        sim::closeBox(w);
        EXPECT_EQ(setting("Main_Top", "WindowSize"), "1230");
        EXPECT_EQ(setting("Main_Left", "WindowSize"), "450");
    }
}

TEST_F(MainWindowTest, OpeningReadsEachFileOnceHoweverManyOfItsValuesItUses) {
    setSetting("SelectedSeason", "1");
    // The count is reset for each file in turn, and a fresh window is opened each time, so each
    // file's reads are counted separately.
    for (const std::string& file : {gstrIniFile, gstrSeriesFile, gstrCourceFile, gstrGroupFile, gstrPlayerFile}) {
        files::probe::countReads(file);
        frmMain w;
        w.Show();
        EXPECT_EQ(files::probe::reads(), 1) << file;
        w.Unload();
    }
    files::probe::countReads("\n");
}
