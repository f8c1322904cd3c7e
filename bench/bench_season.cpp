// The season tally against its floors: gathering 500 (and 5,000) stored
// games of 100 players (9 holes x 2 courses) and reading and unpacking the
// same games one by one, each against reading and decoding the same game
// files once on one thread (counter "vs_raw", wall-clock time; "cpu_vs_raw",
// the CPU time of every thread of the process over the floor's); the total
// ranking over the 50,000 rows gathered against std::sort of the keys it
// sorts ("vs_std_sort"); and the personal reports' sort of the gathered rows
// by player, date and game against std::stable_sort of the same keys
// ("vs_stable_sort").
//
// The gathering is measured on 1, 2 and 8 of the CPUs the process may use
// (fewer when it may use fewer), with every one of them kept busy by other
// processes, and on its first call in a fresh process, against a fresh
// process's read and decode of the same files ("vs_raw", "cpu_vs_raw") and
// against the gathering warm in this process ("vs_warm"). Beside it, as a
// reference with no goal, a fresh process's first writing of as many rows
// as the gathering gives, in new memory taken as the gathering takes it, over
// the same raw read ("new_rows_vs_raw"): the raw read writes next to no
// memory, and on a virtual machine whose host hands out memory slowly, new
// memory alone can cost more than the read. Goals: the first
// call at most 3 x a fresh process's raw read, warm at most 2 x the raw
// read; the sort at most 2 x std::stable_sort.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
constexpr const char* kNewRowsFlag = "--new-rows";
constexpr const char* kBusyFlag = "--busy";

using benchsupport::kGames;
using benchsupport::kPlayers;
using benchsupport::season;
using benchsupport::selectEveryGame;

// One gathering of the selected season, as a season report starts; false
// when it did not gather every row.
bool gatherWhole(int16_t kind = 1) {
    gsClearResults();
    std::vector<SeasonSkippedGame> skipped;
    return !gfSetSeasonVarnel(kind, skipped) && skipped.empty() &&
           glngSeasonScoresMax() == (glngGamesMax() + 1) * kPlayers - 1;
}

// The CPUs this process may use, in order.
std::vector<int> allowedCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof set, &set);
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
    return cpus;
}

// While it lives, this thread (and every thread it starts) runs on the first
// `count` allowed CPUs only, as under taskset.
class OnCpus {
public:
    explicit OnCpus(std::size_t count) {
        sched_getaffinity(0, sizeof saved_, &saved_);
        const std::vector<int> cpus = allowedCpus();
        cpu_set_t set;
        CPU_ZERO(&set);
        for (std::size_t k = 0; k < count && k < cpus.size(); ++k) CPU_SET(cpus[k], &set);
        sched_setaffinity(0, sizeof set, &set);
    }
    ~OnCpus() { sched_setaffinity(0, sizeof saved_, &saved_); }
    OnCpus(const OnCpus&) = delete;
    OnCpus& operator=(const OnCpus&) = delete;

private:
    cpu_set_t saved_;
};

// While it lives, one busy process per allowed CPU, as on a loaded machine.
// Each is this program started again with kBusyFlag: a child that only
// forked would share this process's memory copy-on-write, and every page the
// measured work then writes would take a fault and a flush of the other
// CPUs' address caches, a cost no real neighbour inflicts.
class BusyMachine {
public:
    BusyMachine() {
        const std::string self = thisProgram();
        if (self.empty()) return;
        for (std::size_t k = allowedCpus().size(); k > 0; --k) {
            // The pipe closes unread when the program starts; a child that
            // could not start it says so through the pipe.
            int report[2];
            if (pipe2(report, O_CLOEXEC) != 0) return;
            const pid_t pid = fork();
            if (pid == 0) {
                execl(self.c_str(), self.c_str(), kBusyFlag, static_cast<char*>(nullptr));
                const char failed = 1;
                (void)!write(report[1], &failed, 1);
                _exit(127);
            }
            close(report[1]);
            char failed = 0;
            const bool started = pid > 0 && read(report[0], &failed, 1) == 0;
            close(report[0]);
            if (pid > 0) pids_.push_back(pid);
            if (!started) return;
            ++busy_;
        }
    }
    ~BusyMachine() {
        for (pid_t pid : pids_) kill(pid, SIGKILL);
        for (pid_t pid : pids_) waitpid(pid, nullptr, 0);
    }
    BusyMachine(const BusyMachine&) = delete;
    BusyMachine& operator=(const BusyMachine&) = delete;

    // Whether a busy neighbour runs on every allowed CPU.
    bool loaded() const { return busy_ == allowedCpus().size(); }

private:
    std::vector<pid_t> pids_;
    std::size_t busy_ = 0;
};

// The gathering against the raw read, with the CPU time counter.
void gatherAgainstRaw(benchmark::State& state, const benchsupport::Season& stored) {
    const benchsupport::Costs costs = benchsupport::compareWithRaw(state, stored.paths, [&state] {
        if (!gatherWhole()) state.SkipWithError("the season was not gathered whole");
    });
    state.counters["cpu_vs_raw"] = costs.work.cpu / costs.floor.cpu;
}

void BM_GatherSeason(benchmark::State& state) {
    const benchsupport::Season& stored = season(static_cast<int>(state.range(1)));
    const OnCpus cpus(static_cast<std::size_t>(state.range(0)));
    gatherAgainstRaw(state, stored);
}

void BM_GatherSeasonLoaded(benchmark::State& state) {
    const benchsupport::Season& stored = season();
    const BusyMachine busy;
    if (!busy.loaded()) return state.SkipWithError("the busy neighbours could not be started");
    gatherAgainstRaw(state, stored);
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

// In a fresh process (this program started again with kNewRowsFlag): the
// stored season selected, as for the first gathering, then as many rows as
// the gathering gives written once into new memory of the gathering's kind;
// the cost written to stdout.
int newRowsChild(const char* userFolder, const char* docFolder) {
    setPathGlobals(userFolder, docFolder);
    selectEveryGame();
    const auto count = static_cast<std::size_t>(glngGamesMax() + 1) * kPlayers;
    SeasonScoreRows rows;
    const Cost cost = costOf([&] { rows.resize(count); });
    benchmark::DoNotOptimize(rows.data());
    // Memory that cannot be had ends the child, and the parent reads no report.
    return benchsupport::reportFromChild(true, cost);
}

// What a fresh process started with `flag` reported; false when it did not
// do its work whole.
bool costInFreshProcess(const char* flag, const benchsupport::Season& stored, Cost& cost) {
    return benchsupport::costInFreshProcess(flag, stored.data.userFolder(), stored.data.docFolder(), cost);
}

// The first gathering in a fresh process against a fresh process's read and
// decode of the same files, and against the gathering warm in this one; and
// a fresh process's writing of the rows into new memory against the same read.
void BM_GatherSeasonFirstCall(benchmark::State& state) {
    const benchsupport::Season& stored = season(static_cast<int>(state.range(0)));
    if (thisProgram().empty()) return state.SkipWithError("no path of this program");
    if (!gatherWhole()) return state.SkipWithError("the season was not gathered whole");
    benchsupport::Costs total;
    Cost warm, newRows;
    for (auto _ : state) {
        Cost first, raw, rows;
        // Both start with the files in memory, as the main window's listing
        // of the games leaves them: the system may have put them out since
        // the last run, and only the first child would read them back.
        readAndDecode(stored.paths);
        if (!costInFreshProcess(kFirstCallFlag, stored, first)) return state.SkipWithError("no first gathering");
        readAndDecode(stored.paths);
        if (!costInFreshProcess(kRawFirstCallFlag, stored, raw)) return state.SkipWithError("no raw read");
        if (!costInFreshProcess(kNewRowsFlag, stored, rows)) return state.SkipWithError("no new rows");
        newRows += rows;
        warm += costOf([] { gatherWhole(); });
        total.work += first;
        total.floor += raw;
        state.SetIterationTime(first.wall);
    }
    state.counters["vs_raw"] = total.work.wall / total.floor.wall;
    state.counters["cpu_vs_raw"] = total.work.cpu / total.floor.cpu;
    state.counters["vs_warm"] = total.work.wall / warm.wall;
    state.counters["warm_vs_raw"] = warm.wall / total.floor.wall;
    state.counters["new_rows_vs_raw"] = newRows.wall / total.floor.wall;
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
    if (gsCalSeasonTotalRanking()) return state.SkipWithError("the ranking was not built");
    std::vector<std::string> rowKeys, playerKeys;
    for (const typSeasonScore& row : gtypSeasonScores) rowKeys.push_back(keyNumber(row.IDNo, "00000000"));
    for (const typSeasonScore& player : gtypSeasonTotalRows)
        playerKeys.push_back("0" + averageKeyPiece(player.Total, player.RoundsDone, "000000.00000000"));
    benchsupport::compareWithSort(state, {rowKeys, playerKeys}, [&state] {
        if (gsCalSeasonTotalRanking() || glngSeasonTotalRowsMax() != kPlayers - 1)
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
            if (gfSortSeasonVarnel()) state.SkipWithError("the rows were not sorted");
        });
}

} // namespace

BENCHMARK(BM_GatherSeason)
    ->ArgNames({"cpus", "games"})
    ->Args({1, kGames})
    ->Args({2, kGames})
    ->Args({8, kGames})
    ->Args({8, 10 * kGames})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_GatherSeasonLoaded)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GatherSeasonFirstCall)
    ->ArgName("games")
    ->Arg(kGames)
    ->Arg(10 * kGames)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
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
    if (argc == 4 && std::strcmp(argv[1], kNewRowsFlag) == 0) return newRowsChild(argv[2], argv[3]);
    if (argc == 2 && std::strcmp(argv[1], kBusyFlag) == 0)
        for (;;) asm volatile("");
    return benchsupport::runBenchmarks(argc, argv);
}
