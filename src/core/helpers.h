#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Dates.h"

// Age at a reference date: whole years ("0") or with a fraction ("0.000");
// "-" when either text is not a date.
std::string gfCalAge(const std::string& birth, const std::string& reference, int16_t fraction);
// The whole years between dates read already ("-" when either is none): a
// list reads the game's date once for all its rows.
std::string wholeAgeText(const std::optional<text::Date>& born, const std::optional<text::Date>& at);

// Ascending quicksort of idx[first..last] by the keys they point to, compared
// code unit by code unit. Not stable: every ranking's tie order is the order
// this exact procedure produces.
void csQuickSort_Asc(int32_t first, int32_t last, std::vector<int32_t>& idx, const std::vector<std::string>& keys);
// Row numbers 0..keys.size()-1 in the order csQuickSort_Asc leaves them, for
// keys that are seldom equal (a season's rows by player, date and game).
// Where no two keys are equal, every sort gives the one ascending order, and
// std::stable_sort gives it for fewer comparisons, reading the keys more in
// turn; where two are, the quicksort decides their order.
std::vector<int32_t> sortMostlyDistinctKeys(const std::vector<std::string>& keys);
// The same for numbers that order as the texts they stand for, equal where
// those are: what the texts give, at a fraction of the cost.
std::vector<int32_t> sortMostlyDistinctKeys(const std::vector<uint64_t>& keys);

// A value kept in tenths: "4" when whole, else "4.5". Any 64-bit value, so
// that sums of hand-edited strokes show rather than overflow.
std::string gfFormatTenths(long long tenths);

// The number at the start of a stored text, as Val reads it, except that a
// number beyond every double reads as infinite of its sign instead of
// raising an overflow: a hand-edited value never stops a read.
double fieldNumber(std::string_view s);

// A stored number field: the number at the start of the text, rounded with
// halves to even and held within the field's range, so a hand-edited value
// never stops a read ("" and non-numbers read as 0).
int16_t fieldValue16(std::string_view s);
int32_t fieldValue32(std::string_view s);

// Whether a section is named prefix & k, k as the program writes it (plain
// digits, no sign, no leading zero), whatever its number.
inline bool numberedSection(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || !name.starts_with(prefix) || name[prefix.size()] == '0') return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// k of a section named prefix & k (numberedSection), for k from 1 to
// highest; 0 for any other name.
inline int32_t sectionNumber(std::string_view name, std::string_view prefix, int32_t highest) {
    constexpr std::size_t kMostDigits = 10;
    if (name.size() > prefix.size() + kMostDigits || !numberedSection(name, prefix)) return 0;
    int64_t k = 0;
    for (char c : name.substr(prefix.size())) k = k * 10 + (c - '0');
    return k <= highest ? static_cast<int32_t>(k) : 0;
}

// A player number as a score section stores it: plain digits, blanks around
// them allowed, from 1 up; 0 for any other text ("", "0", "1e2", "2.4",
// "1abc", a NUL inside), which names no player. Read by the number rule,
// such a text would name another player, and the next save would write
// that player's number. A number past 32 bits raises the overflow error.
int32_t storedPlayerNumber(std::string_view s);

// The whole part, cut toward zero; overflow error outside 32 bits.
int32_t gfFix(double v);

// Opens a web address through the installed opener; true only when that failed.
[[nodiscard]] bool gfOpenURL(const std::string& address);
