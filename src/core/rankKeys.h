#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The key of a row in the rankings of one game (the individual ranking and
// the best courses): a number under "000", a total under "0000000" and,
// under the birthday rule, the player's date of birth.
struct RankKey {
    long long first = 0;  // 100 - courses done, or 99 / 100 for a course played or not
    long long second = 0; // the total + 1000000
    int32_t IDNo = 0;     // whose date of birth ends the key
    bool played = false;  // false: the date for none, which sorts last
};

// The key as text: keyNumber(first, "000") + keyNumber(second, "0000000"),
// then birthdayKey(IDNo, played) when byBirthday.
std::string rankKeyText(const RankKey& key, bool byBirthday);

// Whether a's text is below b's, for two keys of one player (their dates of
// birth are the same whenever their first numbers are).
bool rankKeyBelow(const RankKey& a, const RankKey& b, bool byBirthday);

// The rows in the order sortByKeys gives their keys' texts, and their ranks
// as sharedRanks gives them.
struct RankOrder {
    std::vector<int32_t> order, ranks;
};
RankOrder rankOrder(const std::vector<RankKey>& keys, bool byBirthday);
