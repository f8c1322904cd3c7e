#pragma once
// Reading the selected games' files into season rows. Each game is read and
// its rows built on its own, so several games are read at once on a machine
// with CPUs to spare; the rows reach the gathering game by game, in the
// order of the selection, as reading them one after the other would give
// them.
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "core/gameFile.h"
#include "core/gameRecords.h"
#include "core/resultRecords.h"
#include "core/vbArray.h"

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
// the games' headers promise. After the rows of game i (from 0) are
// appended, take(i, read) is called on this thread; when it returns true
// nothing more is read. The game itself the caller takes from the list
// (a reader on another thread only looks at what is there).
void readSeasonGames(int16_t kind, SeasonScoreRows& rows,
                     const std::function<bool(int32_t i, const GameRead& read)>& take);

// While it lives, readSeasonGames reads on `threads` threads (1: on the
// caller's alone; eight at most), however few games each then has, and the
// threads that help the caller pause for `pause` before each game they
// read, as one kept from its CPU by other programs would. Without one it
// uses every CPU the process may use, where the games are many enough.
class SeasonReadThreads {
public:
    explicit SeasonReadThreads(unsigned threads, std::chrono::microseconds pause = {});
    ~SeasonReadThreads();
    SeasonReadThreads(const SeasonReadThreads&) = delete;
    SeasonReadThreads& operator=(const SeasonReadThreads&) = delete;

private:
    unsigned saved_;
    std::chrono::microseconds savedPause_;
};

} // namespace season
