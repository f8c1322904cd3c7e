#pragma once
// The stored seasons that the season benchmarks share: 500 (or 5,000) games
// of 100 players (9 holes x 2 courses, the three handicap kinds in turn,
// nine teams with Japanese names of 6 to 10 characters and none), each
// written once per benchmark program, and every game selected, as the main
// window hands a season over.
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "core/gameFile.h"
#include "core/gameRecords.h"
#include "core/globals.h"
#include "core/resultRecords.h"
#include "support/DataFolder.h"
#include "support/TempHome.h"

namespace benchsupport {

constexpr int kGames = 500;
constexpr int kPlayers = 100;

// Every stored game selected for the season, as the main window hands them over.
inline void selectEveryGame() {
    gsReadGameList();
    glngSeasonGames.clear();
    for (int32_t g = 0; g <= glngGamesMax(); ++g) glngSeasonGames.append(g);
    gtypSeasonGame.Hole = 9;
    gtypSeasonGame.Round = 2;
}

// The teams of the stored games, as clubs name them: longer than the bytes
// a row keeps inline, as in the program's own data.
inline const std::vector<std::string> kTeams = {
    "札幌中央クラブ",   "旭川パークゴルフ会", "函館ベイサイド",   "小樽運河クラブ", "帯広ひまわり会",
    "釧路湿原ゴルフ部", "北見ハッカ倶楽部",   "苫小牧シーサイド", "江別れんが会",
};

struct Season {
    testsupport::TempHome home;
    testsupport::DataFolder data{home};
    std::vector<std::string> paths;

    explicit Season(int games, int players = kPlayers) {
        for (int n = 1; n <= games; ++n) {
            testsupport::GameEntry game;
            game.date = "2010/" + std::to_string(n % 12 + 1) + "/" + std::to_string(n % 28 + 1);
            game.title = "秋季パークゴルフ大会";
            game.hole = 9;
            game.round = 2;
            game.handiCapKind = n % 3;
            for (int p = 0; p < players; ++p) {
                std::string holes;
                for (int cell = 0; cell < 18; ++cell) holes += std::to_string(2 + (n + p + cell) % 4) + ",";
                game.scores.push_back({1000 + p, holes, p % 10 == 0 ? "" : kTeams[static_cast<std::size_t>(p % 10 - 1)],
                                       (p % 7 - 3) * 5});
            }
            data.writeGame(n, game);
            paths.push_back(data.gamePath(n));
        }
        data.writeManager(std::to_string(games));
        ageFiles(data.gamesFolder());
        // Stored games were written out long ago: a read that met them still
        // being written back would wait for the disk.
        sync();
        selectEveryGame();
    }

    // Makes this season the one the program works on (several may be stored).
    void select() const {
        setPathGlobals(data.userFolder(), data.docFolder());
        selectEveryGame();
    }
};

// Written on first use, and selected.
inline Season& season(int games = kGames) {
    static std::map<int, std::unique_ptr<Season>> stored;
    std::unique_ptr<Season>& s = stored[games];
    if (!s) s = std::make_unique<Season>(games);
    s->select();
    return *s;
}

} // namespace benchsupport
