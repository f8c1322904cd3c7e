#pragma once
// Reading the selected games' files into season rows, one game after the
// other in the order of the selection.
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "core/gameFile.h"
#include "core/gameRecords.h"
#include "core/resultRecords.h"

namespace season {

// What reading one selected game gave.
struct GameRead {
    // Whether its file was read: false for a game whose shape no score row
    // can hold (nothing is read of it).
    bool read = false;
    ScorePackReader::Result result = ScorePackReader::Result::NotRead;
    // The run-time error (an overflow) that stopped its rows; the rows before
    // it are kept.
    std::exception_ptr error;
};

// The selected game as the gathering reads it: a series that counts no
// handicap reads every game without one.
typGameInfo gatheredGame(const typGameInfo& listed);

// Reads the selected games (glngSeasonGames) in order, with their rows under
// the gathering kind appended to `rows`, which first get room for every row
// the games can give. After game i (from 0) is read, take(i, read) is
// called; when it returns true nothing more is read. Afterwards `packs`
// holds the packs of the last game whose file was read, as views that stay
// valid until the next reading.
void readSeasonGames(int16_t kind, VbArray<typSeasonScore>& rows, std::vector<ScorePackReader::PackView>& packs,
                     const std::function<bool(int32_t i, const GameRead& read)>& take);

} // namespace season
