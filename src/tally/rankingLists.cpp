// The individual ranking list (tab 3) and the best-course list (tab 4), and
// the score-table row that a jump from a result list goes to.
#include "core/courseRules.h"
#include "core/helpers.h"
#include "core/players.h"
#include "platform/text/Numbers.h"
#include "tally/resultCells.h"
#include "tally/resultLists.h"
#include "tally/scoreRules.h"

namespace {

// Every second row gets the band, the first not.
std::optional<forms::Color> rowBand(size_t k, std::optional<forms::Color> band) {
    return k % 2 == 1 ? band : std::nullopt;
}

} // namespace

namespace {

// What the ranking list shows of one ranked row, copied when the list is
// made: the grid asks for a row's cells whenever it first shows the row.
struct RankingLine {
    int32_t IDNo = 0, Rank = 0, Strokes = 0, Total = 0, Handicap = 0;
    int16_t RoundsDone = 0;
    FixedArray<int16_t, 10> RoundScore{};
};

void rankingCells(const typGameInfo& game, const std::optional<text::Date>& gameDate, std::optional<forms::Color> band,
                  const RankingLine& r, size_t k, ListRowOut& row) {
    const std::optional<forms::Color> shade = rowBand(k, band);
    // A row with 0 strokes shows "-" in place of its handicap and total.
    const bool played = r.Strokes != 0;
    addResultCell(row, text::Str(r.Rank), AlignCentre, forms::vbButtonFace);
    const ListedPlayer player(r.IDNo);
    addPlayerCells(row, gameDate, player, shade);
    // There is one grey cell per game course, read from RoundScore by position, in step with the
    // course columns.
    for (int c = 0; c < game.Round; ++c)
        addResultCell(row, numberOrDash(r.RoundScore[static_cast<size_t>(c)]), AlignCentre, kListGrey);
    addResultCell(row, numberOrDash(r.Strokes), AlignCentre, shade);
    // The Hc cell is added under the same test that added the Hc column, so cells stay aligned
    // with their columns.
    if (hasHandicap(game.HandiCapKind))
        addResultCell(row, played ? handicapShareText(game, r.Handicap, r.RoundsDone) : "-", AlignCentre, shade);
    addResultCell(row, played ? gfFormatTenths(r.Total) : "-", AlignCentre, kListGrey, true);
    addResultCell(row, birthdayText(game, player.born), AlignCentre, shade);
}

} // namespace

// Copies what each row shows into RankingLine values, so after return the cell callback no longer
// depends on `rows`. A player's record is read only when the grid asks for that row.
ListRows rankingRows(const typGameInfo& game, const VbArray<typRankRow>& rows, int16_t bandVariant) {
    ListRows list;
    list.columns = {{"順位", 550}, {"名前", 2500}, {"年令", 550}, {"性別", 550}};
    for (int c = 0; c < game.Round; ++c) list.columns.push_back({game.RoundName(c), 600});
    list.columns.push_back({"実打数", 800});
    if (hasHandicap(game.HandiCapKind)) list.columns.push_back({"Hc", 800});
    list.columns.push_back({"合計", 1000, true});
    list.columns.push_back({"生年月日", 1300});

    // A game handicap's share is the one cell that can fail: it fails now.
    std::vector<RankingLine> lines;
    lines.reserve(rows.size());
    for (const typRankRow& r : rows) {
        // The result is thrown away, because the call is made only to raise its error here. Rows
        // with 0 strokes are skipped because their Hc cell shows "-".
        if (game.HandiCapKind == 2 && r.Strokes != 0) gameHandicapShare(r.Handicap, r.RoundsDone, game.Round);
        lines.push_back({r.IDNo, r.Rank, r.Strokes, r.Total, r.Handicap, r.RoundsDone, r.RoundScore});
    }
    list.itemData.resize(rows.size());
    // Item data is 1-based, so row k holds k + 1.
    for (size_t k = 0; k < rows.size(); ++k) list.itemData[k] = static_cast<int32_t>(k) + 1;
    const std::optional<forms::Color> band =
        bandVariant != 0 ? std::optional<forms::Color>(kRankingBand) : std::nullopt;
    // The game and the parsed date are captured by value and the lines are moved in, so the list
    // owns all of its data. k indexes the lines without a check.
    list.cells = [game, gameDate = text::parseDate(game.Date), band, lines = std::move(lines)](int32_t k,
                                                                                               ListRowOut& out) {
        const auto index = static_cast<size_t>(k);
        rankingCells(game, gameDate, band, lines[index], index, out);
    };
    return list;
}

ListTable bestCourseList(const typGameInfo& game, const VbArray<typBestCourseRow>& rows) {
    const bool hc = hasHandicap(game.HandiCapKind);
    ListTable table;
    table.columns = {{"順位", 550}, {"名前", 2500}, {"年令", 550}, {"性別", 550}, {"", 600}};
    // Up to 12 holes, each column is 500 twips wide; beyond that the holes share 6500, so 18 holes
    // give 361 each.
    const int32_t holeWidth = game.Hole <= 12 ? 500 : 6500 / game.Hole;
    for (int h = 1; h <= game.Hole; ++h) table.columns.push_back({text::Str(h), holeWidth});
    table.columns.push_back({"実打", 700});
    if (hc) table.columns.push_back({"Hc", 800});
    table.columns.push_back({"合計", 900, true});
    table.columns.push_back({"生年月日", 1300});

    const auto gameDate = text::parseDate(game.Date);
    table.rows.reserve(rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        const typBestCourseRow& r = rows[k];
        // Unlike rankingRows, this list always bands every second row.
        const std::optional<forms::Color> shade = rowBand(k, kBestCourseBand);
        const bool played = r.Strokes != 0;
        ListRow& row = newResultRow(table, k, text::Str(r.Rank));
        const ListedPlayer player(r.IDNo);
        addPlayerCells(row, gameDate, player, shade);
        // A row with strokes names its own course, with RoundNo 1 mapping to the first course
        // name; a row with 0 strokes shows "-".
        addResultCell(row, played ? game.RoundName(r.RoundNo - 1) : "-", AlignCentre, kListGrey);
        for (int h = 0; h < game.Hole; ++h) addResultCell(row, holeCellText(r.Holes(h)), AlignCentre, shade);
        addResultCell(row, numberOrDash(r.Strokes), AlignCentre, kListGrey);
        if (hc) addResultCell(row, played ? gfFormatTenths(r.Handicap) : "-", AlignCentre, shade);
        addResultCell(row, played ? gfFormatTenths(r.Total) : "-", AlignCentre, kListGrey, true);
        addResultCell(row, birthdayText(game, player.born), AlignCentre, shade);
    }
    return table;
}

int32_t firstScoreTableRow(const VbArray<typScoreData>& rows, int32_t id) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].IDNo == id) return static_cast<int32_t>(i) + 1;
    return 0;
}
