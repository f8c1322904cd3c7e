/*
 * Turns stored games and a GameListFilter into the main window's game list. listedGames picks and
 * orders indexes into the game vector, gameListColumns picks columns from the same filter, and
 * gameCellText renders one cell of a listed game.
 */
#include "main/gameListRows.h"

#include "core/helpers.h"
#include "core/registryNames.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

std::vector<int32_t> listedGames(const std::vector<typGameInfo>& games, const GameListFilter& filter) {
    const std::string from = text::Trim(filter.from), to = text::Trim(filter.to);
    std::vector<int32_t> listed;
    for (size_t i = 0; i < games.size(); ++i) {
        const typGameInfo& g = games[i];
        if (filter.season != -1 && g.SeriesID != filter.season) continue;
        // The shape packs holes and rounds into one number, so 1802 is split into CInt(18.02) = 18
        // holes and 1802 mod 100 = 2 rounds; both must match.
        if (filter.shape != -1 &&
            (g.Hole != text::CInt(filter.shape / 100.0) || g.Round != text::intMod(filter.shape, 100)))
            continue;
        if (filter.cource != -1 && g.CourceID != filter.cource) continue;
        // The dates are compared as "yyyy/mm/dd" strings, where text order is date order. Both
        // bounds are inclusive, and an empty bound leaves that end open.
        const std::string d = text::FormatDateText(text::Trim(g.Date), "yyyy/mm/dd");
        if ((!from.empty() && from > d) || (!to.empty() && to < d)) continue;
        listed.push_back(static_cast<int32_t>(i));
    }
    // With no listed games there is nothing to sort.
    if (listed.empty()) return listed;

    // Earliest date first; games of one date in stored order.
    const auto rows = static_cast<int32_t>(listed.size());
    std::vector<std::string> keys;
    std::vector<int32_t> order;
    for (int32_t k = 0; k < rows; ++k) {
        // Each key is the stored date followed by the six-digit position k, for example "…" +
        // "000002". Games of one date then sort by position and keep their stored order.
        keys.push_back(games[static_cast<size_t>(listed[static_cast<size_t>(k)])].Date + text::Format(k, "000000"));
        order.push_back(k);
    }
    // `order` starts as 0..rows-1 and is arranged by `keys`. The loop below maps each position
    // back to its index in `games`.
    csQuickSort_Asc(0, rows - 1, order, keys);
    std::vector<int32_t> sorted;
    sorted.reserve(listed.size());
    for (int32_t k : order) sorted.push_back(listed[static_cast<size_t>(k)]);
    return sorted;
}

std::vector<GameListColumn> gameListColumns(const GameListFilter& filter) {
    const bool allSeries = filter.season == -1, allShapes = filter.shape == -1, allCources = filter.cource == -1;
    // The title absorbs each omitted column's width. With every filter on all the title is 2650,
    // with one series chosen it is 4750, and 550+600+1300+1150+600+2650+2100+2100 = 11050.
    const int32_t title = 2650 + (allSeries ? 0 : 2100) + (allShapes ? 0 : 1150) + (allCources ? 0 : 2100);
    std::vector<GameListColumn> cols{
        {GameColumn::Tally, "集計", 2, 550}, {GameColumn::Number, "No.", 2, 600}, {GameColumn::Date, "日付", 2, 1300}};
    if (allShapes) cols.push_back({GameColumn::Shape, "ｹﾞｰﾑ形式", 2, 1150});
    cols.push_back({GameColumn::Entrants, "参加", 2, 600});
    cols.push_back({GameColumn::Title, "タイトル", 0, title});
    if (allCources) cols.push_back({GameColumn::Cource, "コース", 0, 2100});
    if (allSeries) cols.push_back({GameColumn::Series, "シリーズ", 0, 2100});
    return cols;
}

std::string gameCellText(GameColumn column, const typGameInfo& game, int32_t row) {
    switch (column) {
    case GameColumn::Tally: return {};
    case GameColumn::Number: return text::Str(row);
    case GameColumn::Date: return text::FormatDateText(text::Trim(game.Date), "gee/mm/dd");
    case GameColumn::Shape:
        // For example, 18 holes played 2 rounds gives "36H(18x2)".
        return text::Str(game.Hole * game.Round) + "H(" + text::Str(game.Hole) + "x" + text::Str(game.Round) + ")";
    case GameColumn::Entrants: return text::Str(game.MaxScoreNo);
    case GameColumn::Title: return text::Trim(game.Tittle);
    // An ID below 1 (0 means none) gives an empty cell without a registry lookup.
    case GameColumn::Cource: return game.CourceID < 1 ? std::string() : text::Trim(courseName(game.CourceID));
    case GameColumn::Series: return game.SeriesID < 1 ? std::string() : text::Trim(seriesName(game.SeriesID));
    }
    // This is reached only for a value outside the enum.
    return {};
}
