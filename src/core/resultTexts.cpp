/*
 * Turns stored hole texts, counts, course averages and birthdays into the texts shown in cells,
 * using "-" where there is nothing to show.
 */
#include "core/resultTexts.h"

#include "core/courseRules.h"
#include "core/players.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

std::string holeCellText(std::string_view stored, int32_t value) {
    if (value == 1) return "①";
    if (value > 1) return std::string(stored);
    return "-";
}

// The count comes from holeStrokes on the stored text.
std::string holeCellText(std::string_view stored) { return holeCellText(stored, holeStrokes(stored)); }

std::string numberOrDash(long long value) { return value == 0 ? "-" : text::Str(value); }

std::string courseAverageText(long long total, long long rounds, const char* mask) {
    // A total of 725 tenths over 2 rounds is 725 / 20 = 36.25, then formatted by mask.
    return rounds < 1 ? "-" : text::FormatRatio(total, rounds * 10, mask);
}

std::string birthdayText(const typGameInfo& game, int32_t id) {
    return birthdayText(game, playerBirthDate(findPlayer(id)));
}

std::string birthdayText(const typGameInfo& game, const std::optional<text::Date>& birthday) {
    // Without the game's birthday rule, every row shows "-" whatever the date.
    if (game.JudgeBirthday != 1) return "-";
    return birthday ? text::FormatDate(*birthday, "gee/mm/dd") : std::string();
}
