/*
 * Implements the character-counting text helpers on top of the UTF conversions. Positions and
 * lengths are UTF-16 units, so slicing non-ASCII text goes through UTF-16 and back, while pure
 * ASCII text is sliced directly by bytes. The trims remove only U+0020, Split and Replace match
 * raw bytes, and the case helpers fold only A to Z.
 */
#include "platform/text/Strings.h"

#include <algorithm>

namespace text {

namespace {

bool isAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The characters [start, start + length) of s, both in UTF-16 units and
// already clamped to the text.
std::string units(std::string_view s, std::size_t start, std::size_t length) {
    // In ASCII a byte is a character, so the round trip is skipped. A start clamped to the size
    // keeps substr from throwing, and a length past the end stops at the end.
    if (isAscii(s)) return std::string(s.substr(std::min(start, s.size()), length));
    const std::u16string u = toUtf16(s);
    // A cut through a surrogate pair leaves a lone surrogate, which fromUtf16 writes as U+FFFD.
    return fromUtf16(std::u16string_view(u).substr(std::min(start, u.size()), length));
}

} // namespace

std::string LTrim(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string RTrim(std::string_view s) {
    const auto last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }

long Len(std::string_view s) {
    long n = 0;
    // A code point above U+FFFF counts 2, as its surrogate pair does in toUtf16. Each U+FFFD from
    // invalid bytes counts 1.
    for (std::size_t i = 0; i < s.size();) n += nextCodePoint(s, i) > 0xFFFF ? 2 : 1;
    return n;
}

std::string Left(std::string_view s, long n) { return units(s, 0, static_cast<std::size_t>(std::max(n, 0L))); }

std::string Right(std::string_view s, long n) {
    const long len = Len(s);
    const long take = std::clamp(n, 0L, len);
    // For "abcde" with n 2, take is 2 and the slice starts at 3, giving "de". With n 7, take
    // clamps to 5 and the slice starts at 0.
    return units(s, static_cast<std::size_t>(len - take), static_cast<std::size_t>(take));
}

std::string Mid(std::string_view s, long start, long length) {
    // Start 1 maps to offset 0, and any start below 1 acts as 1. A negative length passes npos,
    // which substr reads as "to the end".
    const auto from = static_cast<std::size_t>(std::max(start, 1L) - 1);
    return units(s, from, length < 0 ? std::string::npos : static_cast<std::size_t>(length));
}

long InStr(std::string_view hay, std::string_view needle, long start) {
    start = std::max(start, 1L);
    const std::u16string h = toUtf16(hay);
    // The comparison uses UTF-16 units, so the answer is a character position. For "abc", an empty
    // needle at start 3 gives 3, while start 4 gives 0.
    if (static_cast<std::size_t>(start) > h.size()) return 0;
    if (needle.empty()) return start;
    // The 0-based hit becomes 1-based: "b" in "abc" is found at 1 and returned as 2.
    const auto at = h.find(toUtf16(needle), static_cast<std::size_t>(start - 1));
    return at == std::u16string::npos ? 0 : static_cast<long>(at) + 1;
}

std::vector<std::string> Split(std::string_view s, std::string_view separator) {
    std::vector<std::string> parts;
    if (s.empty()) return parts;
    if (separator.empty()) {
        parts.emplace_back(s);
        return parts;
    }
    std::size_t from = 0;
    // The search resumes after each separator. So "a,,b" split on "," gives "a", "", "b", and "a,"
    // gives "a" and a final empty part.
    for (auto at = s.find(separator); at != std::string_view::npos; at = s.find(separator, from)) {
        parts.emplace_back(s.substr(from, at - from));
        from = at + separator.size();
    }
    parts.emplace_back(s.substr(from));
    return parts;
}

std::string Replace(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    // Each search restarts after the replaced match, so matches never overlap and inserted text is
    // never searched again: "aaa" with "aa" to "b" gives "ba".
    for (auto at = s.find(from); at != std::string_view::npos; at = s.find(from, pos)) {
        out.append(s.substr(pos, at - pos)).append(to);
        pos = at + from.size();
    }
    out.append(s.substr(pos));
    return out;
}

std::string Space(long n) { return std::string(static_cast<std::size_t>(std::max(n, 0L)), ' '); }

std::string String(long n, std::string_view ch) {
    if (ch.empty()) return {};
    std::size_t i = 0;
    // Only the first code point is taken, and an invalid lead gives U+FFFD. When n is zero or less
    // the loop never runs and the result is "".
    const std::string one = fromCodePoint(nextCodePoint(ch, i));
    std::string out;
    for (long k = 0; k < n; ++k) out += one;
    return out;
}

std::string blankControlBreaks(std::string_view s) {
    std::string out(s);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
    return out;
}

std::string asciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The four-iterator form returns false for different lengths before comparing characters.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&lower](char x, char y) { return lower(x) == lower(y); });
}

} // namespace text
