/*
 * These tests check how a game is narrowed to one category. They set the category's gender and age
 * bounds in gtypGame, register players with a date of birth and a gender, and append rank rows.
 * Then gsFilterCategory is called with the date that ages are reckoned on. The tests compare the
 * category title, the IDs that remain and their ranks after renumbering.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/rankOneGame.h"
#include "rankFixture.h"

namespace {

using Category = RankGame;

// Gender 0 and 3 both give the overall title, and -1 means an open bound. A zero low age is still
// shown as a bound. A high below the low, as in 70 and 60, shows only the low age.
TEST_F(Category, Titles) {
    struct Case {
        int16_t gender, low, high;
        std::string title;
    } cases[] = {
        {0, -1, -1, "総合"},
        {2, 70, -1, "部門別（女子：70歳～）"},
        {1, 60, 69, "部門別（男子：60歳～69歳）"},
        {1, 60, 60, "部門別（男子：60歳）"},
        {2, -1, -1, "部門別（女子）"},
        {0, -1, 59, "部門別（～59歳）"},
        {0, 60, -1, "部門別（60歳～）"},
        {0, 0, 9, "部門別（0歳～9歳）"},
        {1, 70, 60, "部門別（男子：70歳）"},
        {3, -1, -1, "総合"},
    };
    // The streamed gender and bounds name the case that failed.
    for (const auto& c : cases) {
        gtypGame.CategoryGender = c.gender;
        gtypGame.CategoryAgeLow = c.low;
        gtypGame.CategoryAgeHigh = c.high;
        EXPECT_EQ(gfGetCategoryTitle(), c.title) << c.gender << " " << c.low << " " << c.high;
    }
}

// Rows of ids 1..n with the given ranks; the players in `dropped` are women,
// the others men, and the category keeps the men.
TEST_F(Category, KeptRowsAreRenumberedAndStillShareRanks) {
    // For example, ranks 1,1,3,4 with player 2 dropped leave rows 1,3,4, renumbered 1,2,3. Ranks
    // 1,2,2,4,5 with player 1 dropped leave 2,2,4,5, renumbered 1,1,3,4, so a surviving tie stays
    // shared.
    struct Case {
        std::vector<int32_t> ranks;
        std::set<int32_t> dropped;
        std::vector<int32_t> renumbered;
    } cases[] = {
        {{1, 1, 3, 4}, {2}, {1, 2, 3}},
        {{1, 1, 3, 4}, {1}, {1, 2, 3}},
        {{1, 1, 3, 4}, {}, {1, 1, 3, 4}},
        {{1, 2, 2, 4, 5}, {1}, {1, 1, 3, 4}},
        {{1, 2, 2, 4, 5}, {2}, {1, 2, 3, 4}},
        {{1, 1, 1}, {1}, {1, 1}},
        {{1, 2}, {1, 2}, {}},
        {{}, {}, {}},
    };
    for (const auto& c : cases) {
        // Each case starts from reset globals, so rows and players from an earlier case are not
        // filtered again.
        resetSharedGlobals();
        newGame(9, 1);
        gtypGame.CategoryGender = 1;
        for (std::size_t i = 0; i < c.ranks.size(); ++i) {
            const auto id = static_cast<int32_t>(i + 1);
            // Gender 2 marks a dropped player, because the category kept below is gender 1.
            registerPlayer(id, "", c.dropped.count(id) ? 2 : 1);
            typRankRow& r = gtypRankRows.append();
            r.IDNo = id;
            r.Rank = c.ranks[i];
        }
        gsFilterCategory("2010/06/15");
        EXPECT_EQ(ranks(), c.renumbered);
        for (const typRankRow& r : gtypRankRows) EXPECT_EQ(c.dropped.count(r.IDNo), 0u);
    }
}

// Ages are reckoned on 2010/06/15. Someone born 1950/06/16 is still 59, and someone born
// 1950/06/15 turns 60 that day. Both bounds are inclusive, so only players 2 and 3 remain. The
// women without a date or with an invalid one are dropped, and so is the unregistered 7.
TEST_F(Category, AgeBoundsAreInclusiveAndNeedADateOfBirth) {
    newGame(9, 1);
    gtypGame.CategoryGender = 2;
    gtypGame.CategoryAgeLow = 60;
    gtypGame.CategoryAgeHigh = 69;
    registerPlayer(1, "1950/06/16", 2); // 59
    registerPlayer(2, "1950/06/15", 2); // 60
    registerPlayer(3, "1940/06/16", 2); // 69
    registerPlayer(4, "1940/06/15", 2); // 70
    registerPlayer(5, "", 2);
    registerPlayer(6, "1950/06/15", 1);   // a man of 60
    registerPlayer(8, "1955/13/01", 2);   // not a date
    for (int32_t id = 1; id <= 8; ++id) { // 7 is not registered
        typRankRow& r = gtypRankRows.append();
        r.IDNo = id;
        r.Rank = id;
    }
    gsFilterCategory("2010/06/15");
    // The kept rows' ranks 2 and 3 are renumbered 1 and 2.
    EXPECT_EQ(rankedIDs(), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(ranks(), (std::vector<int32_t>{1, 2}));

    // With an open high bound and no gender, player 4 (70) and man 6 (60) join 2 and 3. Players 1,
    // 5, 7 and 8 still fail the age test.
    gtypGame.CategoryGender = 0;
    gtypGame.CategoryAgeHigh = -1; // 60 and over, either gender
    // The first filter removed rows, so the rows are built afresh before filtering again.
    gtypRankRows.clear();
    for (int32_t id = 1; id <= 8; ++id) gtypRankRows.append().IDNo = id;
    gsFilterCategory("2010/06/15");
    EXPECT_EQ(rankedIDs(), (std::vector<int32_t>{2, 3, 4, 6}));
}

// With newGame's category settings nothing is dropped, not even IDs that were never registered,
// and the tied ranks stay as they are.
TEST_F(Category, WithoutACategoryNothingChanges) {
    newGame(9, 1);
    for (int32_t id : {5, 6}) {
        typRankRow& r = gtypRankRows.append();
        r.IDNo = id; // unregistered players stay too
        r.Rank = 1;
    }
    gsFilterCategory("2010/06/15");
    EXPECT_EQ(rankedIDs(), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(ranks(), (std::vector<int32_t>{1, 1}));
}

} // namespace
