#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/courseRules.h"
#include "core/players.h"
#include "core/rankKeys.h"
#include "core/rankOneGame.h"
#include "rankFixture.h"

namespace {

using RankKeys = RankGame;

// The order and ranks of sorting the keys' texts, which the rankings' order
// must be whatever form the keys are sorted in.
RankOrder textOrder(const std::vector<RankKey>& keys, bool byBirthday) {
    std::vector<std::string> texts;
    for (const RankKey& k : keys) texts.push_back(rankKeyText(k, byBirthday));
    RankOrder sorted;
    sorted.order = sortByKeys(texts);
    sorted.ranks = sharedRanks(sorted.order, texts);
    return sorted;
}

TEST_F(RankKeys, KeysSortAndTieAsTheirTextsDo) {
    // Players with dates, none, one a text that is no date, and one not
    // registered; few distinct numbers, so that ties are many and the tie
    // order is the quicksort's.
    registerPlayer(1, "1950/04/01");
    registerPlayer(2, "S25/4/1");
    registerPlayer(3, "");
    registerPlayer(4, "1950/02/30");
    registerPlayer(5, "1949/12/31");
    registerPlayer(6, "9999/12/31");
    registerPlayer(7, "1950/03/15");
    uint32_t seed = 7;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int32_t>((seed >> 16) % n);
    };
    std::vector<RankKey> usual;
    for (int i = 0; i < 400; ++i) usual.push_back({90 + next(11), 1000400 + 10 * next(4), 1 + next(8), next(5) != 0});
    usual.push_back({0, 0, 1, true});
    usual.push_back({999, 9999999, 2, true});
    // A total past its mask, or below zero, is sorted by the texts as they are.
    std::vector<RankKey> unusual = usual;
    unusual.push_back({99, 10000000, 3, true});
    unusual.push_back({99, -5, 5, true});
    unusual.push_back({1000, 1000400, 6, true});
    for (const auto& keys : {usual, unusual})
        for (bool byBirthday : {false, true}) {
            const RankOrder sorted = rankOrder(keys, byBirthday), expected = textOrder(keys, byBirthday);
            EXPECT_EQ(sorted.order, expected.order) << keys.size() << " " << byBirthday;
            EXPECT_EQ(sorted.ranks, expected.ranks) << keys.size() << " " << byBirthday;
        }
}

TEST_F(RankKeys, OneCourseIsBelowAnotherAsItsTextIs) {
    registerPlayer(1, "1950/04/01");
    const std::vector<RankKey> courses{{99, 1000450, 1, true},  {99, 1000440, 1, true}, {100, 1000000, 1, false},
                                       {99, 10000000, 1, true}, {99, 9999999, 1, true}, {99, -20, 1, true},
                                       {100, 999999, 1, false}};
    for (bool byBirthday : {false, true})
        for (const RankKey& a : courses)
            for (const RankKey& b : courses)
                EXPECT_EQ(rankKeyBelow(a, b, byBirthday), rankKeyText(a, byBirthday) < rankKeyText(b, byBirthday))
                    << a.first << " " << a.second << " / " << b.first << " " << b.second;
}

TEST_F(RankKeys, AnEditedDateOfBirthCountsAtTheNextRanking) {
    newGame(9, 1);
    gtypGame.JudgeBirthday = 1;
    registerPlayer(1, "1960/01/01");
    registerPlayer(2, "1950/01/01");
    addPlayer(1, {45});
    addPlayer(2, {45});
    gsCalPersonalRanking();
    EXPECT_EQ(rankedIDs(), (std::vector<int32_t>{2, 1}));

    gtypPlayers[0].Birthday = "1940/01/01"; // edited in place
    gsCalPersonalRanking();
    EXPECT_EQ(rankedIDs(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(birthdayKey(1, true), "1940/01/01");

    // The registry filled afresh: another player in the first place.
    gtypPlayers.clear();
    notePlayersChanged();
    registerPlayer(2, "1940/01/01");
    registerPlayer(1, "");
    gsCalPersonalRanking();
    EXPECT_EQ(rankedIDs(), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(birthdayKey(1, true), "9999/99/99");
}

} // namespace
