/*
 * Checks gsCalBestCourse, which fills gtypBestCourseRows with one row per player holding that
 * player's best course from gtypScores, in ranked order. Each test sets up a game through the
 * RankGame fixture's newGame and addPlayer, runs the calculation and reads the rows back, with the
 * helpers collecting player numbers, ranks or hole texts in row order. The cases fix the choice
 * and tie rules: the earliest of equal courses wins, a complete course beats incomplete ones,
 * players with no complete course share the last rank, and equal totals share a rank unless
 * JudgeBirthday orders them by birthday.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bestCourse.h"
#include "rankFixture.h"

namespace {

using BestCourse = RankGame;

std::vector<int32_t> bestIDs() {
    std::vector<int32_t> ids;
    for (const typBestCourseRow& r : gtypBestCourseRows) ids.push_back(r.IDNo);
    return ids;
}

// A row's hole texts, to compare with a score row's.
std::vector<std::string> holeTexts(const FixedArray<RowText, 18>& holes) {
    return std::vector<std::string>(holes.begin(), holes.end());
}

std::vector<int32_t> bestRanks() {
    std::vector<int32_t> out;
    for (const typBestCourseRow& r : gtypBestCourseRows) out.push_back(r.Rank);
    return out;
}

// A stale row left in gtypBestCourseRows is cleared even when there are no score rows to rank.
TEST_F(BestCourse, NoScoreRowsLeaveNoRows) {
    newGame(9, 3);
    gtypBestCourseRows.append();
    gsCalBestCourse();
    EXPECT_EQ(glngBestCourseRowsMax(), -1);
}

TEST_F(BestCourse, TheEarliestOfEquallyGoodCoursesIsChosen) {
    newGame(9, 3);
    addPlayer(1, {48, 45, 45});
    gtypScores.item(1).Holes[12] = "7"; // past Hole, still copied with the course
    gsCalBestCourse();
    ASSERT_EQ(glngBestCourseRowsMax(), 0);
    const typBestCourseRow& r = gtypBestCourseRows.item(0);
    // Courses 2 and 3 both take 45 strokes; course 2, the earlier, is chosen, and its Total is ten
    // times the strokes.
    EXPECT_EQ(r.RoundNo, 2);
    EXPECT_EQ(r.Strokes, 45);
    EXPECT_EQ(r.Total, 450);
    EXPECT_EQ(r.Handicap, 0);
    EXPECT_EQ(r.Rank, 1);
    EXPECT_EQ(r.SortKey, "0991000450");
    // All 18 hole texts of the chosen score row are copied, not only the nine the game plays.
    EXPECT_EQ(holeTexts(r.Holes), holeTexts(gtypScores.item(1).Holes));
    EXPECT_EQ(r.Holes[12], "7");
}

TEST_F(BestCourse, ACompleteCourseBeatsEarlierIncompleteOnes) {
    newGame(9, 3);
    addPlayer(1, {0, 0, 60});
    addPlayer(2, {0, 0, 0});
    addPlayer(3, {0, 0, 0});
    addPlayer(4, {50, 0, 0});
    gtypScores.item(3).Holes[0] = "5"; // player 2's first course is partly entered
    // Player 4 (50) ranks above player 1, whose only complete course is the third (60); players 2
    // and 3 have none and share rank 3.
    gsCalBestCourse();
    EXPECT_EQ(gtypBestCourseRows.item(0).IDNo, 4);
    EXPECT_EQ(gtypBestCourseRows.item(1).IDNo, 1);
    EXPECT_EQ(gtypBestCourseRows.item(1).RoundNo, 3);
    EXPECT_EQ(bestRanks(), (std::vector<int32_t>{1, 2, 3, 3}));
    for (int32_t k : {2, 3}) {
        const typBestCourseRow& none = gtypBestCourseRows.item(k);
        EXPECT_EQ(none.RoundNo, 1);
        // A player without a complete course keeps no hole text at all, not even player 2's partly
        // entered "5".
        EXPECT_EQ(holeTexts(none.Holes), std::vector<std::string>(18));
        EXPECT_EQ(none.Strokes, 0);
        EXPECT_EQ(none.Total, 0);
        EXPECT_EQ(none.SortKey, "1001000000");
    }
}

// Course 2 takes 40 strokes and the others 42, so course 2 is always best; Total is ten times the
// strokes plus the handicap shown. Kind 2 divides the handicap over the courses with halves going
// to the even number, kind 1 uses it whole, and kind 0 ignores it.
TEST_F(BestCourse, HandicapShareOfOneCourse) {
    struct Case {
        int16_t kind, round;
        int32_t handicap, shown, total;
    } cases[] = {
        {2, 3, 40, 13, 413}, // 13.33
        {2, 2, 15, 8, 408},  // 7.5 to even
        {2, 2, 5, 2, 402},   // 2.5 to even
        {2, 2, -15, -8, 392}, {1, 2, -15, -15, 385}, {0, 2, 15, 0, 400},
    };
    for (const auto& c : cases) {
        // Each case starts from reset globals so no row of the previous case is left behind.
        resetSharedGlobals();
        newGame(9, c.round);
        gtypGame.HandiCapKind = c.kind;
        std::vector<int> strokes(static_cast<std::size_t>(c.round), 42);
        strokes[1] = 40;
        addPlayer(1, strokes, "", c.handicap);
        gsCalBestCourse();
        const typBestCourseRow& r = gtypBestCourseRows.item(0);
        EXPECT_EQ(r.RoundNo, 2);
        EXPECT_EQ(r.Handicap, c.shown) << c.kind << " " << c.handicap;
        EXPECT_EQ(r.Total, c.total) << c.kind << " " << c.handicap;
        EXPECT_EQ(r.Strokes, 40);
    }
}

// Under kind 1 each course's own Handicap counts, so course 2's -30 turns 47 strokes into 440,
// below course 1's 450.
TEST_F(BestCourse, PerCourseHandicapCanOutweighStrokes) {
    newGame(9, 2);
    gtypGame.HandiCapKind = 1;
    addPlayer(1, {45, 47});
    gtypScores.item(1).Handicap = -30; // 470 - 30 = 440 beats 450
    gsCalBestCourse();
    EXPECT_EQ(gtypBestCourseRows.item(0).RoundNo, 2);
    EXPECT_EQ(gtypBestCourseRows.item(0).Total, 440);
    EXPECT_EQ(gtypBestCourseRows.item(0).Handicap, -30);
}

TEST_F(BestCourse, EqualCoursesShareARankUnlessTheBirthdayRuleSeparatesThem) {
    newGame(9, 2);
    registerPlayer(1, "");
    registerPlayer(2, "1970/01/01");
    registerPlayer(3, "1950/01/01");
    addPlayer(1, {44, 50});
    addPlayer(2, {50, 44});
    addPlayer(3, {44, 0});
    addPlayer(4, {43, 43});
    gsCalBestCourse();
    // Players 1, 2 and 3 each have a best course of 44 (440) and share rank 2 behind player 4's
    // 43.
    EXPECT_EQ(bestRanks(), (std::vector<int32_t>{1, 2, 2, 2}));

    // With JudgeBirthday set, the older birthday ranks first and the player without one ranks
    // last; the birthday is appended to the key, and a missing one appends "9999/99/99", which
    // sorts after every date.
    gtypGame.JudgeBirthday = 1;
    gsCalBestCourse();
    EXPECT_EQ(bestIDs(), (std::vector<int32_t>{4, 3, 2, 1}));
    EXPECT_EQ(bestRanks(), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(gtypBestCourseRows.item(1).SortKey, "09910004401950/01/01");
    EXPECT_EQ(gtypBestCourseRows.item(3).SortKey, "09910004409999/99/99");
}

} // namespace
