// Gathering the selected games into season rows, and ordering those rows.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <new>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "core/courseRules.h"
#include "core/fastRead/courseDigits.h"
#include "core/gameFile.h"
#include "core/helpers.h"
#include "core/iniFile.h"
#include "core/scoreCells.h"
#include "core/season.h"
#include "core/seasonShared.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "platform/text/RuntimeError.h"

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

// Appends to gtypSeasonScores the season rows of the game in gtypGame (game
// index g) from its packs (one per player, as unpacking would give the
// player's Round score rows), under the gathering kind. True after a trapped
// run-time error (an overflow), which keeps the rows before it.
bool pfReadSeasonScore(int32_t g, int16_t kind, const std::vector<PackView>& packs) {
    if (kind < 1 || kind > 14) return false;
    return season::trapped("pfReadSeasonScore", [&] {
        GameRows builder(gtypGame);
        // Every row of the game starts as a copy of this one.
        typSeasonScore blank;
        blank.Date = gtypGame.Date;
        blank.GameIndex = g;
        for (const PackView& pack : packs) {
            // Built where it stays, so that its memory is written once; a
            // row not wanted, or one whose sums overflow, is taken off again.
            typSeasonScore& row = gtypSeasonScores.emplace_back(blank);
            try {
                const bool wanted =
                    kind == 5 ? builder.bestCourseRow(pack, row) : builder.gameRow(pack, row, kind == 2);
                if (!wanted) {
                    gtypSeasonScores.pop_back();
                    continue;
                }
                row.IDNo = pack.IDNo;
                row.TeamID = pack.TeamID;
            } catch (...) {
                gtypSeasonScores.pop_back();
                throw;
            }
        }
        return false;
    });
}

// Room at once for every row the selected games can give, one per player
// as their headers count them (a game file holds at most kMaxScoreSections
// players): rows that grew game by game would be moved, and fresh pages
// written, again and again. Room that a damaged header overstates is only
// address space, whose pages are never touched; where even that cannot be
// had, the rows grow as they come.
void reserveSeasonRows() {
    std::size_t expected = gtypSeasonScores.size();
    for (int32_t g : glngSeasonGames)
        if (g >= 0 && g <= glngGamesMax())
            expected += static_cast<std::size_t>(std::clamp(gtypGames[static_cast<std::size_t>(g)].MaxScoreNo, 0,
                                                            kMaxScoreSections));
    try {
        gtypSeasonScores.reserve(expected);
    } catch (const std::bad_alloc&) {
        // The rows grow as they come.
    }
}

// Puts the rows in the given order (order[k]: the row that goes to place
// k), each row moved once, cycle by cycle: a season's rows take megabytes,
// and a second array of them would be written afresh page by page.
void placeInOrder(VbArray<typSeasonScore>& rows, std::vector<int32_t> order) {
    constexpr int32_t kPlaced = -1;
    for (std::size_t start = 0; start < rows.size(); ++start) {
        if (order[start] == kPlaced) continue;
        const typSeasonScore held = rows[start];
        std::size_t to = start;
        for (;;) {
            const auto from = static_cast<std::size_t>(order[to]);
            order[to] = kPlaced;
            if (from == start) break;
            rows[to] = rows[from];
            to = from;
        }
        rows[to] = held;
    }
}

// The rows' sort key is the text of the player ("00000000"), the game's date
// ("yyyy/mm/dd") and the game ("000000"). A game's rows were gathered
// together, so the game's part of the key is made once for each run of them.
struct GameRun {
    std::size_t first; // the run's first row
    std::string part;  // the date's and the game's part of the key
};

// What the rows' keys are made of, read in one pass: the rows take
// megabytes, and each further pass over them costs about what sorting the
// keys does.
struct KeyParts {
    std::vector<int32_t> players; // each row's player
    std::vector<GameRun> runs;
};

KeyParts readKeyParts(const VbArray<typSeasonScore>& rows) {
    KeyParts parts;
    parts.players.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const typSeasonScore& row = rows[i];
        parts.players[i] = row.IDNo;
        if (i == 0 || row.GameIndex != rows[i - 1].GameIndex || row.Date.view() != rows[i - 1].Date.view())
            parts.runs.push_back({i, text::FormatDateText(row.Date, "yyyy/mm/dd") +
                                         text::Format(row.GameIndex, "000000")});
    }
    return parts;
}

// Calls use(row, run) for each row with the run it belongs to.
template <class Use>
void forEachRow(const KeyParts& parts, Use use) {
    for (std::size_t r = 0; r < parts.runs.size(); ++r) {
        const std::size_t end = r + 1 < parts.runs.size() ? parts.runs[r + 1].first : parts.players.size();
        for (std::size_t i = parts.runs[r].first; i < end; ++i) use(i, r);
    }
}

std::vector<std::string> textKeys(const KeyParts& parts) {
    std::vector<std::string> keys(parts.players.size());
    forEachRow(parts, [&](std::size_t i, std::size_t r) {
        keys[i] = text::Format(parts.players[i], "00000000") + parts.runs[r].part;
    });
    return keys;
}

// The keys as numbers that order as their texts do, and are equal where
// those are: the player's number above the rank of the run's part among all
// the parts. That holds while every player's text is eight digits, the
// player's number from 0 to 99999999, so that the texts compare the players
// first and then the parts; nothing when one is outside.
std::optional<std::vector<uint64_t>> numberKeys(const KeyParts& parts) {
    constexpr int32_t kMostEightDigits = 99999999;
    if (std::any_of(parts.players.begin(), parts.players.end(),
                    [](int32_t player) { return player < 0 || player > kMostEightDigits; }))
        return std::nullopt;
    const std::vector<GameRun>& runs = parts.runs;
    std::vector<uint32_t> byPart(runs.size());
    std::iota(byPart.begin(), byPart.end(), 0U);
    std::sort(byPart.begin(), byPart.end(), [&runs](uint32_t a, uint32_t b) { return runs[a].part < runs[b].part; });
    std::vector<uint64_t> rank(runs.size());
    for (std::size_t k = 1; k < byPart.size(); ++k)
        rank[byPart[k]] = rank[byPart[k - 1]] + (runs[byPart[k - 1]].part < runs[byPart[k]].part ? 1 : 0);
    const int rankBits = std::bit_width(runs.size());
    std::vector<uint64_t> keys(parts.players.size());
    forEachRow(parts, [&](std::size_t i, std::size_t r) {
        keys[i] = static_cast<uint64_t>(parts.players[i]) << rankBits | rank[r];
    });
    return keys;
}

} // namespace

bool gfSetSeasonVarnel(int16_t intKind, std::vector<SeasonSkippedGame>& skipped) {
    skipped.clear();
    if (glngSeasonGamesMax() == -1) return true;
    // The rows are gathered from the files' packs as views; packs and score
    // rows are made only for the game read last, which stays the current
    // game, as reading and unpacking each game in turn would leave it.
    static ScorePackReader reader;
    std::vector<PackView> packs;
    bool readAny = false, unpack = false;
    const bool failed = season::trapped("gfSetSeasonVarnel", [&] {
        reserveSeasonRows();
        for (int32_t i = 0; i <= glngSeasonGamesMax(); ++i) {
            const int32_t g = glngSeasonGames.item(i);
            gtypGame = gtypGames.item(g);
            if (gintSeriesHandicap == 1) gtypGame.HandiCapKind = 0;
            // A game left out leaves no rows of an earlier game behind.
            unpack = false;
            gtypScores.clear();
            if (!isPlayableShape(gtypGame)) {
                skipped.push_back({g, SeasonSkippedGame::Reason::Shape});
                continue;
            }
            // Reading a stored game leaves the in-memory tables empty, as
            // gsReadScoreData does.
            const std::string path = gameFilePath(gtypGame);
            if (!path.empty()) gsClearIniEx();
            const ScorePackReader::Result result = reader.readViews(path, gameCells(gtypGame), packs);
            readAny = true;
            if (result == ScorePackReader::Result::LoadFailed) showIniLoadFailure();
            if (result != ScorePackReader::Result::Read) {
                skipped.push_back({g, SeasonSkippedGame::Reason::Unreadable});
                continue;
            }
            unpack = true;
            if (pfReadSeasonScore(g, intKind, packs)) return true;
        }
        return false;
    });
    // The views of the game read last are still those of its file.
    if (readAny) ScorePackReader::assignPacks(packs, gtypScorePacks);
    // That game has a playable shape, so its unpacking cannot fail.
    if (unpack) gsUnpackScoreData();
    return failed;
}

std::string seasonSkippedPrompt(const std::vector<SeasonSkippedGame>& skipped) {
    std::string prompt = "次のゲームは集計から除きました。";
    for (const SeasonSkippedGame& left : skipped) {
        const typGameInfo& game = gtypGames.item(left.GameIndex);
        prompt += "\r\n" + game.FileName + "（" + game.Date + " " + game.Tittle + "）：" +
                  (left.reason == SeasonSkippedGame::Reason::Shape ? "ホール数またはコース数が正しくありません。"
                                                                   : "ファイルを読み込めません。");
    }
    return prompt;
}

bool gfSortSeasonVarnel() {
    if (glngSeasonScoresMax() < 0) return true;
    return season::trapped("gfSortSeasonVarnel", [] {
        const KeyParts parts = readKeyParts(gtypSeasonScores);
        const std::optional<std::vector<uint64_t>> numbers = numberKeys(parts);
        placeInOrder(gtypSeasonScores,
                     numbers ? sortMostlyDistinctKeys(*numbers) : sortMostlyDistinctKeys(textKeys(parts)));
        return false;
    });
}
