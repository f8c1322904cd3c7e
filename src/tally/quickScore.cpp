/*
 * Converts a course's hole texts to and from the one-line quick entry form, which uses one
 * character per hole, a blank for an empty hole, and "0" followed by the digits for 10 or more.
 * tidyEasyScore parses and then rebuilds a string in that form, and returns any text past the last
 * hole as a separate value.
 */
#include "tally/quickScore.h"

#include <algorithm>

#include "core/courseRules.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

std::string pfMakeEasyScore(const HoleList& holes, int16_t hole) {
    std::string out;
    const int holes18 = std::clamp<int>(hole, 0, 18);
    for (int h = 0; h < holes18; ++h) {
        const int32_t v = holeStrokes(holes[static_cast<std::size_t>(h)]);
        if (v <= 0) out += ' ';
        else if (v <= 9) out += static_cast<char>('0' + v);
        else out += "0" + text::Str(v);
    }
    return text::RTrim(out);
}

std::string pfParseEasyScore(HoleList& holes, std::string_view text, int16_t hole) {
    const std::u32string chars = text::toUtf32(text);
    const std::size_t n = chars.size();
    const std::size_t holeCount = static_cast<std::size_t>(std::clamp<int>(hole, 0, 18));
    std::size_t p = 0, i = 0;
    while (p < n) {
        if (i >= holeCount) return text::fromUtf32(chars.substr(p));
        const char32_t c = chars[p];
        if (c < U'0' || c > U'9') {
            // Any character that is not a digit, such as a space, clears its hole and uses up one
            // position.
            holes[i].clear();
            ++p;
        } else if (c != U'0') {
            holes[i] = std::string(1, static_cast<char>(c));
            ++p;
        } else if (p + 1 == n) {
            break; // a "0" at the very end is dropped
        } else {
            // The two characters after the "0" are read as one value, so "012" sets 12 and moves
            // on three characters.
            holes[i] = text::Str(holeStrokes(text::fromUtf32(chars.substr(p + 1, 2))));
            p += 3;
        }
        ++i;
    }
    return {};
}

TidiedEasyScore tidyEasyScore(std::string_view text, int16_t hole) {
    HoleList holes{};
    const std::string surplus = pfParseEasyScore(holes, text::RTrim(text), hole);
    return {pfMakeEasyScore(holes, hole), text::RTrim(surplus)};
}
