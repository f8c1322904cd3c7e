/*
 * Tests the two season windows listing one player's games: the game information table and the
 * per-course game score table. The fixture copies the season game header into gtypPersonalGame
 * with 4 courses. Each test appends rows with row(id, game, course scores, handicap) and loads a
 * page. It then compares label captions, alignments and rule positions, and for long lists the
 * page count and the page break.
 */
#include <gtest/gtest.h>

#include "seasonRowsFixture.h"

#include "reports/season/frmPfSeasonPersonalGameInfo.h"
#include "reports/season/frmPfSeasonPersonalGameScore.h"

using namespace seasonreport;

namespace {

// Player 101's games as the season window copies them.
class PersonalGamesReport : public SeasonReport {
protected:
    PersonalGamesReport() {
        gtypPersonalGame = gtypSeasonGame;
        // Sets the number of course columns in the score window: C1 to C4, 1320 twips each.
        gtypPersonalGame.Round = 4;
    }
};

TEST_F(PersonalGamesReport, GameInformationListsEachGamesShapeTitleCourseAndSeries) {
    // The blanks around the course name are trimmed on the page.
    data.writeCources({{1, " 青空コース "}});
    data.writeSeries({{1, "秋季リーグ", 2}}); // deleted from the registry after the game
    typGameInfo& spring = addGame("2009/03/01", 9, 4, 0, "ABCD");
    spring.CourceID = 1;
    spring.SeriesID = 1;
    spring.Tittle = "春の大会";
    // Game 1's unknown series shows an empty cell, unlike the "-" of the second row.
    gtypGames[1].SeriesID = 7; // a series whose section is missing
    gtypSeasonGameRows.append(row(101, 3, {30}));
    gtypSeasonGameRows.append(row(101, 2, {30}));
    gtypSeasonGameRows.append(row(101, 1, {30}));
    frmPfSeasonPersonalGameInfo frm;
    loadPage(frm, 1);
    EXPECT_EQ(frm.lblScorePage.Caption(), "個別ゲーム情報表（1/1）");
    EXPECT_EQ(frm.lblScoreTittle.Caption(), gstrPrintTitle2 + " ： 【青木一郎】");
    EXPECT_EQ(frm.lblEntryNum.Caption(), "参加 3回");
    EXPECT_EQ(captions(frm.lblNo), (Strings{"1", "2", "3"}));
    EXPECT_EQ(captions(frm.lblDate), (Strings{"平成21年03月01日(日)", "平成20年12月26日(金)", "平成5年05月05日(水)"}));
    // Holes times courses over the shape: 9 × 4 = 36 gives "36H" above "(9x4)"; the two-line cell
    // is 375 high.
    EXPECT_EQ(captions(frm.lblHandR), (Strings{"36H\r\n(9x4)", "27H\r\n(9x3)", "27H\r\n(9x3)"}));
    EXPECT_EQ(frm.lblHandR[1].Height(), 375);
    EXPECT_EQ(captions(frm.lblGameTittle), (Strings{"春の大会", "大会2008/12/26", "大会1993/05/05"}));
    EXPECT_EQ(captions(frm.lblCource), (Strings{"青空コース", "-", "-"}));
    // A real course name is left-justified and a "-" is centred.
    EXPECT_EQ(frm.lblCource[1].Alignment(), forms::vbLeftJustify);
    EXPECT_EQ(frm.lblCource[2].Alignment(), forms::vbCenter);
    EXPECT_EQ(captions(frm.lblSeries), (Strings{"秋季リーグ", "-", ""}));
    EXPECT_EQ(frm.lblSeries[3].Alignment(), forms::vbLeftJustify);
    // Rows of 540: the third ends at 1200 + 3 x 540.
    EXPECT_EQ(ys(frm.linHosoYoko), (std::vector<double>{1740, 2280}));
    // Rows of 540 from 1200: 1200 + 3 × 540 = 2820.
    EXPECT_EQ(frm.linTate[6].Y2(), 2820);
    // The game header left behind is that of the last row shown.
    EXPECT_EQ(gtypGame.Date, "1993/05/05");
    frm.Unload();
}

TEST_F(PersonalGamesReport, TwentyFiveGamesFillAPageAndTheTwentySixthOpensTheNext) {
    for (int i = 0; i < 26; ++i) gtypSeasonGameRows.append(row(102, 0, {30}));
    frmPfSeasonPersonalGameInfo frm;
    EXPECT_EQ(countPages(frm), 2);
    loadPage(frm, 1, 2);
    // 1200 + 25 × 540 = 14700, so a 26th row would pass the limit and goes to page 2.
    EXPECT_EQ(frm.linTate[0].Y2(), 14700); // the 25th row ends exactly at the limit
    frm.Unload();
    loadPage(frm, 2, 2);
    EXPECT_EQ(frm.lblScorePage.Caption(), "個別ゲーム情報表（2/2）");
    EXPECT_EQ(frm.lblScoreTittle.Caption(), gstrPrintTitle2 + " ： 【馬場花子】");
    EXPECT_EQ(captions(frm.lblNo), (Strings{"26"}));
    frm.Unload();

    int16_t pages = 0; // the preparation counts the same window it previews
    PreviewWindowScope preview([&](forms::Form*) { pages = gintPrintPageCount; });
    // Returns false on success, after the preview has read the page count.
    EXPECT_FALSE(gfPrintSeasonPersonalGameInfo(0, nullptr));
    EXPECT_EQ(pages, 2);
}

TEST_F(PersonalGamesReport, GameScoresShowEachCourseOrASlashWhereTheGameHasNone) {
    addGame("2009/03/01", 9, 4, 1, "ABCD");
    // A handicap of -25 shows as -2.5, and 100 strokes give 97.5; handicaps are kept in tenths.
    gtypSeasonGameRows.append(row(101, 3, {25, 25, 25, 25}, -25)); // 4 courses, per-course handicap
    // A 0 course shows "-". The game has 3 courses, so the fourth column shows "／". No handicap
    // leaves the cell empty and the total is 67.
    gtypSeasonGameRows.append(row(101, 0, {33, 0, 34}));           // 3 courses, one not completed
    gtypSeasonGameRows.append(row(101, 1, {33, 33, 34}, 5));
    frmPfSeasonPersonalGameScore frm;
    loadPage(frm, 1);
    EXPECT_EQ(frm.lblScorePage.Caption(), "個別ゲーム一覧表（1/1）");
    EXPECT_EQ(frm.lblScoreTittle.Caption(), gstrPrintTitle2 + " ： 【青木一郎】");
    EXPECT_EQ(frm.lblEntryNum.Caption(), "参加 3回");
    EXPECT_EQ(captions(frm.lblRoundNo), (Strings{"C1", "C2", "C3", "C4"}));
    // 3420 + 3 × 1320 = 7380.
    EXPECT_EQ(frm.lblRoundNo[4].Left(), 3420 + 3 * 1320);
    EXPECT_EQ(frm.lblRoundNo[4].Width(), 1320);
    EXPECT_EQ(captions(frm.lblRound), (Strings{"25", "25", "25", "25", "33", "-", "34", "／", "33", "33", "34", "／"}));
    EXPECT_EQ(captions(frm.lblHandR), (Strings{"36H", "27H", "27H"}));
    EXPECT_EQ(captions(frm.lblDate), (Strings{"平成21年03月01日(日)", "平成21年10月12日(月)", "平成5年05月05日(水)"}));
    EXPECT_EQ(captions(frm.lblJituDa), (Strings{"100", "67", "100"}));
    EXPECT_EQ(captions(frm.lblHits), (Strings{"-2.5", "", "0.5"}));
    EXPECT_EQ(captions(frm.lblGoukei), (Strings{"97.5", "67", "100.5"}));
    EXPECT_EQ(frm.linRoundTate.UBound(), 3);
    // Score rows are 360 high, so three rows end at 2280.
    EXPECT_EQ(frm.linRoundTate[3].Y2(), 1200 + 3 * 360);
    frm.Unload();
}

TEST_F(PersonalGamesReport, GameScoresSizeTheirCoursesAndRunOntoANewPage) {
    for (int i = 0; i < 38; ++i) gtypSeasonGameRows.append(row(101, 0, {30, 30, 30}));
    // Ten courses share the width of four: 4 × 1320 / 10 = 528 per column, with 9 rules between
    // the 10 columns.
    gtypPersonalGame.Round = 10;
    frmPfSeasonPersonalGameScore frm;
    EXPECT_EQ(countPages(frm), 2);
    loadPage(frm, 2, 2);
    EXPECT_EQ(captions(frm.lblNo), (Strings{"38"}));
    EXPECT_EQ(frm.lblRoundNo[10].Width(), 528);
    EXPECT_EQ(frm.linRoundTate.UBound(), 9);
    EXPECT_EQ(frm.lblRound[10].Caption(), "／");
    frm.Unload();

    // With no courses the column width divides by zero, and pfDataSet reports it in the desktop's
    // message box.
    gtypPersonalGame.Round = 0;
    loadPage(frm, 1);
    EXPECT_EQ(desk.messages()[0].prompt, "frmPfSeasonPersonalGameScore::pfDataSet(): 0 で除算しました。");
    frm.Unload();
}

} // namespace
