// Reading the selected games into season rows.
#include "core/seasonRead.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/courseRules.h"
#include "core/fastRead/courseDigits.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/scoreCells.h"
#include "platform/files/FileOps.h"
#include "platform/files/Memory.h"

namespace season {

namespace {

// Adds one complete course to a row: its strokes to the hole positions and
// to the counts of holes played in 1 to 5 strokes, the holes played and the
// strokes. A hole holds at most 32767 strokes, so no sum of one game's
// courses leaves 32 bits.
void addCourse(typSeasonScore& row, const CourseStrokes& course, int16_t hole) {
    for (std::size_t h = 0; h < static_cast<std::size_t>(hole); ++h) {
        const int32_t v = course.strokes[h];
        row.HoleScore[h] += v;
        if (v <= 5) ++row.StrokeCount[static_cast<std::size_t>(v - 1)];
    }
    row.HolesDone += hole;
    row.Strokes += course.sum;
}

// Total = Strokes x 10 + Handicap, in tenths (the overflow error outside 32
// bits).
void setTotal(typSeasonScore& row) { row.Total = checkedSum(row.Handicap, row.Strokes * 10LL); }

// The season rows of a game, read from the players' packs: a pack's cells
// course by course, course c (from 0) in cells c x Hole to (c + 1) x Hole - 1,
// the holes its score row (RoundNo c + 1) would hold after unpacking. The
// game has a playable shape (Hole 1..18, Round 1..10).
class GameRows {
public:
    explicit GameRows(const typGameInfo& game) : game_(game) {}

    // The player's complete courses summed into row (its numbers only).
    // False when the player has no complete course, or when `whole` and one
    // of the player's courses is incomplete: nothing of the row is then used.
    bool gameRow(const ScorePackReader::PackView& pack, typSeasonScore& row, bool whole) {
        ScoreCells cells(pack.Holes);
        for (int c = 0; c < game_.Round; ++c) {
            if (!fastRead::readCourse(game_.Hole, cells, course_)) continue;
            addCourse(row, course_, game_.Hole);
            row.RoundScore[static_cast<std::size_t>(c)] = course_.sum;
            ++row.RoundsDone;
        }
        if (row.RoundsDone == 0 || (whole && row.RoundsDone != game_.Round)) return false;
        // Per course, or per game: the share of the courses completed. Any
        // kind but 1 and 2 counts no handicap.
        if (game_.HandiCapKind == 1)
            for (int c = 0; c < row.RoundsDone; ++c) row.Handicap = checkedSum(row.Handicap, pack.Handicap);
        if (game_.HandiCapKind == 2) row.Handicap = gameHandicapShare(pack.Handicap, row.RoundsDone, game_.Round);
        setTotal(row);
        return true;
    }

    // The player's best complete course (its numbers only; the row's date
    // and game stay): the lowest total, the earliest of equal ones. False
    // when the player has no complete course.
    bool bestCourseRow(const ScorePackReader::PackView& pack, typSeasonScore& best) {
        ScoreCells cells(pack.Holes);
        bool found = false;
        std::string bestKey;
        for (int c = 0; c < game_.Round; ++c) {
            if (!fastRead::readCourse(game_.Hole, cells, course_)) continue;
            typSeasonScore row;
            row.Games = c + 1; // the course's RoundNo
            addCourse(row, course_, game_.Hole);
            row.Handicap = courseHandicap(game_.HandiCapKind, pack.Handicap, game_.Round);
            setTotal(row);
            std::string key = (row.Strokes == 0 ? "100" : "099") + keyNumber(row.Total + 100000LL, "000000");
            if (!found || key < bestKey) {
                // best keeps its date and game.
                row.Date = best.Date;
                row.GameIndex = best.GameIndex;
                best = row;
                bestKey = std::move(key);
                found = true;
            }
        }
        return found;
    }

private:
    const typGameInfo& game_;
    CourseStrokes course_;
};

using PackView = ScorePackReader::PackView;

// The selected game i (from 0) as the gathering reads it; none when the
// selection names no listed game.
std::optional<typGameInfo> selectedGame(int32_t i) {
    if (i < 0 || i > glngSeasonGamesMax()) return std::nullopt;
    const int32_t g = glngSeasonGames[static_cast<std::size_t>(i)];
    if (g < 0 || g > glngGamesMax()) return std::nullopt;
    return gatheredGame(gtypGames[static_cast<std::size_t>(g)]);
}

// The fewest bytes of a game file that give a season row: its own score
// section, at least "[Score1]", "IDNo=1" and "Holes=1" (one hole in one),
// with a line break after each of the first two.
constexpr std::uintmax_t kLeastRowBytes = 23;

// The rows selected game i can give at most: one per player its header
// counts, but never more than its file has bytes for, so that a header
// that overstates the players takes no room.
std::size_t rowsPromised(int32_t i) {
    const std::optional<typGameInfo> game = selectedGame(i);
    if (!game || !isPlayableShape(*game)) return 0;
    const std::optional<std::uintmax_t> size = files::fileSize(gameFilePath(*game));
    if (!size) return 0;
    const auto players = static_cast<std::uintmax_t>(std::clamp(game->MaxScoreNo, 0, kMaxScoreSections));
    return static_cast<std::size_t>(std::min(players, *size / kLeastRowBytes));
}

} // namespace

typGameInfo gatheredGame(const typGameInfo& listed) {
    typGameInfo game = listed;
    if (gintSeriesHandicap == 1) game.HandiCapKind = 0;
    return game;
}

void makeRoomForRows(VbArray<typSeasonScore>& rows) {
    // Where even that cannot be had, the rows grow as they come. New room
    // takes large pages: in a fresh process the rows are the most memory a
    // gathering writes for the first time.
    std::size_t promised = 0;
    for (int32_t i = 0; i <= glngSeasonGamesMax(); ++i) promised += rowsPromised(i);
    try {
        const std::size_t had = rows.capacity();
        rows.reserve(rows.size() + promised);
        if (rows.capacity() != had) files::preferLargePages(rows.data(), rows.capacity() * sizeof(typSeasonScore));
    } catch (const std::bad_alloc&) {
    }
}

ScorePackReader::Result readSeasonGame(const typGameInfo& game, std::vector<PackView>& packs) {
    // Between games and gatherings the reader keeps its buffers.
    static ScorePackReader reader;
    return reader.readViews(gameFilePath(game), gameCells(game), packs);
}

void appendSeasonRows(const typGameInfo& game, int32_t g, int16_t kind, const std::vector<PackView>& packs,
                      VbArray<typSeasonScore>& rows) {
    if (kind < 1 || kind > 14) return;
    GameRows builder(game);
    // Every row of the game starts as a copy of this one.
    typSeasonScore blank;
    blank.Date = game.Date;
    blank.GameIndex = g;
    for (const PackView& pack : packs) {
        typSeasonScore row = blank;
        const bool wanted = kind == 5 ? builder.bestCourseRow(pack, row) : builder.gameRow(pack, row, kind == 2);
        if (!wanted) continue;
        row.IDNo = pack.IDNo;
        row.TeamID = pack.TeamID;
        rows.push_back(row);
    }
}

} // namespace season
