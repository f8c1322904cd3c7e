// The season entry list, team list and team ranking.
#include <string>
#include <vector>

#include "seasonFixture.h"

namespace {

// Fixture that renders the entry list and the team ranking as one short string per row, so whole
// orderings can be compared in a single expectation.
class SeasonTeams : public SeasonFixture {
protected:
    // The entry list: ID, games and number.
    std::vector<std::string> entries(int16_t byBelong, int16_t byCount) {
        // The entry list is computed from what gather(1) loads. EXPECT_EQ is used instead of
        // ASSERT so a failed calculation still returns whatever rows exist.
        gather(1);
        EXPECT_EQ(gsCalSeasonEntryList(byBelong, byCount), SeasonOutcome::Done);
        std::vector<std::string> out;
        // Each row becomes "ID nGames #Rank". The number after # is the row's position in the
        // chosen order, not a shared rank.
        for (const typSeasonScore& r : gtypSeasonEntryRows)
            out.push_back(std::to_string(r.IDNo) + " n" + std::to_string(r.Games) + " #" + std::to_string(r.Rank));
        return out;
    }
    // FirstMember is the index of the team's first row in gtypSeasonTeamRows. In
    // EqualTeamsShareARank, E is the third row given and shows first2.
    static std::string team(const typTeamRankRow& t) {
        return "[" + t.TeamID + "] first" + std::to_string(t.FirstMember) + " m" + std::to_string(t.Members) + " c" +
               std::to_string(t.RoundsDone) + " t" + std::to_string(t.Total) + " #" + std::to_string(t.Rank);
    }
    static std::vector<std::string> teams() {
        std::vector<std::string> out;
        for (const typTeamRankRow& t : gtypTeamRankRows) out.push_back(team(t));
        return out;
    }
};

// The first argument turns on sorting by affiliation and the second turns on sorting by games. The
// four calls cover all combinations of 0 and 1.
TEST_F(SeasonTeams, EntryListOrders) {
    // By reading: 105 is not registered and has an empty one.
    EXPECT_EQ(entries(0, 0),
              (std::vector<std::string>{"105 n1 #1", "101 n4 #2", "103 n2 #3", "104 n3 #4", "102 n3 #5"}));
    // By affiliation (none, 3, 12), then by reading.
    EXPECT_EQ(entries(1, 0),
              (std::vector<std::string>{"105 n1 #1", "104 n3 #2", "101 n4 #3", "103 n2 #4", "102 n3 #5"}));
    // By affiliation, then most games first.
    EXPECT_EQ(entries(1, 1),
              (std::vector<std::string>{"104 n3 #1", "105 n1 #2", "101 n4 #3", "103 n2 #4", "102 n3 #5"}));
    // By games only: 102 and 104 tie and still get their own numbers.
    EXPECT_EQ(entries(0, 1),
              (std::vector<std::string>{"101 n4 #1", "104 n3 #2", "102 n3 #3", "103 n2 #4", "105 n1 #5"}));
}

TEST_F(SeasonTeams, EntryRowsHoldTheSeasonSums) {
    gather(1);
    ASSERT_EQ(gsCalSeasonEntryList(0, 1), SeasonOutcome::Done);
    const typSeasonScore& a = gtypSeasonEntryRows.item(0);
    // The total of 1730 is 170 strokes times ten plus a handicap of 30, as the total-ranking rows
    // show. The handicap itself reads 0 in this row.
    EXPECT_EQ(show(a), "101 - g0 [] n4 c7 h0 s170 hc0 t1730 #1");
    // The course scores add up to the 170 strokes: 102 + 50 + 18.
    EXPECT_EQ(list(a.RoundScore), (std::vector<int32_t>{102, 50, 18, 0, 0, 0, 0, 0, 0, 0}));
    // The stroke counts add up to 55, which matches the 55 holes the total ranking gives player
    // 101.
    EXPECT_EQ(list(a.StrokeCount), (std::vector<int32_t>{1, 0, 47, 7, 0}));
}

TEST_F(SeasonTeams, TeamListOnTheTotalBasis) {
    gather(6);
    // Totals are strokes times ten plus handicap. For example, 143 * 10 + 30 gives 1460, and 48 *
    // 10 - 20 gives 460.
    ASSERT_EQ(gsCalSeasonTeamList(), SeasonOutcome::Done);
    // One row per player and team; 103 played for B and for AB. One-letter
    // teams come first; within a team more courses come first.
    EXPECT_EQ(show(gtypSeasonTeamRows), (std::vector<std::string>{
                                            "101 - g0 [A] n3 c6 h0 s143 hc30 t1460 #1",
                                            "102 - g0 [A] n3 c5 h0 s115 hc15 t1165 #2",
                                            "103 - g0 [B] n1 c2 h0 s54 hc0 t540 #3",
                                            "105 - g0 [B] n1 c2 h0 s100 hc0 t1000 #4",
                                            "103 - g1 [AB] n1 c2 h0 s48 hc-20 t460 #5",
                                        }));
    // This row holds only the scores played for team A: 75 + 50 + 18 = 143 strokes.
    EXPECT_EQ(list(gtypSeasonTeamRows.item(0).RoundScore), (std::vector<int32_t>{75, 50, 18, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SeasonTeams, TeamListOnTheAverageBasis) {
    // The basis is set before gathering and listing, because the team list's order within a team
    // depends on it.
    gtypSeasonGame.TeamHowtoRank = 1;
    gather(6);
    ASSERT_EQ(gsCalSeasonTeamList(), SeasonOutcome::Done);
    // 102 averages 233 tenths per course, 101 243.33.
    EXPECT_EQ(show(gtypSeasonTeamRows), (std::vector<std::string>{
                                            "102 - g0 [A] n3 c5 h0 s115 hc15 t1165 #1",
                                            "101 - g0 [A] n3 c6 h0 s143 hc30 t1460 #2",
                                            "103 - g0 [B] n1 c2 h0 s54 hc0 t540 #3",
                                            "105 - g0 [B] n1 c2 h0 s100 hc0 t1000 #4",
                                            "103 - g1 [AB] n1 c2 h0 s48 hc-20 t460 #5",
                                        }));
}

// The ranking folds member rows into one row per team. Team A's m2 c11 t2625 comes from its two
// members' courses and totals.
TEST_F(SeasonTeams, TeamRankingOnBothBases) {
    // Total basis: more courses first, whatever the strokes.
    gather(7);
    ASSERT_EQ(gsCalSeasonTeamList(), SeasonOutcome::Done);
    ASSERT_EQ(gsCalSeasonTeamRanking(), SeasonOutcome::Done);
    EXPECT_EQ(teams(), (std::vector<std::string>{"[A] first0 m2 c11 t2625 #1", "[B] first2 m2 c4 t1540 #2",
                                                 "[AB] first4 m1 c2 t460 #3"}));
    // Average basis: 230, 238.64 and 385 tenths per course.
    gtypSeasonGame.TeamHowtoRank = 1;
    // The team list is rebuilt under the new basis before ranking again, because the ranking reads
    // gtypSeasonTeamRows.
    gather(7);
    ASSERT_EQ(gsCalSeasonTeamList(), SeasonOutcome::Done);
    ASSERT_EQ(gsCalSeasonTeamRanking(), SeasonOutcome::Done);
    EXPECT_EQ(teams(), (std::vector<std::string>{"[AB] first4 m1 c2 t460 #1", "[A] first0 m2 c11 t2625 #2",
                                                 "[B] first2 m2 c4 t1540 #3"}));
}

TEST_F(SeasonTeams, EqualTeamsShareARank) {
    auto member = [](const char* team, int32_t id, int32_t courses, int32_t total) {
        typSeasonScore m;
        m.TeamID = team;
        m.IDNo = id;
        m.RoundsDone = courses;
        m.Total = total;
        return m;
    };
    for (int16_t basis : {0, 1}) {
        SCOPED_TRACE(basis);
        gtypSeasonGame.TeamHowtoRank = basis;
        // The rows are set directly, with no gathering, to build a tie. C and D have equal courses
        // and totals, so they tie on either basis.
        gtypSeasonTeamRows = {member("C", 1, 2, 500), member("D", 2, 2, 500), member("E", 3, 2, 400)};
        ASSERT_EQ(gsCalSeasonTeamRanking(), SeasonOutcome::Done);
        // The order within the tie is the quicksort's.
        EXPECT_EQ(teams(), (std::vector<std::string>{"[E] first2 m1 c2 t400 #1", "[D] first1 m1 c2 t500 #2",
                                                     "[C] first0 m1 c2 t500 #2"}));
    }
}

TEST_F(SeasonTeams, WithoutTeamsThereIsNothingToList) {
    // Game 4 has one player with a team; without it, none.
    glngSeasonGames = {3};
    gather(6);
    ASSERT_EQ(gsCalSeasonTeamList(), SeasonOutcome::Done);
    EXPECT_EQ(glngSeasonTeamRowsMax(), 0);
    // A team ID made only of blanks counts as no team. Clearing it empties the team list, and -1
    // marks an empty list.
    gtypSeasonScores.item(2).TeamID = "  ";
    EXPECT_EQ(gsCalSeasonTeamList(), SeasonOutcome::Nothing);
    EXPECT_EQ(glngSeasonTeamRowsMax(), -1);
    EXPECT_EQ(gsCalSeasonTeamRanking(), SeasonOutcome::Nothing);
    EXPECT_EQ(glngTeamRankRowsMax(), -1);
    gsClearResults();
    EXPECT_EQ(gsCalSeasonEntryList(0, 0), SeasonOutcome::Nothing);
    EXPECT_EQ(gsCalSeasonTeamList(), SeasonOutcome::Nothing);
    // Empty input returns Nothing and shows no message box. Only failures are reported.
    EXPECT_TRUE(desk.messages().empty());
}

TEST_F(SeasonTeams, ErrorsAreTrappedAndReported) {
    gather(1);
    gtypSeasonGame.Round = 11; // a course position the rows do not have
    EXPECT_EQ(gsCalSeasonEntryList(0, 0), SeasonOutcome::Failed);
    EXPECT_EQ(gsCalSeasonTeamList(), SeasonOutcome::Failed);
    typSeasonScore big;
    big.TeamID = "A";
    // Two such members add up to more than a 32-bit total can hold, so the team ranking overflows.
    big.Total = 2000000000;
    gtypSeasonTeamRows = {big, big};
    EXPECT_EQ(gsCalSeasonTeamRanking(), SeasonOutcome::Failed);
    std::vector<std::string> prompts;
    // Each failure produces exactly one OK-only box titled "System error". The boxes appear in
    // call order.
    for (const auto& m : desk.messages()) {
        prompts.push_back(m.prompt);
        EXPECT_EQ(m.flags, forms::vbOKOnly);
        EXPECT_EQ(m.title, "System error");
    }
    // Each prompt starts with the failing routine's name and "()::", followed by the error text.
    EXPECT_EQ(prompts, (std::vector<std::string>{"gsCalSeasonEntryList()::インデックスが有効範囲にありません。",
                                                 "gsCalSeasonTeamList()::インデックスが有効範囲にありません。",
                                                 "gsCalSeasonTeamRanking()::オーバーフローしました。"}));
}

} // namespace
