/*
 * Builds the cell texts the season reports share: the header of a stored game, copied into the
 * global gtypGame, ages, handicap and total cells, the game count, long era dates and the personal
 * second title line. Cells of a row with no strokes read "-". The title line is measured in its
 * label's font with the document's metrics, and only the second title is shortened when even a
 * condensed line will not fit.
 */
#include "reports/season/seasonCells.h"

#include "core/courseRules.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/players.h"
#include "platform/forms/Printing.h"
#include "platform/forms/TextFit.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"

namespace seasoncells {

const typGameInfo& takeGameHeader(int32_t gameIndex) {
    gtypGame = gtypGames.item(gameIndex);
    return gtypGame;
}

std::string exactAge(int32_t id, const std::string& date) { return gfCalAge(gfGetPlayerBirthday(id), date, 1); }

std::string handicapCell(int32_t strokes, int16_t handicapKind, int32_t handicap) {
    if (strokes == 0) return "-";
    return hasHandicap(handicapKind) ? gfFormatTenths(handicap) : "";
}

std::string totalCell(int32_t strokes, int32_t total) { return strokes == 0 ? "-" : gfFormatTenths(total); }

void showTitleWithPlayer(forms::Label& title, int32_t id) {
    const std::string ending = " ： 【" + gfGetPlayerName(id) + "】";
    std::string caption = gstrPrintTitle2 + ending;
    forms::FontMetrics& metrics = forms::documentMetrics();
    const forms::Font& font = title.font();
    const double full = metrics.textWidth(font, caption), width = title.Width();
    const auto widthIn = [&](const forms::Font& f, std::string_view s) { return metrics.textWidth(f, s); };
    // A line that prints whole, if need be condensed as far as it stays
    // legible, stays as it is.
    if (full > width && forms::condensedStretch(font, caption, full, width, widthIn) == 0) {
        const auto widthOf = [&](std::string_view s) { return metrics.textWidth(font, s); };
        // elided keeps `ending` whole and cuts gstrPrintTitle2 into the width that remains.
        caption = forms::elided(gstrPrintTitle2, width, widthOf, ending);
    }
    title.setCaption(caption);
}

std::string gamesCount(long long games) { return "参加 " + text::Format(games, "0") + "回"; }

std::string longDate(const std::string& date) { return text::FormatDateText(date, "ggge年mm月dd日(aaa)"); }

} // namespace seasoncells
