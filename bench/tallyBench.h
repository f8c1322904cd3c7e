#pragma once
// The stored game the tally benchmarks open: `count` players of 18 holes x 3
// courses, every hole entered, most of them in a team, all registered.
#include <string>
#include <vector>

#include "benchSupport.h"
#include "core/gameFile.h"
#include "core/gameRecords.h"
#include "core/globals.h"
#include "core/registries.h"
#include "support/DataFolder.h"

namespace benchsupport {

// Stores the game as game 1 and registers its players.
inline void writeBigGame(testsupport::DataFolder& data, int count) {
    std::vector<testsupport::PlayerEntry> players;
    for (int id = 1; id <= count; ++id)
        players.push_back({id, "選手" + std::to_string(id), "1950/06/15", 1 + id % 2, 0, "", "札幌市", 0});
    data.writePlayers(players);
    testsupport::GameEntry game;
    game.title = "秋季パークゴルフ大会";
    game.hole = 18;
    game.round = 3;
    game.roundNames = {"A", "B", "C"};
    game.handiCapKind = 2;
    std::string holes;
    for (int cell = 0; cell < 54; ++cell) holes += std::to_string(2 + cell % 5) + ",";
    for (int id = 1; id <= count; ++id)
        game.scores.push_back({id, holes, id % 3 ? std::string(1, char('A' + id % 7)) : "", 15});
    data.writeGame(1, game);
    data.writeManager("1");
    ageFiles(data.gamesFolder());
}

// As the main window leaves things before the tally opens: the players
// loaded, the games listed, game 1 chosen.
inline void chooseBigGame() {
    loadPlayers();
    gsReadGameList();
    gtypGame = gtypGames[0];
}

} // namespace benchsupport
