/*
 * Checks the season best-course page that frmPfSeasonRoundRanking lays out from
 * gtypSeasonGameRows. Each row carries its own game's date and handicap, plus its course's name
 * and hole cells, while the hole columns and rules follow gtypSeasonGame. courseRow builds the
 * rows on the SeasonReport fixture, loadPage lays out a page, and the tests read captions and
 * positions back, calling frm.Unload() before each new load. A course number outside the game and
 * a zero hole count both end on the error message path.
 */
#include <gtest/gtest.h>

#include "seasonRowsFixture.h"

#include "reports/season/frmPfSeasonRoundRanking.h"

using namespace seasonreport;

namespace {

class BestCoursesReport : public SeasonReport {
protected:
    // A player's best course: course `course` of game `game`, its holes, the
    // handicap that went into its total, and the rank.
    static typSeasonScore courseRow(int32_t id, int32_t game, int32_t course, std::initializer_list<int32_t> holes,
                                    int32_t handicap, int32_t rank) {
        // row() gets no course scores, so only the hole loop fills Strokes. Games is reused to
        // hold the course number, and Total is strokes in tenths plus the handicap: 27 strokes and
        // a handicap of 5 give 275.
        typSeasonScore r = row(id, game, {}, handicap, rank);
        r.Games = course;
        std::size_t h = 0;
        for (int32_t s : holes) {
            r.HoleScore[h++] = s;
            r.Strokes += s;
        }
        r.HolesDone = static_cast<int32_t>(h);
        r.Total = r.Strokes * 10 + handicap;
        return r;
    }
    frmPfSeasonRoundRanking frm;
};

TEST_F(BestCoursesReport, EachBestCourseShowsItsOwnGamesDateCourseNameAndHandicap) {
    // The holes add up to 27, and a handicap of 5 tenths gives the cells 27, 0.5 and 27.5. The 1
    // on hole 2 prints as ①.
    gtypSeasonGameRows.append(courseRow(103, 1, 2, {3, 1, 4, 2, 5, 3, 2, 4, 3}, 5, 1));  // per course
    gtypSeasonGameRows.append(courseRow(101, 0, 3, {3, 3, 3, 3, 3, 3, 3, 3, 3}, 0, 2));  // no handicap
    // The holes add up to 30, and 20 tenths of handicap add 2, giving 32.
    gtypSeasonGameRows.append(courseRow(104, 2, 1, {4, 4, 4, 4, 3, 3, 3, 3, 2}, 20, 2)); // per game: 60 over 3
    gtypSeasonGame.JudgeBirthday = 1;
    loadPage(frm, 1);
    EXPECT_EQ(frm.lblScorePage.Caption(), "通算ベスト・コース（1/1）");
    EXPECT_EQ(frm.lblEntryNum.Caption(), "参加 3名");
    EXPECT_EQ(captions(frm.lblNo), (Strings{"1", "2", "2"}));
    EXPECT_EQ(captions(frm.lblName), (Strings{"千葉次郎", "青木一郎", "土井三郎"}));
    EXPECT_EQ(captions(frm.lblDate), (Strings{"H5/05/05", "H21/10/12", "H20/12/26"}));
    EXPECT_EQ(captions(frm.lblRound), (Strings{"E", "C", "G"}));
    const Strings holes = captions(frm.lblScore);
    EXPECT_EQ(Strings(holes.begin(), holes.begin() + 9), (Strings{"3", "①", "4", "2", "5", "3", "2", "4", "3"}));
    EXPECT_EQ(captions(frm.lblJituDa), (Strings{"27", "27", "30"}));
    EXPECT_EQ(captions(frm.lblHits), (Strings{"0.5", "", "2"}));
    EXPECT_EQ(captions(frm.lblGoukei), (Strings{"27.5", "27", "32"}));
    EXPECT_EQ(captions(frm.lblBirthday), (Strings{"38.288", "59.532", "61.570"}));
    EXPECT_EQ(captions(frm.lblAge), (Strings{"(38,M)", "(59,M)", "(61,M)"}));
    // No groups: a thick rule opens the page, thin ones part the rows.
    EXPECT_EQ(ys(frm.linFutoYoko), (std::vector<double>{1200, 2280}));
    EXPECT_EQ(ys(frm.linHosoYoko), (std::vector<double>{1560, 1920}));
    // The header of game 2, the last row's game, stays loaded after the page.
    EXPECT_EQ(gtypGame.Date, "2008/12/26");
    frm.Unload();
}

TEST_F(BestCoursesReport, HoleColumnsShareTheirBandEvenly) {
    gtypSeasonGameRows.append(courseRow(101, 0, 1, {3, 3}, 0, 1));
    const struct {
        int16_t holes;
        double width;
    } cases[] = {{9, 473}, {8, 532}, {12, 355}, {18, 237}};
    for (const auto& c : cases) {
        gtypSeasonGame.Hole = c.holes;
        loadPage(frm, 1);
        ASSERT_EQ(frm.lblHoleNo.UBound(), c.holes);
        EXPECT_EQ(frm.lblHoleNo[c.holes].Caption(), std::to_string(c.holes));
        EXPECT_EQ(frm.lblHoleNo[2].Left(), 4140 + c.width) << c.holes;
        EXPECT_EQ(frm.lblScore[c.holes].Left(), 4140 + (c.holes - 1) * c.width) << c.holes;
        EXPECT_EQ(frm.lblScore[c.holes].Width(), c.width) << c.holes;
        // The rules fall only between hole columns, so there is one fewer than the holes, and each
        // ends at 1560, the foot of the single 360-twip row below 1200.
        EXPECT_EQ(frm.linRoundTate.UBound(), c.holes - 1);
        EXPECT_EQ(frm.linRoundTate[c.holes - 1].Y2(), 1560);
        // Holes the course never had print "-".
        EXPECT_EQ(frm.lblScore[c.holes].Caption(), "-");
        frm.Unload();
    }
}

TEST_F(BestCoursesReport, ACourseNumberOutsideTheGameFailsOnTheWindowsPath) {
    // Course 11 lies outside the game's courses, so the set-up stops with the index-out-of-range
    // message instead of drawing.
    gtypSeasonGameRows.append(courseRow(101, 0, 11, {3}, 0, 1));
    loadPage(frm, 1);
    EXPECT_TRUE(frm.passFailed());
    EXPECT_EQ(desk.messages()[0].prompt, "frmPfSeasonRoundRanking::pfDataSet(): インデックスが有効範囲にありません。");
    frm.Unload();
    // Clearing the recorded boxes makes messages()[0] the message of the next load.
    desk.boxes.clear();
    gtypSeasonGameRows[0].Games = 1;
    // Course 1 is valid now, but with no holes the load stops on the divide-by-zero message.
    gtypSeasonGame.Hole = 0;
    loadPage(frm, 1);
    EXPECT_EQ(desk.messages()[0].prompt, "frmPfSeasonRoundRanking::pfDataSet(): 0 で除算しました。");
    frm.Unload();
}

} // namespace
