// The main window's game commands, with the dialogs and report windows they
// open scripted as a person would use them.
#include "frmMainFixture.h"

#include "core/resultRecords.h"
#include "main/frmCourceRegi.h"
#include "main/frmPlayers.h"
#include "main/frmSeriesRegi.h"
#include "platform/forms/Services.h"
#include "reports/game/frmSelectPrintScore.h"
#include "reports/season/frmPrintTotalGames.h"
#include "support/files/FileFaults.h"
#include "tally/frmCategory.h"
#include "tally/frmGameInfo.h"
#include "tally/frmNewScoreSetup.h"

#include <filesystem>
#include <sys/stat.h>

namespace sim = forms::sim;

namespace {

// Reads one key from the Management section of a stored game file, so the clean-up tests can check
// the series and course links written back to disk.
std::string gameValue(const std::string& path, const std::string& key) {
    return gfReadIniFile(path, "Management", key);
}

} // namespace

// ---- delete ----

TEST_F(MainWindowTest, DeleteKeepsTheOtherUntickedGamesAndSelectsTheRowBelow) {
    open();
    // With the fixture's games listed by date, rows 1 to 6 hold games 5, 1, 2, 3, 4 and 6. This
    // unticks game 1 and the next line unticks game 6, so the test can show that deleting game 2
    // keeps both boxes cleared.
    clickTick(2); // game 1 unticked
    clickTick(6); // game 6 unticked
    clickRow(3);  // game 2
    // The answer is queued before the click because the confirmation box is modal and takes the
    // next scripted answer when it opens. OK lets the delete go ahead.
    desk.boxes.answer(forms::vbOK);
    sim::click(f.btnDeleteGame);
    EXPECT_EQ(desk.lastMessage().prompt, "ゲーム：「2010/05/15：春季第2戦」\r\nを削除します。");
    EXPECT_EQ(desk.lastMessage().flags, forms::vbOKCancel);
    EXPECT_EQ(desk.lastMessage().title, "ゲーム削除確認");
    EXPECT_FALSE(files::fileExists(data.gamePath(2)));
    EXPECT_EQ(listed(), (std::vector<std::string>{fileName(5), fileName(1), fileName(3), fileName(4), fileName(6)}));
    // The row below the deleted one, game 3, becomes the selection and is remembered under Setup's
    // SelectedGame.
    EXPECT_EQ(setting("SelectedGame"), fileName(3));
    EXPECT_EQ(selectedRow(), rowOf(fileName(3)));
    // Expected boxes for the five remaining rows, games 5, 1, 3, 4 and 6: 2 where ticked, and 0
    // for the two games unticked before the delete.
    const std::vector<int32_t> ticks{2, 0, 2, 2, 0};
    for (int32_t r = 1; r <= 5; ++r) EXPECT_EQ(tick(r), ticks[static_cast<size_t>(r - 1)]) << r;
    // The pointer must be back to the default after the delete, not left busy.
    EXPECT_EQ(forms::Screen::MousePointer(), forms::vbDefault);

    // The last row: the row above is selected next.
    clickRow(5);
    // Row 5 is now game 6, the last row. Deleting it leaves four rows and moves the selection up
    // to row 4, game 4.
    desk.boxes.answer(forms::vbOK);
    sim::click(f.btnDeleteGame);
    EXPECT_EQ(setting("SelectedGame"), fileName(4));
    EXPECT_EQ(selectedRow(), 4);
}

// With series 3 picked only game 4 is listed. Writing a sentinel into SelectedGame shows that
// deleting the last row leaves the remembered game untouched, while only the header row remains
// and Delete is disabled.
TEST_F(MainWindowTest, DeletingTheOnlyRowKeepsTheRememberedGame) {
    open();
    pick(f.cobSeason, 3);
    clickRow(1);
    setSetting("SelectedGame", "kept");
    desk.boxes.answer(forms::vbOK);
    sim::click(f.btnDeleteGame);
    EXPECT_EQ(grid().gfRowCount(), 1);
    EXPECT_EQ(setting("SelectedGame"), "kept");
    EXPECT_FALSE(f.btnDeleteGame.Enabled());
}

// Row 2 is game 1. Row 4's box is cleared first so that each pass can check that a refused delete
// keeps the unticked box.
TEST_F(MainWindowTest, ADeleteThatIsCancelledOrFailsChangesNothing) {
    open();
    clickTick(4);
    clickRow(2);
    desk.boxes.answer(forms::vbCancel);
    sim::click(f.btnDeleteGame);
    EXPECT_TRUE(files::fileExists(data.gamePath(1)));

    // The delete fails, or the file is marked read-only.
    for (bool readOnly : {false, true}) {
        // Labels failures with the pass, since both passes make the same checks.
        SCOPED_TRACE(readOnly ? "read-only" : "failing");
        // Clears the recorded boxes so that lastMessage below is the error from this pass.
        desk.boxes.clear();
        if (readOnly) ::chmod(data.gamePath(1).c_str(), 0444);
        else files::fault::arm(files::fault::Kind::Remove);
        desk.boxes.answer(forms::vbOK);
        sim::click(f.btnDeleteGame);
        // The armed fault is cleared right after the click, before any check, so a failing
        // expectation cannot leave it armed for the next pass.
        files::fault::clear();
        EXPECT_TRUE(files::fileExists(data.gamePath(1)));
        EXPECT_EQ(desk.lastMessage().prompt, "ゲーム：「2010/04/10：春季第1戦」\r\nを削除できませんでした。");
        EXPECT_EQ(desk.lastMessage().title, "エラー");
        // Nothing moves: game 1 stays remembered and selected, all seven rows (the header plus six
        // games) stay, and row 4 stays unticked.
        EXPECT_EQ(setting("SelectedGame"), fileName(1));
        EXPECT_EQ(grid().gfRowCount(), 7);
        EXPECT_EQ(selectedRow(), 2);
        EXPECT_EQ(tick(4), 0);
        EXPECT_EQ(forms::Screen::MousePointer(), forms::vbDefault);
    }
    ::chmod(data.gamePath(1).c_str(), 0644);

    // A game whose file is already gone: nothing at all.
    files::removeFile(data.gamePath(1));
    // Counts the boxes shown so far. With game 1's file gone, the command must add no box, neither
    // a question nor an error, and must not drop the row.
    const size_t boxes = desk.messages().size();
    sim::click(f.btnDeleteGame);
    EXPECT_EQ(desk.messages().size(), boxes);
    EXPECT_EQ(grid().gfRowCount(), 7);
}

TEST_F(MainWindowTest, OpenDeleteAndPrintNeedASelectedGame) {
    open();
    // With nothing selected, each button is enabled by hand so that its click reaches the command,
    // which must answer with exactly one error box.
    for (forms::CommandButton* b : {&f.btnOpenGame, &f.btnDeleteGame, &f.btnGamePrint}) {
        desk.boxes.clear();
        b->setEnabled(true);
        sim::click(*b);
        ASSERT_EQ(desk.messages().size(), 1u) << b->Name();
        EXPECT_EQ(desk.lastMessage().prompt, "ゲームを選択してください。");
        EXPECT_EQ(desk.lastMessage().title, "エラー");
    }
    // No dialog was opened beyond the scripted ones, so none of the commands went on past the
    // error.
    EXPECT_TRUE(desk.modal.unscripted().empty());
}

// ---- new game ----

TEST_F(MainWindowTest, ANewGameWithoutASelectionIsPrefilledFromTheFilters) {
    open();
    // Each case sets the three filters by item data and gives the series, course, holes and
    // courses the new record must carry. Shape data reads as holes times 100 plus courses, so 1802
    // gives 18 x 2; -1 for all leaves 0 and the 9 x 4 default.
    const struct {
        int32_t season, shape, cource;
        int32_t seriesId, courceId;
        int16_t hole, round;
    } cases[] = {
        {-1, -1, -1, 0, 0, 9, 4},
        {1, 1802, 1, 1, 1, 18, 2},
        {3, 1203, 1, 3, 1, 12, 3},
        {0, 904, 0, 0, 0, 9, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.season);
        pick(f.cobSeason, c.season);
        pick(f.cobHoleRound, c.shape);
        pick(f.cobCource, c.cource);
        // Calls gsSetSelectRow on the row that is selected, so that the command runs with no
        // selected game.
        for (int32_t r = 1; r < grid().gfRowCount(); ++r)
            if (grid().gfGetRowSelected(r)) grid().gsSetSelectRow(r);
        // A stale title shows that the command starts from a cleared record rather than from the
        // previous game.
        gtypGame.Tittle = "old";
        int shown = 0;
        // The header dialog is cancelled through its close box. shown proves it opened exactly
        // once per case, owned by the main window and carrying the new-game caption.
        desk.modal.add<frmGameInfo>([&](frmGameInfo& d) {
            ++shown;
            EXPECT_EQ(d.Owner(), &f);
            EXPECT_EQ(d.Caption(), "ゲーム情報 - 新規登録");
            sim::closeBox(d);
        });
        sim::click(f.btnNewGame);
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(desk.modal.unscripted().empty());
        EXPECT_EQ(glngDlgIndex, 0);
        EXPECT_EQ(gtypGame.Date, "2010/10/10");
        EXPECT_EQ(gtypGame.Tittle, "");
        EXPECT_EQ(gtypGame.SeriesID, c.seriesId);
        EXPECT_EQ(gtypGame.CourceID, c.courceId);
        EXPECT_EQ(gtypGame.Hole, c.hole);
        EXPECT_EQ(gtypGame.Round, c.round);
        // Course letters default to A through J when no game is selected.
        EXPECT_EQ(gtypGame.RoundName[0], "A");
        EXPECT_EQ(gtypGame.RoundName[9], "J");
        EXPECT_EQ(gtypGame.CategoryAgeLow, -1);
        EXPECT_EQ(gtypGame.CategoryAgeHigh, -1);
        EXPECT_EQ(gtypGame.FileName, "");
    }
    // Cancelled: the main window stays and nothing is written.
    EXPECT_TRUE(f.Visible());
    EXPECT_FALSE(files::fileExists(data.gamePath(7)));
}

TEST_F(MainWindowTest, ANewGameFromASelectedGameKeepsItsShapeCourseAndLetters) {
    // Game 7 sets every option away from its default, so the checks below can tell what a new game
    // copies from the selected game and what it clears.
    testsupport::GameEntry g;
    g.date = "2010/09/01";
    g.title = "十二ホール戦";
    g.seriesId = 3;
    g.courceId = 2;
    g.hole = 12;
    g.round = 3;
    g.teamHowtoRank = 1;
    g.categoryGender = 2;
    g.categoryAgeLow = 60;
    g.categoryAgeHigh = 69;
    g.judgeDaSu = 1;
    g.judgeBirthday = 1;
    g.handiCapKind = 2;
    g.roundNames = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    data.writeGame(7, g);
    data.writeManager("7");
    open();
    clickRow(rowOf(fileName(7)));
    sim::click(f.btnNewGame);
    // Series, course, holes, courses and course names carry over. The date, title, top score
    // number and every ranking, category, judging and handicap option start fresh.
    EXPECT_EQ(gtypGame.SeriesID, 3);
    EXPECT_EQ(gtypGame.CourceID, 2);
    EXPECT_EQ(gtypGame.Hole, 12);
    EXPECT_EQ(gtypGame.Round, 3);
    EXPECT_EQ(gtypGame.RoundName[9], "10");
    EXPECT_EQ(gtypGame.Date, "2010/10/10");
    EXPECT_EQ(gtypGame.Tittle, "");
    EXPECT_EQ(gtypGame.MaxScoreNo, 0);
    for (int16_t v : {gtypGame.TeamHowtoRank, gtypGame.CategoryGender, gtypGame.JudgeDaSu, gtypGame.JudgeBirthday,
                      gtypGame.HandiCapKind})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(gtypGame.CategoryAgeLow, -1);
    EXPECT_EQ(gtypGame.CategoryAgeHigh, -1);
    EXPECT_EQ(gtypGame.FileName, "");
}

TEST_F(MainWindowTest, ASavedNewGameOfAnotherSeriesMovesTheFiltersToIt) {
    setSetting("SelectedSeason", "1");
    setSetting("SelectedHoleRound", "904");
    open();
    // Series 1 with 9 x 4 lists only games 1 and 2. Clicking row 1's box (game 1) lets the end of
    // the test show that the boxes are reset.
    ASSERT_EQ(listed(), (std::vector<std::string>{fileName(1), fileName(2)}));
    clickTick(1);
    desk.modal.add<frmGameInfo>([&](frmGameInfo& d) {
        // Entry 2 of the series box is series 3. The hole and course entries picked here come back
        // below as 12 holes by 3 courses.
        sim::chooseItem(d.cobSeries, 2); // 秋季リーグ
        sim::chooseItem(d.cobCource, 2);
        sim::chooseItem(d.cobHoleNum, 3);
        sim::chooseItem(d.cobRoundNum, 2);
        sim::typeText(d.txtTittle, "秋季第2戦");
        sim::click(d.btnSetCourceName[0]); // the stored games have no course names
        sim::click(d.btnOK);
    });
    desk.modal.add<frmNewScoreSetup>([&](frmNewScoreSetup& d) {
        EXPECT_EQ(d.Owner(), &f);
        // Puts the first member in the first lane and enters it, so exactly one entrant, player 1,
        // goes to the tally.
        sim::chooseItem(d.lstMember[0], 0);
        sim::click(d.btnEntry);
        sim::click(d.btnOK);
    });
    // A stale entrant shows that the entrant list is rebuilt from the setup dialog, not appended
    // to.
    gtypEntries.append({9, "x"});
    sim::click(f.btnNewGame);
    ASSERT_NE(f.tallyWindow(), nullptr);
    EXPECT_EQ(tally().Owner(), &f);
    EXPECT_EQ(gtypGame.SeriesID, 3);
    EXPECT_EQ(gtypGame.Hole, 12);
    EXPECT_EQ(gtypGame.Round, 3);
    ASSERT_EQ(gtypEntries.size(), 1u);
    EXPECT_EQ(gtypEntries[0].IDNo, 1);
    // The main window hides while the tally window is open.
    EXPECT_FALSE(f.Visible());

    // The tally window saves the game, then closes.
    writeGame(7, "2010/10/10", "秋季第2戦", 3, 2, 12, 3);
    data.writeManager("7");
    gtypGame.FileName = fileName(7);
    // gintGameSaved is set to 0 in each test that closes after a save, and not in the one that
    // closes without a save. The leftover score row shows that closing the tally empties the
    // scores.
    gintGameSaved = 0;
    gtypScores.append({});
    closeTally();
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(gtypScores.empty());
    // The season filter follows the saved game to series 3, which lists games 4 and 7, selects the
    // new game in row 2 and ticks every box again.
    EXPECT_EQ(chosen(f.cobSeason), 3);
    EXPECT_EQ(listed(), (std::vector<std::string>{fileName(4), fileName(7)}));
    EXPECT_EQ(setting("SelectedGame"), fileName(7));
    EXPECT_EQ(selectedRow(), 2);
    EXPECT_EQ(tick(1), 2);
    EXPECT_EQ(tick(2), 2);
}

TEST_F(MainWindowTest, ASavedGameOutsideTheShapeOrCourseFilterStillShows) {
    setSetting("SelectedSeason", "1");
    setSetting("SelectedHoleRound", "904");
    setSetting("SelectedCource", "1");
    open();
    // Series 1, 9 x 4 and course 1 together list only game 1.
    ASSERT_EQ(listed(), std::vector<std::string>{fileName(1)});
    clickTick(1);
    acceptNewGame();
    sim::click(f.btnNewGame);
    // Saved as 18 x 2 on course 2, dated after the period.
    writeGame(7, "2010/10/10", "春季最終戦", 1, 2, 18, 2);
    data.writeManager("7");
    // The tally's record is built from game 1's and changed to match what was written to game 7.
    gtypGame = gtypGames[0];
    gtypGame.Date = "2010/10/10";
    gtypGame.Hole = 18;
    gtypGame.Round = 2;
    gtypGame.CourceID = 2;
    gtypGame.FileName = fileName(7);
    gintGameSaved = 0;
    closeTally();
    // The season stays, but the shape and course filters fall back to all and the shape is saved
    // as -1, so the 18 x 2 game on course 2 is listed and selected.
    EXPECT_EQ(chosen(f.cobSeason), 1);
    EXPECT_EQ(chosen(f.cobHoleRound), -1);
    EXPECT_EQ(chosen(f.cobCource), -1);
    EXPECT_EQ(setting("SelectedHoleRound"), "-1");
    EXPECT_EQ(rowOf(fileName(7)), selectedRow());
    EXPECT_NE(selectedRow(), 0);
    // The filters changed, so every box is ticked again.
    EXPECT_EQ(tick(rowOf(fileName(1))), 2);
}

TEST_F(MainWindowTest, AfterASaveAnOpenedGameKeepsTheScrollAndANewGameIsScrolledTo) {
    for (int n = 1; n <= 30; ++n)
        writeGame(n, "2010/01/" + std::string(n < 10 ? "0" : "") + std::to_string(n), "第" + std::to_string(n) + "戦",
                  1, 1, 9, 4);
    data.writeManager("30");
    open();
    // Scrolls to top index 10 and redraws before row 12 is clicked. clickRow asserts that the row
    // has a view.
    grid().gsSetTopIndexOfRowsY(10);
    grid().gsUpdate();
    clickRow(12);
    sim::click(f.btnOpenGame);
    gintGameSaved = 0;
    closeTally();
    // Reopening and saving an existing game keeps both its selection and the scroll.
    EXPECT_EQ(selectedRow(), 12);
    EXPECT_EQ(grid().gfGetTopIndexOfRowsY(), 10);

    acceptNewGame();
    sim::click(f.btnNewGame);
    // Game 31, dated last, becomes the last row. After the save the list scrolls to it, leaving
    // the top index at 20.
    writeGame(31, "2010/01/31", "第31戦", 1, 1, 9, 4);
    data.writeManager("31");
    gtypGame.FileName = fileName(31);
    gintGameSaved = 0;
    closeTally();
    EXPECT_EQ(selectedRow(), 31);
    EXPECT_EQ(grid().gfGetTopIndexOfRowsY(), 20);
}

TEST_F(MainWindowTest, ClosingTheTallyWithoutASaveLeavesTheListAsItWas) {
    open();
    clickTick(3);
    clickRow(2);
    // Double-clicking the title cell of row 2 opens game 1 in the tally, as the Open button does.
    testsupport::dblClickCell(*grid().RowView(2), 1);
    ASSERT_NE(f.tallyWindow(), nullptr);
    EXPECT_EQ(gtypGame.FileName, fileName(1));
    EXPECT_FALSE(f.Visible());
    files::removeFile(data.gamePath(6)); // would vanish from a reload
    closeTally();
    EXPECT_TRUE(f.Visible());
    // Still seven rows although game 6's file is gone, so closing without a save does not reload
    // the list.
    EXPECT_EQ(grid().gfRowCount(), 7);
    EXPECT_EQ(tick(3), 0);
    EXPECT_EQ(selectedRow(), 2);
}

TEST_F(MainWindowTest, ReopeningASavedGameKeepsTheScrollAndTheUntickedBoxes) {
    open();
    clickTick(3);
    clickRow(2);
    sim::click(f.btnOpenGame);
    ASSERT_FALSE(f.Visible());
    gintGameSaved = 0;
    closeTally();
    // After a save the list is reloaded, yet row 3 keeps its cleared box and row 2 its selection.
    EXPECT_EQ(grid().gfRowCount(), 7);
    EXPECT_EQ(tick(3), 0);
    EXPECT_EQ(tick(2), 2);
    EXPECT_EQ(selectedRow(), 2);
}

TEST_F(MainWindowTest, AGameThatCannotBeReadWholeIsNeitherOpenedNorPrinted) {
    // Game 7 has 19 holes and game 8 has 11 courses, so both are refused for their shape. Games 1
    // and 2 are refused as unreadable.
    writeGame(7, "2010/09/01", "壊れた形", 1, 1, 19, 2);
    writeGame(8, "2010/09/02", "十一コース", 1, 1, 9, 11);
    data.writeManager("8");
    open();
    const struct {
        int32_t game;
        const char* reason;
    } cases[] = {
        {7, "ホール数またはコース数が正しくないため"},
        {8, "ホール数またはコース数が正しくないため"},
        {1, "ファイルを読み込めないため"},
        {2, "ファイルを読み込めないため"},
    };
    files::removeFile(data.gamePath(1));
    // Cut short before its second player: damaged, never opened as one player and an empty one.
    const std::string game2 = testsupport::readBytes(data.gamePath(2));
    // Keeps only the bytes before the second player's section header.
    testsupport::writeBytes(data.gamePath(2), game2.substr(0, game2.find("[Score2]")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        clickRow(rowOf(fileName(c.game)));
        // Relies on gtypGames holding game n at position n - 1. The message label is built from
        // that record's date and title.
        const typGameInfo& g = gtypGames[static_cast<size_t>(c.game - 1)];
        const std::string label = "ゲーム：「" + g.Date + "：" + g.Tittle + "」\r\n";
        sim::click(f.btnOpenGame);
        EXPECT_EQ(desk.lastMessage().prompt, label + c.reason + "開けません。");
        sim::click(f.btnGamePrint);
        EXPECT_EQ(desk.lastMessage().prompt, label + c.reason + "印刷できません。");
        EXPECT_EQ(f.tallyWindow(), nullptr);
    }
    EXPECT_TRUE(desk.modal.unscripted().empty());
    EXPECT_TRUE(f.Visible());
}

TEST_F(MainWindowTest, PrintHandsTheGameAndItsRowsToTheReportChooser) {
    open();
    clickRow(4); // game 3, 18 x 2
    // One leftover rank row before the click and another added inside the chooser show that the
    // rows are cleared both before the chooser opens and after it closes.
    gtypRankRows.append({});
    size_t rowsSeen = 0;
    desk.modal.add<frmSelectPrintScore>([&](frmSelectPrintScore& chooser) {
        EXPECT_EQ(gtypGame.FileName, fileName(3));
        EXPECT_TRUE(gtypRankRows.empty());
        // Game 3's 18 x 2 shape with its two players gives four score rows while the chooser is
        // open. The scores are emptied again once it closes.
        rowsSeen = gtypScores.size();
        gtypRankRows.append({});
        sim::click(chooser.btnCancel);
    });
    sim::click(f.btnGamePrint);
    EXPECT_EQ(desk.modal.pending(), 0u);
    EXPECT_TRUE(desk.modal.unscripted().empty());
    EXPECT_EQ(rowsSeen, 4u); // two players, two courses
    EXPECT_TRUE(gtypScores.empty());
    EXPECT_TRUE(gtypRankRows.empty());
}

TEST_F(MainWindowTest, PrintOpensTheGameReportChooserOfTheProgram) {
    open();
    clickRow(4); // game 3, 18 x 2
    bool opened = false;
    desk.modal.add<frmSelectPrintScore>([&](frmSelectPrintScore& chooser) {
        opened = true;
        EXPECT_EQ(chooser.Owner(), &f);
        EXPECT_EQ(gtypScores.size(), 4u);
        // The chooser's second title line shows game 3's date in era form, 2010/06/20 as
        // 平成22年6月20日(日), followed by its title.
        EXPECT_EQ(chooser.txtTittle2.Text(), "平成22年6月20日(日) 「春季第3戦」");
        sim::click(chooser.btnCancel);
    });
    sim::click(f.btnGamePrint);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(gtypScores.empty());
}

TEST_F(MainWindowTest, TheTallysPrintOpensTheChooserAndSeesItsCategory) {
    open();
    clickRow(4); // game 3, 18 x 2
    sim::click(f.btnOpenGame);
    // Opening game 3 makes the tally window, whose Print is used here instead of the main
    // window's.
    frmBrenmoor& t = tally();
    desk.modal.add<frmSelectPrintScore>([&](frmSelectPrintScore& chooser) {
        // The chooser opened from the tally belongs to the tally. Its category button opens the
        // category dialog scripted next, where the second gender option sets CategoryGender to 1
        // and gives the men's caption.
        EXPECT_EQ(chooser.Owner(), &t);
        sim::click(chooser.btnCategory);
        EXPECT_EQ(chooser.optScoreSelectPrint[2].Caption(), "部門別（男子）順位表");
        sim::click(chooser.btnCancel);
    });
    desk.modal.add<frmCategory>([](frmCategory& d) {
        sim::click(d.optGender[1]);
        sim::click(d.btnOK);
    });
    sim::click(t.btnPrint);
    EXPECT_EQ(desk.modal.pending(), 0u);
    EXPECT_EQ(gtypGame.CategoryGender, 1);
    EXPECT_NE(t.changed(), 0); // the game is to be saved with its category
    // closeTally answers No to the save question, because the category change marks the tally as
    // changed.
    closeTally();
}

// ---- season hand-over ----

TEST_F(MainWindowTest, SeasonHandOverOfAllSeriesAndMixedShapes) {
    // Adds a 12 x 4 game of series 3 on course 2, so the ticked games mix two hole counts.
    writeGame(7, "2010/08/01", "十二ホール四コース", 3, 2, 12, 4);
    data.writeManager("7");
    open();
    pick(f.cobSeason, -1);
    pick(f.cobHoleRound, -1);
    pick(f.cobCource, -1);
    // Only the 4-course games: 9 x 4 and 12 x 4.
    for (int32_t r = 1; r < grid().gfRowCount(); ++r)
        if (gtypGames[static_cast<size_t>(grid().gfGetRowItemData(r))].Round != 4) clickTick(r);
    // glngSeasonGames is copied while the window is open, because the command empties it
    // afterward.
    std::vector<int32_t> handed;
    gtypSeasonGame.RoundName[0] = "kept";
    desk.modal.add<frmPrintTotalGames>([&](frmPrintTotalGames& w) {
        handed.assign(glngSeasonGames.begin(), glngSeasonGames.end());
        sim::click(w.btnOK);
    });
    sim::click(f.btnSeasonPrint);
    // The handed list holds zero-based positions in gtypGames, in listed order. These are games 5,
    // 1, 2, 6 and 7, the 9 x 4 and 12 x 4 games dated 2010/03/01 to 2010/08/01.
    EXPECT_EQ(handed, (std::vector<int32_t>{4, 0, 1, 5, 6}));
    EXPECT_EQ(gstrGamesFormatMix, "10");
    // The season takes 12 holes and 4 courses here. Series and course stay -1 for all, and the
    // round names are left as they were.
    EXPECT_EQ(gtypSeasonGame.Hole, 12);
    EXPECT_EQ(gtypSeasonGame.Round, 4);
    EXPECT_EQ(gtypSeasonGame.SeriesID, -1);
    EXPECT_EQ(gtypSeasonGame.CourceID, -1);
    EXPECT_EQ(gtypSeasonGame.TeamHowtoRank, 1);
    EXPECT_EQ(gtypSeasonGame.CategoryAgeLow, -1);
    EXPECT_EQ(gtypSeasonGame.RoundName[0], "kept");
    // The period runs from the earliest ticked date to the latest, and its era form goes to
    // gstrDlgParam3. gstrDlgParam2 stays empty, with no single series or course picked.
    EXPECT_EQ(gstrSeasonPeriodStart, "2010/03/01");
    EXPECT_EQ(gstrSeasonPeriodEnd, "2010/08/01");
    EXPECT_EQ(gtypSeasonGame.Date, "2010/08/01");
    EXPECT_EQ(gstrDlgParam2, "");
    EXPECT_EQ(gstrDlgParam3, "平成22年3月1日(月)～平成22年8月1日(日)");
    EXPECT_TRUE(glngSeasonGames.empty());
    EXPECT_EQ(forms::Screen::MousePointer(), forms::vbDefault);
}

TEST_F(MainWindowTest, TheSeasonCommandOpensTheSeasonWindowOverTheMainWindow) {
    open();
    pick(f.cobSeason, 1);
    pick(f.cobHoleRound, 904);
    pick(f.cobCource, -1);
    bool shown = false;
    desk.modal.add<frmPrintTotalGames>([&](frmPrintTotalGames& w) {
        shown = true;
        EXPECT_EQ(w.Owner(), &f);
        // The season window belongs to the main window, and its first title line is the series
        // name with no course.
        EXPECT_EQ(w.txtTittle1.Text(), "* 春季リーグ * ");
        sim::click(w.btnOK);
    });
    sim::click(f.btnSeasonPrint);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(desk.modal.leftOpen().empty());
}

TEST_F(MainWindowTest, AGameTheSeasonTallyLeavesOutDoesNotShapeTheSeason) {
    // Game 7, of series 3 on course 1, has 25 holes by 3 courses, so only game 4 gives the season
    // its shape.
    writeGame(7, "2010/09/05", "壊れた形", 3, 1, 25, 3);
    data.writeManager("7");
    open();
    pick(f.cobSeason, 3);
    pick(f.cobHoleRound, -1);
    pick(f.cobCource, 1);
    desk.modal.add<frmPrintTotalGames>([](frmPrintTotalGames& w) { sim::click(w.btnOK); });
    sim::click(f.btnSeasonPrint);
    // Only the 12 x 3 game is tallied: 25 holes would overrun every season row.
    EXPECT_EQ(gtypSeasonGame.Hole, 12);
    EXPECT_EQ(gtypSeasonGame.Round, 3);
    EXPECT_EQ(gstrGamesFormatMix, "00");
    // The shape is 12 x 3 = 36 holes, while the period still ends at game 7's date, 2010/09/05.
    EXPECT_EQ(gstrDlgParam3, "36ﾎｰﾙ (12H x 3) ： 平成22年6月20日(日)～平成22年9月5日(日)");
}

TEST_F(MainWindowTest, SeasonHandOverOfOneSeriesCourseAndShape) {
    open();
    // Each case gives the filters and the two title lines expected. The first line is the series
    // and course names, the course alone when all series are picked, and nothing for no series and
    // no course. The second is total holes, shape and the ticked period.
    const struct {
        int32_t season, shape, cource;
        std::string first, second;
    } cases[] = {
        {1, 904, 1, "* 春季リーグ * 中央コース", "36ﾎｰﾙ (9H x 4) ： 平成22年4月10日(土)～平成22年4月10日(土)"},
        {1, 904, -1, "* 春季リーグ * ", "36ﾎｰﾙ (9H x 4) ： 平成22年4月10日(土)～平成22年5月15日(土)"},
        {-1, -1, 2, "河川敷コース", "36ﾎｰﾙ (9H x 4) ： 平成22年5月15日(土)～平成22年5月15日(土)"},
        {0, 904, 0, "", "36ﾎｰﾙ (9H x 4) ： 平成22年3月1日(月)～平成22年3月1日(月)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        pick(f.cobSeason, c.season);
        pick(f.cobHoleRound, c.shape);
        pick(f.cobCource, c.cource);
        desk.modal.add<frmPrintTotalGames>([](frmPrintTotalGames& w) { sim::click(w.btnOK); });
        sim::click(f.btnSeasonPrint);
        EXPECT_EQ(desk.modal.pending(), 0u);
        EXPECT_EQ(gtypSeasonGame.SeriesID, c.season);
        EXPECT_EQ(gtypSeasonGame.CourceID, c.cource);
        // Every case has a single shape, so the mix flag stays "00".
        EXPECT_EQ(gstrGamesFormatMix, "00");
        EXPECT_EQ(gstrDlgParam2, c.first);
        EXPECT_EQ(gstrDlgParam3, c.second);
    }
    // Nothing ticked: nothing shown, nothing said.
    sim::click(f.btnSyukeiClear);
    // After btnSyukeiClear clears every box, the button is enabled by hand. The command then opens
    // no window and shows no box.
    f.btnSeasonPrint.setEnabled(true);
    sim::click(f.btnSeasonPrint);
    EXPECT_TRUE(desk.modal.unscripted().empty());
}

// ---- registries and the clean-up of lost links ----

TEST_F(MainWindowTest, ClosingTheSeriesRegistryMovesGamesOfDeletedSeriesToNone) {
    open();
    std::string expected = testsupport::readBytes(data.gamePath(6));
    // The expected file is game 6's bytes with only SeriesID=2, ten characters, changed to
    // SeriesID=0, because series 2 is the deleted one.
    expected.replace(expected.find("SeriesID=2"), 10, "SeriesID=0");
    const std::string untouched = testsupport::readBytes(data.gamePath(1));
    desk.modal.add<frmSeriesRegi>([](frmSeriesRegi& r) { sim::click(r.btnClose); });
    sim::click(f.btnSeries);
    EXPECT_EQ(testsupport::readBytes(data.gamePath(6)), expected);
    // Game 1, linked to a live series, is left byte for byte as it was.
    EXPECT_EQ(testsupport::readBytes(data.gamePath(1)), untouched);
    // Picking no series (0) now lists game 6 beside game 5.
    pick(f.cobSeason, 0);
    EXPECT_EQ(listed(), (std::vector<std::string>{fileName(5), fileName(6)}));
}

TEST_F(MainWindowTest, CleanUpWithoutARegistryFileClearsEveryLinkButWritesOnlyExistingGames) {
    open();
    // Without the course registry file every course link is cleared. Game 2's file is removed
    // first to show that the clean-up creates no file for a missing game.
    files::removeFile(gstrCourceFile);
    files::removeFile(data.gamePath(2));
    desk.modal.add<frmCourceRegi>([](frmCourceRegi& r) { sim::click(r.btnClose); });
    sim::click(f.btnCource);
    for (int n : {1, 3, 4, 6}) EXPECT_EQ(gameValue(data.gamePath(n), "CourceID"), "0") << n;
    EXPECT_FALSE(files::fileExists(data.gamePath(2)));
    EXPECT_EQ(entries(f.cobCource), (std::vector<std::string>{"指定なし"}));
}

TEST_F(MainWindowTest, CleanUpLeavesLinksAloneWhenTheRegistryCannotBeRead) {
    open();
    files::removeFile(gstrSeriesFile);
    // A directory at the registry's path cannot be read as a file, so the series links of games 1
    // and 6 stay as they were.
    std::filesystem::create_directory(gstrSeriesFile); // there, but not a readable file
    desk.modal.add<frmSeriesRegi>([](frmSeriesRegi& r) { sim::click(r.btnClose); });
    sim::click(f.btnSeries);
    EXPECT_EQ(gameValue(data.gamePath(1), "SeriesID"), "1");
    EXPECT_EQ(gameValue(data.gamePath(6), "SeriesID"), "2");
}

TEST_F(MainWindowTest, APlayerAddedInTheRegistryEnablesNewGames) {
    // Replaces the fixture's two players with one, and with only that player New is disabled.
    data.writePlayers({{1, "山田太郎", "", 1, 0, "", "", 2}});
    open();
    EXPECT_FALSE(f.btnNewGame.Enabled());
    desk.modal.add<frmPlayers>([](frmPlayers& r) {
        // Adds a player while the registry is open, as a person would through it.
        gtypPlayers.append().Name = "鈴木花子";
        sim::click(r.btnClose);
    });
    // The untyped handler closes whichever form opens next, the one behind btnBelong, through its
    // close box.
    desk.modal.add(std::function<void(forms::Form&)>([](forms::Form& r) { sim::closeBox(r); }));
    sim::click(f.btnMember);
    EXPECT_TRUE(f.btnNewGame.Enabled());
    sim::click(f.btnBelong);
    EXPECT_TRUE(desk.modal.unscripted().empty());
}
