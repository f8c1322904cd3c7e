#include "core/helpers.h"

#include "platform/text/Numbers.h"
#include "platform/text/RuntimeError.h"
#include "platform/text/Strings.h"

#include <algorithm>
#include <cmath>

double fieldNumber(std::string_view s) {
    try {
        return text::Val(s);
    } catch (const text::RuntimeError&) {
        // Its sign is the first character after the blanks Val skips.
        const auto first = s.find_first_not_of(" \t");
        return first != std::string_view::npos && s[first] == '-' ? -HUGE_VAL : HUGE_VAL;
    }
}

namespace {

// A number beyond every range ("1e999") is clamped like any other number
// too large for its field.
double fitted(std::string_view s, double lo, double hi) {
    const double v = fieldNumber(s);
    return std::isnan(v) ? 0.0 : std::clamp(v, lo, hi);
}

} // namespace

int16_t fieldValue16(std::string_view s) { return text::CInt(fitted(s, -32768.0, 32767.0)); }

int32_t fieldValue32(std::string_view s) { return text::CLng(fitted(s, -2147483648.0, 2147483647.0)); }

int32_t storedPlayerNumber(std::string_view s) {
    const std::string_view digits = text::TrimmedView(s);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), digit)) return 0;
    return text::readInt32(digits);
}
