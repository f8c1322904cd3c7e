/*
 * Helpers the result lists use to append cells, either through a ListRowOut or straight to a
 * ListTable row by wrapping its cells. ListedPlayer looks up the registry record and the birth
 * date once, so addPlayerCells can fill the name, age and gender cells without repeating the
 * lookup. A missing record leaves the name and age cells blank.
 */
#include "tally/resultCells.h"

#include "core/courseRules.h"
#include "core/helpers.h"
#include "core/players.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

void addResultCell(ListRowOut& row, std::string text, int32_t alignment, std::optional<forms::Color> back, bool bold) {
    row.add(ListCell{std::move(text), alignment, back, std::nullopt, bold});
}

void addResultCell(ListRow& row, std::string text, int32_t alignment, std::optional<forms::Color> back, bool bold) {
    // Wraps row.cells so that both overloads append through one path.
    ListRowOut out(row.cells);
    addResultCell(out, std::move(text), alignment, back, bold);
}

std::string handicapShareText(const typGameInfo& game, int32_t handicap, int32_t roundsDone) {
    // Kind 2 scales the game handicap by the complete courses; any other kind shows the stored
    // value as it is.
    if (game.HandiCapKind == 2) return gfFormatTenths(gameHandicapShare(handicap, roundsDone, game.Round));
    return gfFormatTenths(handicap);
}

ListRow& newResultRow(ListTable& table, size_t k, std::string first) {
    ListRow& row = table.rows.emplace_back();
    row.itemData = static_cast<int32_t>(k) + 1;
    // Reserving one cell per column avoids regrowing the vector as the row's cells are appended.
    row.cells.reserve(table.columns.size());
    addResultCell(row, std::move(first), AlignCentre, forms::vbButtonFace);
    return row;
}

ListedPlayer::ListedPlayer(int32_t id) : record(findPlayer(id)), born(playerBirthDate(record)) {}

void addPlayerCells(ListRow& row, const std::optional<text::Date>& gameDate, const ListedPlayer& player,
                    std::optional<forms::Color> band) {
    ListRowOut out(row.cells);
    addPlayerCells(out, gameDate, player, band);
}

void addPlayerCells(ListRowOut& row, const std::optional<text::Date>& gameDate, const ListedPlayer& player,
                    std::optional<forms::Color> band) {
    addResultCell(row, player.record ? player.record->Name : std::string(), AlignLeft, band);
    addResultCell(row, player.record ? wholeAgeText(player.born, gameDate) : std::string(), AlignCentre, band);
    addResultCell(row, playerGenderText(player.record, 0), AlignCentre, band);
}
