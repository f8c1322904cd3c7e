#pragma once
#include "core/gameRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The main window's game list as plain data: which stored games it lists, in
// which order, under which columns, and what each cell says. The window only
// puts them into its grid; tests read them without a window.

// What the list is filtered by: the item data of the chosen series (-1 all,
// 0 none), game shape (-1 all, else holes per course × 100 + courses) and
// course (-1 all, 0 none), and the period's first and last dates
// ("yyyy/mm/dd"; empty: open at that end).
struct GameListFilter {
    int32_t season = -1;
    int32_t shape = -1;
    int32_t cource = -1;
    std::string from, to;
};

// The games that pass the filter, earliest date first and games of one date
// in stored order: their indexes in `games`.
std::vector<int32_t> listedGames(const std::vector<typGameInfo>& games, const GameListFilter& filter);

enum class GameColumn { Tally, Number, Date, Shape, Entrants, Title, Cource, Series };

struct GameListColumn {
    GameColumn kind;
    const char* header;
    int32_t alignment;
    int32_t width; // twips
};

// The columns shown: the shape, course and series columns only while their
// filter is on "すべて"; the title takes the width of those left out, so the
// list is always 11050 twips wide.
std::vector<GameListColumn> gameListColumns(const GameListFilter& filter);

// What a cell of `game` shows at list row `row` (1 for the first game): the
// row number, the date in era form, the shape, the entrants, the title, the
// course and series names (read from their registries; empty for none); the
// tally column shows a box and no text.
std::string gameCellText(GameColumn column, const typGameInfo& game, int32_t row);
