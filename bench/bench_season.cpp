// The season tally against its floors: gathering 500 (and 5,000) stored
// games of 100 players (9 holes x 2 courses) and reading and unpacking the
// same games one by one, each against reading and decoding the same game
// files once (counter "vs_raw", wall-clock time; "cpu_vs_raw", CPU time);
// the total ranking over the 50,000 rows gathered against std::sort of the
// keys it sorts ("vs_std_sort"); and the personal reports' sort of the
// gathered rows by player, date and game against std::stable_sort of the
// same keys ("vs_stable_sort").
//
// The gathering is measured warm and on its first call in a fresh process,
// against a fresh process's read and decode of the same files ("vs_raw",
// "cpu_vs_raw") and against the gathering warm in this process
// ("vs_warm"). Goals, on one CPU (taskset -c 0) and on two: the first call
// at most 3 x the fresh raw read at 500 games and 8 x at 5,000; warm at
// most 2 x the raw read; the sort at most 2 x std::stable_sort.
//
// The memory a gathering takes, in a fresh process, for 1,500 games of two
// players whose listed headers promise a hundred times the players they
// hold, against the same season listed honestly ("rss_vs_honest": the peak
// resident memory; goal at most 2). Beside it, as a reference, the bytes
// allocated once gathered ("alloc_vs_honest"): the room the files' bytes
// still allow for rows that never come, address space that is never
// written.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "benchMain.h"
#include "benchSupport.h"
#include "core/courseRules.h"
#include "core/gameFile.h"
#include "core/globals.h"
#include "core/resultRecords.h"
#include "core/season.h"
#include "core/startUp.h"
#include "freshProcess.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "seasonBench.h"

namespace {

using benchsupport::Cost;
using benchsupport::costOf;
using benchsupport::readAndDecode;
using benchsupport::thisProgram;
constexpr const char* kFirstCallFlag = "--season-first-call";
constexpr const char* kRawFirstCallFlag = "--raw-first-call";
constexpr const char* kHonestMemoryFlag = "--honest-memory";
constexpr const char* kOverstatedMemoryFlag = "--overstated-memory";

using benchsupport::kGames;
using benchsupport::kPlayers;
using benchsupport::season;
using benchsupport::selectEveryGame;

// One gathering of the selected season, as a season report starts; false
// when it did not gather every row.
bool gatherWhole(int16_t kind = 1, int players = kPlayers) {
    gsClearResults();
    std::vector<SeasonSkippedGame> skipped;
    return !gfSetSeasonVarnel(kind, skipped) && skipped.empty() &&
           glngSeasonScoresMax() == (glngGamesMax() + 1) * players - 1;
}

void BM_GatherSeason(benchmark::State& state) {
    const benchsupport::Season& stored = season(static_cast<int>(state.range(0)));
    const benchsupport::Costs costs = benchsupport::compareWithRaw(state, stored.paths, [&state] {
        if (!gatherWhole()) state.SkipWithError("the season was not gathered whole");
    });
    state.counters["cpu_vs_raw"] = costs.work.cpu / costs.floor.cpu;
}

// In a fresh process (this program started again with kFirstCallFlag or
// kRawFirstCallFlag): the stored season selected, as the main window lists
// the games at start, then gathered once, or its files read and decoded
// once; the cost written to stdout.
int firstCallChild(bool gather, const char* userFolder, const char* docFolder) {
    setPathGlobals(userFolder, docFolder);
    selectEveryGame();
    std::vector<std::string> paths;
    for (const typGameInfo& game : gtypGames) paths.push_back(gameFilePath(game));
    bool whole = true;
    const Cost cost = costOf([&] {
        if (gather) whole = gatherWhole();
        else readAndDecode(paths);
    });
    return benchsupport::reportFromChild(whole, cost);
}

// What a fresh process started with `flag` reported; false when it did not
// do its work whole.
bool costInFreshProcess(const char* flag, const benchsupport::Season& stored, Cost& cost) {
    return benchsupport::costInFreshProcess(flag, stored.data.userFolder(), stored.data.docFolder(), cost);
}

// The first gathering in a fresh process against a fresh process's read and
// decode of the same files, and against the gathering warm in this one.
void BM_GatherSeasonFirstCall(benchmark::State& state) {
    const benchsupport::Season& stored = season(static_cast<int>(state.range(0)));
    if (thisProgram().empty()) return state.SkipWithError("no path of this program");
    if (!gatherWhole()) return state.SkipWithError("the season was not gathered whole");
    benchsupport::Costs total;
    Cost warm;
    for (auto _ : state) {
        Cost first, raw;
        // Both start with the files in memory, as the main window's listing
        // of the games leaves them: the system may have put them out since
        // the last run, and only the first child would read them back.
        readAndDecode(stored.paths);
        if (!costInFreshProcess(kFirstCallFlag, stored, first)) return state.SkipWithError("no first gathering");
        readAndDecode(stored.paths);
        if (!costInFreshProcess(kRawFirstCallFlag, stored, raw)) return state.SkipWithError("no raw read");
        warm += costOf([] { gatherWhole(); });
        total.work += first;
        total.floor += raw;
        state.SetIterationTime(first.wall);
    }
    state.counters["vs_raw"] = total.work.wall / total.floor.wall;
    state.counters["cpu_vs_raw"] = total.work.cpu / total.floor.cpu;
    state.counters["vs_warm"] = total.work.wall / warm.wall;
    state.counters["warm_vs_raw"] = warm.wall / total.floor.wall;
}

// The season of the memory benchmark: 1,500 games of two players.
constexpr int kMemoryGames = 1500;
constexpr int kMemoryPlayers = 2;

// In a fresh process: the memory season selected, its listed headers
// promising a hundred times their players when `overstated`, and gathered;
// the bytes allocated afterwards and the peak resident memory written to
// stdout.
int memoryChild(bool overstated, const char* userFolder, const char* docFolder) {
    setPathGlobals(userFolder, docFolder);
    selectEveryGame();
    if (overstated)
        for (typGameInfo& game : gtypGames) game.MaxScoreNo *= 100;
    const bool whole = gatherWhole(1, kMemoryPlayers);
    const struct mallinfo2 heap = mallinfo2();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%d %zu %ld\n", whole ? 1 : 0, heap.uordblks + heap.hblkhd, usage.ru_maxrss);
    return 0;
}

// What a fresh memory child reported: the bytes allocated and the peak
// resident kilobytes; false when it did not gather the season whole.
bool memoryInFreshProcess(const char* flag, const benchsupport::Season& stored, double& allocated, double& peak) {
    const std::string command =
        "'" + thisProgram() + "' " + flag + " '" + stored.data.userFolder() + "' '" + stored.data.docFolder() + "'";
    FILE* child = popen(command.c_str(), "r");
    int whole = 0;
    const bool reported = child && std::fscanf(child, "%d %lf %lf", &whole, &allocated, &peak) == 3;
    if (child) pclose(child);
    return reported && whole;
}

void BM_GatherMemoryOfOverstatedHeaders(benchmark::State& state) {
    static const benchsupport::Season stored(kMemoryGames, kMemoryPlayers);
    if (thisProgram().empty()) return state.SkipWithError("no path of this program");
    double honestBytes = 0, overstatedBytes = 0, honestPeak = 0, overstatedPeak = 0;
    for (auto _ : state) {
        double bytes = 0, peak = 0;
        if (!memoryInFreshProcess(kHonestMemoryFlag, stored, bytes, peak))
            return state.SkipWithError("no honest gathering");
        honestBytes += bytes;
        honestPeak += peak;
        if (!memoryInFreshProcess(kOverstatedMemoryFlag, stored, bytes, peak))
            return state.SkipWithError("no overstated gathering");
        overstatedBytes += bytes;
        overstatedPeak += peak;
    }
    state.counters["alloc_vs_honest"] = overstatedBytes / honestBytes;
    state.counters["rss_vs_honest"] = overstatedPeak / honestPeak;
    state.counters["honest_rss_mb"] = honestPeak / 1024 / static_cast<double>(state.iterations());
}

// Every game's scores read and unpacked in turn, as opening each game would.
void BM_ReadSeasonGames(benchmark::State& state) {
    benchsupport::compareWithRaw(state, season().paths, [&state] {
        for (int32_t g = 0; g <= glngGamesMax(); ++g) {
            gtypGame = gtypGames.item(g);
            if (gsReadScoreData()) state.SkipWithError("a game could not be read");
            gsUnpackScoreData();
        }
    });
}

// The total ranking on the average per course against std::sort of the two
// key lists it sorts: the gathered rows by player, then the players.
void BM_SeasonTotalRanking(benchmark::State& state) {
    season();
    gsClearResults();
    std::vector<SeasonSkippedGame> skipped;
    if (gfSetSeasonVarnel(10, skipped)) return state.SkipWithError("the season was not gathered");
    gintTotalRankingMode = 0;
    glngKiteiRound = 0;
    if (gsCalSeasonTotalRanking() != SeasonOutcome::Done) return state.SkipWithError("the ranking was not built");
    std::vector<std::string> rowKeys, playerKeys;
    for (const typSeasonScore& row : gtypSeasonScores) rowKeys.push_back(keyNumber(row.IDNo, "00000000"));
    for (const typSeasonScore& player : gtypSeasonTotalRows)
        playerKeys.push_back("0" + averageKeyPiece(player.Total, player.RoundsDone, "000000.00000000"));
    benchsupport::compareWithSort(state, {rowKeys, playerKeys}, [&state] {
        if (gsCalSeasonTotalRanking() != SeasonOutcome::Done || glngSeasonTotalRowsMax() != kPlayers - 1)
            state.SkipWithError("the ranking was not built");
    });
}

// The personal reports' sort of the gathered rows (by player, date and game)
// against std::stable_sort of the same keys; each run starts from the rows
// as gathered.
void BM_SortSeasonRows(benchmark::State& state) {
    season(static_cast<int>(state.range(0)));
    if (!gatherWhole(9)) return state.SkipWithError("the season was not gathered whole");
    const std::vector<typSeasonScore> gathered(gtypSeasonScores.begin(), gtypSeasonScores.end());
    std::vector<std::string> keys;
    for (const typSeasonScore& row : gathered)
        keys.push_back(text::Format(row.IDNo, "00000000") + text::FormatDateText(row.Date, "yyyy/mm/dd") +
                       text::Format(row.GameIndex, "000000"));
    benchsupport::timeAgainst(
        state, "vs_stable_sort", [&gathered] { gtypSeasonScores.assign(gathered.begin(), gathered.end()); },
        [&keys] {
            std::vector<int32_t> idx(keys.size());
            std::iota(idx.begin(), idx.end(), 0);
            std::stable_sort(idx.begin(), idx.end(), [&keys](int32_t a, int32_t b) {
                return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
            });
            benchmark::DoNotOptimize(idx.data());
        },
        [&state] {
            if (gfSortSeasonVarnel() != SeasonOutcome::Done) state.SkipWithError("the rows were not sorted");
        });
}

} // namespace

BENCHMARK(BM_GatherSeason)
    ->ArgName("games")
    ->Arg(kGames)
    ->Arg(10 * kGames)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_GatherSeasonFirstCall)
    ->ArgName("games")
    ->Arg(kGames)
    ->Arg(10 * kGames)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_GatherMemoryOfOverstatedHeaders)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadSeasonGames)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SeasonTotalRanking)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SortSeasonRows)
    ->ArgName("games")
    ->Arg(kGames)
    ->Arg(10 * kGames)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char** argv) {
    // The fresh processes measured run with the program's settings too.
    useProgramMemorySettings();
    if (argc == 4 && std::strcmp(argv[1], kFirstCallFlag) == 0) return firstCallChild(true, argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], kRawFirstCallFlag) == 0) return firstCallChild(false, argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], kHonestMemoryFlag) == 0) return memoryChild(false, argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], kOverstatedMemoryFlag) == 0) return memoryChild(true, argv[2], argv[3]);
    return benchsupport::runBenchmarks(argc, argv);
}
