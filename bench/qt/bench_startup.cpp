// Start-up to a shown main window under the Qt backend (offscreen): the
// start-up procedure with the main window, over a data folder of 2,000
// games, 5,000 players and 300 affiliations, against the same start over an
// empty data folder. The difference is what the data costs; the goal is
// below one second. The splash's minimum time is left out (the clock is a
// test clock whose sleep returns at once): it is the same for both runs.
#include "core/gameRecords.h"
#include "core/startUp.h"
#include "main/frmMain.h"
#include "platform/forms/Services.h"
#include "platform/qt/QtBackend.h"
#include "support/DataFolder.h"
#include "support/TempHome.h"
#include "support/forms/TestDesktop.h"

#include "qtApplication.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include "../benchMain.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// Files written moments ago are checked byte by byte by the profile layer
// until their time is safely past; a user's stored data is older than that.
void ageFiles(const std::string& folder) {
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) std::filesystem::last_write_time(entry.path(), past);
}

// A season's worth of stored data: 20 series, 10 courses, 300 affiliations,
// 5,000 players and 2,000 games of 24 players each.
void writeLargeData(const testsupport::DataFolder& data) {
    std::vector<testsupport::NamedEntry> series, cources;
    for (int n = 1; n <= 20; ++n)
        series.push_back({n, "シリーズ＆大会 第" + std::to_string(n) + "回", n % 7 == 0 ? 2 : 0});
    for (int n = 1; n <= 10; ++n) cources.push_back({n, "パークゴルフ場 " + std::to_string(n), 0});
    data.writeSeries(series);
    data.writeCources(cources);
    std::vector<testsupport::GroupEntry> groups;
    for (int n = 1; n <= 300; ++n) groups.push_back({n, "パークゴルフ協会 支部" + std::to_string(n), "支部", 0});
    data.writeGroups(groups);
    std::vector<testsupport::PlayerEntry> players;
    for (int n = 1; n <= 5000; ++n)
        players.push_back({n, "選手" + std::to_string(n), "1950/06/15", 1 + n % 2, 1 + n % 300, "せんしゅ", "札幌市",
                           n % 50 == 0 ? 2 : 0});
    data.writePlayers(players);

    testsupport::GameEntry game;
    game.hole = 9;
    game.round = 4;
    game.roundNames = {"A", "B", "C", "D"};
    std::string holes;
    for (int cell = 0; cell < 36; ++cell) holes += std::to_string(2 + cell % 4) + ",";
    for (int p = 1; p <= 24; ++p) game.scores.push_back({p * 7, holes, p % 4 ? "" : "チーム", 0});
    for (int n = 1; n <= 2000; ++n) {
        game.date =
            "20" + std::to_string(10 + n / 400) + "/" + std::to_string(1 + n % 12) + "/" + std::to_string(1 + n % 28);
        game.title = "月例会 第" + std::to_string(n) + "戦";
        game.seriesId = n % 20;
        game.courceId = n % 11;
        data.writeGame(n, game);
    }
    data.writeManager("2000");
}

// One start: the start-up procedure until the main window is shown and
// painted. Returns the seconds it took.
double startOnce() {
    std::unique_ptr<frmMain> window;
    setMainWindowShower([&] {
        window = std::make_unique<frmMain>();
        window->Show();
    });
    const auto start = Clock::now();
    Main();
    benchsupport::settle();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!window || !window->Visible()) throw std::runtime_error("the main window did not open");
    window->Unload();
    window.reset();
    benchsupport::settle();
    return seconds;
}

// Points the folders of the program at one of the two homes.
void useHome(const testsupport::TempHome& home) {
    const std::filesystem::path& root = home.path();
    ::setenv("HOME", root.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root / ".local/share").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / ".config").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (root / ".cache").c_str(), 1);
}

struct Desktop {
    Desktop() {
        benchsupport::application();
        forms::setBackend(&backend);
        forms::setPresenter(&boxes);
        forms::setClock(&clock);
    }
    ~Desktop() {
        setMainWindowShower(nullptr);
        forms::setClock(nullptr);
        forms::setPresenter(nullptr);
        forms::setBackend(nullptr);
    }
    qtui::QtBackend backend;
    forms::doubles::RecorderPresenter boxes;
    forms::doubles::FixedClock clock;
    PrevInstanceTestScope alone{[] { return false; }};
};

void BM_StartUpToShownMainWindow(benchmark::State& state) {
    Desktop desk;
    testsupport::TempHome emptyHome;
    testsupport::DataFolder emptyData(emptyHome);
    testsupport::TempHome fullHome;
    testsupport::DataFolder fullData(fullHome);
    writeLargeData(fullData);
    ageFiles(fullHome.path().string());

    double empty = 0, full = 0;
    for (auto _ : state) {
        state.PauseTiming();
        useHome(emptyHome);
        empty += startOnce();
        useHome(fullHome);
        state.ResumeTiming();
        full += startOnce();
        if (glngGamesMax() != 1999 || gtypPlayers.size() != 5000 || gtypBelongs.size() != 300)
            state.SkipWithError("the data was not read whole");
        if (!desk.boxes.messages().empty()) state.SkipWithError(desk.boxes.last().prompt.c_str());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["empty_ms"] = empty / n * 1000;
    state.counters["full_ms"] = full / n * 1000;
    state.counters["difference_ms"] = (full - empty) / n * 1000;
    std::printf("start-up with the data: %.0f ms, empty: %.0f ms, difference %.0f ms (goal: below 1000 ms) %s\n",
                full / n * 1000, empty / n * 1000, (full - empty) / n * 1000,
                (full - empty) / n < 1.0 ? "met" : "NOT MET");
}

} // namespace

BENCHMARK(BM_StartUpToShownMainWindow)->Unit(benchmark::kMillisecond)->Iterations(3);
LUMORA_BENCHMARK_MAIN()
