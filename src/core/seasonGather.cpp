// Gathering the selected games into season rows, and ordering those rows.
#include <algorithm>
#include <cstdint>
#include <new>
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

} // namespace

bool gfSetSeasonVarnel(int16_t intKind, std::vector<SeasonSkippedGame>& skipped) {
    skipped.clear();
    if (glngSeasonGamesMax() == -1) return true;
    // Packs and score rows are made only for the game read last, which stays
    // the current game, as reading and unpacking each game in turn would
    // leave it.
    int32_t readLast = -1;
    bool unpack = false;
    const bool failed = season::trapped("gfSetSeasonVarnel", [&] {
        reserveSeasonRows();
        bool stopped = false;
        season::readSeasonGames(intKind, gtypSeasonScores, [&](int32_t i, const season::GameRead& read) {
            const int32_t g = glngSeasonGames.item(i);
            gtypGame = season::gatheredGame(gtypGames.item(g));
            // A game left out leaves no rows of an earlier game behind.
            unpack = false;
            gtypScores.clear();
            if (!read.read) {
                skipped.push_back({g, SeasonSkippedGame::Reason::Shape});
                return false;
            }
            // Reading a stored game leaves the in-memory tables empty, as
            // gsReadScoreData does.
            if (!gameFilePath(gtypGame).empty()) gsClearIniEx();
            readLast = g;
            if (read.result == ScorePackReader::Result::LoadFailed) showIniLoadFailure();
            if (read.result != ScorePackReader::Result::Read) {
                skipped.push_back({g, SeasonSkippedGame::Reason::Unreadable});
                return false;
            }
            unpack = true;
            if (read.error)
                stopped = season::trapped("pfReadSeasonScore", [&]() -> bool { std::rethrow_exception(read.error); });
            return stopped;
        });
        return stopped;
    });
    if (readLast >= 0) {
        // The packs of the game read last, read again on this thread: the
        // views of the reading may have been another thread's.
        static ScorePackReader reader;
        std::vector<ScorePackReader::PackView> packs;
        const typGameInfo game = season::gatheredGame(gtypGames.item(readLast));
        (void)reader.readViews(gameFilePath(game), gameCells(game), packs);
        ScorePackReader::assignPacks(packs, gtypScorePacks);
    }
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
        // The key: the player, the game's date and the game. A game's rows
        // were gathered together, so its part of the key is made once.
        std::vector<std::string> keys;
        keys.reserve(gtypSeasonScores.size());
        std::string date, gamePart;
        int32_t game = 0;
        for (std::size_t i = 0; i < gtypSeasonScores.size(); ++i) {
            const typSeasonScore& row = gtypSeasonScores[i];
            if (i == 0 || row.GameIndex != game || row.Date.view() != date) {
                game = row.GameIndex;
                date = row.Date;
                gamePart = text::FormatDateText(date, "yyyy/mm/dd") + text::Format(game, "000000");
            }
            keys.push_back(text::Format(row.IDNo, "00000000") + gamePart);
        }
        placeInOrder(gtypSeasonScores, sortMostlyDistinctKeys(keys));
        return false;
    });
}
