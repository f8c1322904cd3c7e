// The rankings of one game against the bare cost of ordering their keys: the
// individual ranking of 5,000 players x 3 courses, and the team ranking of
// 500 teams of 4 (which ranks the 2,000 players and the member list first),
// each compared with std::sort of the same keys, built beforehand (counter
// "vs_std_sort": the ratio of the two times; the goal is below 3). The
// quicksort alone on the individual ranking's keys shows its own share. The
// individual ranking and the best courses of a 2,000-player game under the
// birthday rule, its players among the 5,000 of the registry, against
// std::sort of both key lists (goal: below 3), show what looking up each
// player's date of birth costs. The same rankings of that game with none of
// its players registered, against the game with all of them registered
// (counter "vs_registered", wall-clock time; "cpu_vs_registered", CPU time;
// goal at most 1.5), show that a number the registry does not have costs no
// more than one it has.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "benchMain.h"
#include "benchSupport.h"
#include "core/bestCourse.h"
#include "core/courseRules.h"
#include "core/gameRecords.h"
#include "core/helpers.h"
#include "core/players.h"
#include "core/rankOneGame.h"
#include "core/resultRecords.h"
#include "core/teamRanking.h"
#include "platform/text/Format.h"

namespace {

// A game of 9 holes x 3 courses; one course in 20 is left unfinished. Player
// p (from 0) has the ID idOf(p).
int32_t entryOrder(int32_t p) { return p + 1; }
void makeGame(int32_t players, int32_t teamSize, int32_t (*idOf)(int32_t) = entryOrder) {
    gtypGame = typGameInfo{};
    gtypGame.Hole = 9;
    gtypGame.Round = 3;
    gtypGame.HandiCapKind = 2;
    gtypGame.TeamHowtoRank = 1;
    gtypScores.clear();
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int32_t p = 0; p < players; ++p) {
        for (int16_t c = 1; c <= 3; ++c) {
            typScoreData& row = gtypScores.append();
            row.IDNo = idOf(p);
            row.RoundNo = c;
            row.Handicap = static_cast<int32_t>(next(61)) - 30;
            if (teamSize > 0) row.TeamID = text::Format(static_cast<long long>(p / teamSize), "000");
            const bool unfinished = next(20) == 0;
            for (int h = 0; h < 9; ++h)
                row.Holes[static_cast<std::size_t>(h)] = unfinished && h == 8 ? "" : std::to_string(2 + next(5));
        }
    }
}

using benchsupport::compareWithSort;

// The individual ranking's keys of the rows now in gtypRankRows, in entry
// order (player p has ID p + 1), the order the ranking sorts them from.
std::vector<std::string> personalKeys() {
    std::vector<std::string> keys(gtypRankRows.size());
    for (const typRankRow& r : gtypRankRows)
        keys[static_cast<std::size_t>(r.IDNo - 1)] =
            keyNumber(100 - r.RoundsDone, "000") + keyNumber(r.Total + 1000000LL, "0000000");
    return keys;
}

void BM_PersonalRanking(benchmark::State& state) {
    makeGame(5000, 0);
    gsCalPersonalRanking();
    const std::vector<std::vector<std::string>> keys{personalKeys()};
    compareWithSort(state, keys, [&state] {
        gsCalPersonalRanking();
        if (glngRankRowsMax() != 4999) state.SkipWithError("not every player was ranked");
    });
}

// The sort alone: csQuickSort_Asc of the individual ranking's keys.
void BM_QuickSort(benchmark::State& state) {
    makeGame(5000, 0);
    gsCalPersonalRanking();
    const std::vector<std::vector<std::string>> keys{personalKeys()};
    compareWithSort(state, keys, [&keys] {
        std::vector<int32_t> idx(keys[0].size());
        std::iota(idx.begin(), idx.end(), 0);
        csQuickSort_Asc(0, static_cast<int32_t>(idx.size()) - 1, idx, keys[0]);
        benchmark::DoNotOptimize(idx.data());
    });
}

void BM_TeamRanking(benchmark::State& state) {
    makeGame(2000, 4);
    // Each key list in the order its sort receives it: players in entry
    // order, members in individual rank order, teams in member-list order.
    gsCalPersonalRanking();
    std::vector<std::vector<std::string>> keys{personalKeys()};
    std::vector<std::string> memberKeys, teamKeys;
    for (const typRankRow& r : gtypRankRows)
        memberKeys.push_back(text::FormatText(r.TeamID, "@@") + averageKeyPiece(r.Total, r.RoundsDone, "0000000.00"));
    gsCalTeamRanking();
    std::vector<typTeamRankRow> teams(gtypTeamRankRows.begin(), gtypTeamRankRows.end());
    std::sort(teams.begin(), teams.end(),
              [](const typTeamRankRow& a, const typTeamRankRow& b) { return a.FirstMember < b.FirstMember; });
    for (const typTeamRankRow& t : teams) {
        std::string key = averageKeyPiece(t.Total, t.RoundsDone, "00000.000");
        for (int32_t j = 0; j < 10; ++j)
            key += j < t.Members ? averageKeyPiece(gtypRankRows.item(t.FirstMember + j).Total,
                                                   gtypRankRows.item(t.FirstMember + j).RoundsDone, "00000.00")
                                 : "99999.99";
        teamKeys.push_back(key);
    }
    keys.push_back(memberKeys);
    keys.push_back(teamKeys);
    compareWithSort(state, keys, [&state] {
        gsCalTeamRanking();
        if (glngTeamRankRowsMax() != 499) state.SkipWithError("not every team was ranked");
    });
}

// A registry of 5,000 players (every seventh without a date of birth); the
// game's 2,000 players are every other one of its second half and more, so
// that a walk from the start would pass most of the registry for each.
constexpr int32_t kRegistered = 5000;
int32_t spreadOverRegistry(int32_t p) { return 1001 + 2 * p; }

// Empties the registry as a loader does, saying so.
void emptyRegistry() {
    gtypPlayers.clear();
    notePlayersChanged();
}

void registerPlayers() {
    emptyRegistry();
    for (int32_t id = 1; id <= kRegistered; ++id) {
        typPlayerInfo& p = gtypPlayers.append();
        p.ID = id;
        p.Name = "選手" + std::to_string(id);
        p.Gender = static_cast<int16_t>(1 + id % 2);
        if (id % 7 != 0)
            p.Birthday = text::Format(1930 + id % 50, "0000") + "/" + text::Format(1 + id % 12, "00") + "/15";
    }
}

// The individual ranking and the best courses of the 2,000-player game.
void rankWithBirthdays(benchmark::State& state) {
    gsCalPersonalRanking();
    gsCalBestCourse();
    if (glngRankRowsMax() != 1999 || glngBestCourseRowsMax() != 1999)
        state.SkipWithError("not every player was ranked");
}

void BM_RankingsWithBirthdays(benchmark::State& state) {
    registerPlayers();
    makeGame(2000, 0, spreadOverRegistry);
    gtypGame.JudgeBirthday = 1;
    gsCalPersonalRanking();
    gsCalBestCourse();
    // Each key list in entry order, as its sort receives it.
    std::vector<std::string> personal(2000), best(2000);
    for (const typRankRow& r : gtypRankRows)
        personal[static_cast<std::size_t>((r.IDNo - 1001) / 2)] = keyNumber(100 - r.RoundsDone, "000") +
                                                                  keyNumber(r.Total + 1000000LL, "0000000") +
                                                                  birthdayKey(r.IDNo, r.Strokes != 0);
    for (const typBestCourseRow& r : gtypBestCourseRows)
        best[static_cast<std::size_t>((r.IDNo - 1001) / 2)] = r.SortKey;
    compareWithSort(state, {personal, best}, [&state] { rankWithBirthdays(state); });
    emptyRegistry();
}

// The same game with numbers above the registry's (a game kept from another
// registry): no player of it is registered.
int32_t pastRegistry(int32_t p) { return kRegistered + 1 + 2 * p; }

void BM_RankingsOfUnregisteredPlayers(benchmark::State& state) {
    registerPlayers();
    makeGame(2000, 0, pastRegistry);
    VbArray<typScoreData> unregistered;
    unregistered.swap(gtypScores);
    makeGame(2000, 0, spreadOverRegistry);
    VbArray<typScoreData> registered;
    registered.swap(gtypScores);
    gtypGame.JudgeBirthday = 1;
    auto rank = [&state](VbArray<typScoreData>& game) {
        gtypScores.swap(game);
        rankWithBirthdays(state);
        gtypScores.swap(game);
    };
    const benchsupport::Costs costs = benchsupport::timeAgainst(
        state, "vs_registered", [] {}, [&] { rank(registered); }, [&] { rank(unregistered); });
    state.counters["cpu_vs_registered"] = costs.work.cpu / costs.floor.cpu;
    emptyRegistry();
}

BENCHMARK(BM_QuickSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankingsWithBirthdays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankingsOfUnregisteredPlayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PersonalRanking)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamRanking)->Unit(benchmark::kMillisecond);

} // namespace

LUMORA_BENCHMARK_MAIN()
