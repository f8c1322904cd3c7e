// Opening the tally window as a user sees it, under the Qt backend
// (offscreen): the stored game of 50, 500 and 2,000 players x 3 courses x 18
// holes read, the window built, shown and painted once. Warm, in this
// process, against the same open without a window backend (the headless
// figure, "headless_ms"; "vs_headless" is the ratio); and on its first call
// in a fresh process, shown ("first_ms") and headless ("first_headless_ms").
// There is no goal: the figures show what a large game costs the user.
#include "../benchMain.h"
#include "../benchSupport.h"
#include "../freshProcess.h"
#include "../tallyBench.h"

#include "core/globals.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Services.h"
#include "platform/qt/QtBackend.h"
#include "support/DataFolder.h"
#include "support/TempHome.h"
#include "support/forms/TestDesktop.h"
#include "tally/frmBrenmoor.h"

#include "qtApplication.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr const char* kShownFirstFlag = "--tally-shown-first";
constexpr const char* kHeadlessFirstFlag = "--tally-headless-first";

using benchsupport::Cost;

// Opens the chosen game in a new tally window: shown and painted under a
// backend, built only without one. False when its rows are not all there.
bool openTally(std::unique_ptr<frmBrenmoor>& window, int players) {
    window = std::make_unique<frmBrenmoor>();
    window->Show();
    QApplication::processEvents(); // the first paint (nothing without a backend)
    return window->uctGridList.gfRowCount() == players * 3 + 1;
}

void closeTally(std::unique_ptr<frmBrenmoor>& window) {
    if (window) window->Unload();
    window.reset();
    gsClearResults();
    benchsupport::settle();
}

// In a fresh process: the main window's state (players loaded, games listed,
// a window shown, as the main window is), then one open, timed.
int firstOpenChild(bool shown, const char* userFolder, const char* docFolder, int players) {
    setPathGlobals(userFolder, docFolder);
    benchsupport::application();
    qtui::QtBackend backend;
    forms::doubles::RecorderPresenter boxes;
    forms::setPresenter(&boxes);
    forms::Form main("frmMainStandIn", forms::Font{});
    if (shown) {
        forms::setBackend(&backend);
        main.Show();
        benchsupport::settle();
    }
    benchsupport::chooseBigGame();
    std::unique_ptr<frmBrenmoor> window;
    bool whole = false;
    const Cost cost = benchsupport::costOf([&] { whole = openTally(window, players); });
    closeTally(window);
    main.Unload();
    forms::setBackend(nullptr);
    forms::setPresenter(nullptr);
    return benchsupport::reportFromChild(whole && boxes.messages().empty(), cost);
}

void BM_OpenTallyShown(benchmark::State& state) {
    const auto players = static_cast<int>(state.range(0));
    benchsupport::application();
    testsupport::TempHome home;
    testsupport::DataFolder data(home);
    benchsupport::writeBigGame(data, players);

    // The first open of a fresh process, shown and headless; the folders
    // name the game's size for the child.
    const std::string size = std::to_string(players);
    Cost first, firstHeadless;
    if (!benchsupport::costInFreshProcess((std::string(kShownFirstFlag) + " " + size).c_str(), data.userFolder(),
                                          data.docFolder(), first) ||
        !benchsupport::costInFreshProcess((std::string(kHeadlessFirstFlag) + " " + size).c_str(), data.userFolder(),
                                          data.docFolder(), firstHeadless))
        return state.SkipWithError("a fresh process did not open the game");

    benchsupport::chooseBigGame();
    qtui::QtBackend backend;
    forms::doubles::RecorderPresenter boxes;
    forms::setPresenter(&boxes);
    std::unique_ptr<frmBrenmoor> window;
    // Each iteration opens the game headless, then shown; only the shown
    // open is the benchmark's own time.
    Cost shown, headless;
    for (auto _ : state) {
        state.PauseTiming();
        headless += benchsupport::costOf([&] {
            if (!openTally(window, players)) state.SkipWithError("the game did not open headless");
        });
        closeTally(window);
        forms::setBackend(&backend);
        state.ResumeTiming();
        shown += benchsupport::costOf([&] {
            if (!openTally(window, players)) state.SkipWithError("the game did not open shown");
        });
        state.PauseTiming();
        closeTally(window);
        forms::setBackend(nullptr);
        state.ResumeTiming();
    }
    forms::setPresenter(nullptr);
    if (!boxes.messages().empty()) state.SkipWithError(boxes.last().prompt.c_str());
    const auto opens = static_cast<double>(state.iterations());
    state.counters["open_ms"] = 1000 * shown.wall / opens;
    state.counters["headless_ms"] = 1000 * headless.wall / opens;
    state.counters["vs_headless"] = shown.wall / headless.wall;
    state.counters["first_ms"] = 1000 * first.wall;
    state.counters["first_headless_ms"] = 1000 * firstHeadless.wall;
}
BENCHMARK(BM_OpenTallyShown)
    ->ArgName("players")
    ->Arg(50)
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    // A child: the flag, the game's size, then the two folders.
    for (const char* flag : {kShownFirstFlag, kHeadlessFirstFlag})
        if (argc == 5 && std::strcmp(argv[1], flag) == 0) {
            useProgramMemorySettings();
            return firstOpenChild(flag == kShownFirstFlag, argv[3], argv[4], std::stoi(argv[2]));
        }
    return benchsupport::runBenchmarks(argc, argv);
}
