// Gathering the selected games into season rows, and ordering those rows.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <new>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "core/gameFile.h"
#include "core/helpers.h"
#include "core/iniFile.h"
#include "core/season.h"
#include "core/seasonRead.h"
#include "core/seasonShared.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "platform/text/RuntimeError.h"

namespace {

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
    // Packs and score rows are made only for the game read last, which stays
    // the current game, as reading and unpacking each game in turn would
    // leave it.
    bool anyRead = false;
    bool unpack = false;
    std::vector<ScorePackReader::PackView> packs;
    const bool failed = season::trapped("gfSetSeasonVarnel", [&] {
        season::makeRoomForRows(gtypSeasonScores);
        for (int32_t i = 0; i <= glngSeasonGamesMax(); ++i) {
            const int32_t g = glngSeasonGames.item(i);
            gtypGame = season::gatheredGame(gtypGames.item(g));
            // A game left out leaves no rows of an earlier game behind.
            unpack = false;
            gtypScores.clear();
            if (!isPlayableShape(gtypGame)) {
                skipped.push_back({g, SeasonSkippedGame::Reason::Shape});
                continue;
            }
            // Reading a stored game leaves the in-memory tables empty, as
            // gsReadScoreData does.
            if (!gameFilePath(gtypGame).empty()) gsClearIniEx();
            anyRead = true;
            const ScorePackReader::Result read = season::readSeasonGame(gtypGame, packs);
            if (read == ScorePackReader::Result::LoadFailed) showIniLoadFailure();
            if (read != ScorePackReader::Result::Read) {
                skipped.push_back({g, SeasonSkippedGame::Reason::Unreadable});
                continue;
            }
            unpack = true;
            if (season::trapped("pfReadSeasonScore", [&] {
                    season::appendSeasonRows(gtypGame, g, intKind, packs, gtypSeasonScores);
                    return false;
                }))
                return true;
        }
        return false;
    });
    if (anyRead) ScorePackReader::assignPacks(packs, gtypScorePacks);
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

SeasonOutcome gfSortSeasonVarnel() {
    if (glngSeasonScoresMax() < 0) return SeasonOutcome::Nothing;
    return season::computed("gfSortSeasonVarnel", [] {
        const KeyParts parts = readKeyParts(gtypSeasonScores);
        const std::optional<std::vector<uint64_t>> numbers = numberKeys(parts);
        placeInOrder(gtypSeasonScores,
                     numbers ? sortMostlyDistinctKeys(*numbers) : sortMostlyDistinctKeys(textKeys(parts)));
        return false;
    });
}
