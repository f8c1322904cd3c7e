#pragma once
// Reading the selected games' files into season rows: the gathering reads
// them one after the other in the order of the selection.
#include <cstdint>
#include <vector>

#include "core/gameFile.h"
#include "core/gameRecords.h"
#include "core/resultRecords.h"

namespace season {

// The selected game as the gathering reads it: a series that counts no
// handicap reads every game without one.
typGameInfo gatheredGame(const typGameInfo& listed);

// Gives `rows` room at once for every row the selected games
// (glngSeasonGames) can give, so that they are never moved as they grow.
void makeRoomForRows(VbArray<typSeasonScore>& rows);

// Reads the packs of a selected game (as gatheredGame gives it, with a
// playable shape) into `packs`, as views that stay valid until the next
// reading.
ScorePackReader::Result readSeasonGame(const typGameInfo& game, std::vector<ScorePackReader::PackView>& packs);

// Appends to `rows` the season rows of that game (its index in gtypGames
// g) under the gathering kind, from the packs read. A run-time error (an
// overflow) is raised, with the rows before it kept.
void appendSeasonRows(const typGameInfo& game, int32_t g, int16_t kind,
                      const std::vector<ScorePackReader::PackView>& packs, VbArray<typSeasonScore>& rows);

} // namespace season
