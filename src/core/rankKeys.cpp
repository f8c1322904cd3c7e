#include "core/rankKeys.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/courseRules.h"
#include "core/helpers.h"
#include "core/players.h"
#include "platform/text/Dates.h"

namespace {

// Whether both numbers take exactly their masks' widths, the usual case: a
// total beyond the mask (or below 0) only comes from hand-edited scores.
bool fitsMasks(const RankKey& key) {
    return key.first >= 0 && key.first <= 999 && key.second >= 0 && key.second <= 9999999;
}

// A key whose numbers fit their masks as one number: its text is then
// fields of fixed width ("yyyy/mm/dd" has a 4-digit year), so comparing the
// numbers of (first, second, year, month, day) compares the texts, and the
// sort and the ranks come out as the texts' would. The date for none is
// 9999/99/99, as its text.
uint64_t packedKey(const RankKey& key, bool byBirthday) {
    text::Date born{};
    if (byBirthday) {
        const std::optional<text::Date> date = key.played ? playerBirthDate(findPlayer(key.IDNo)) : std::nullopt;
        born = date.value_or(text::Date{9999, 99, 99});
    }
    uint64_t n = static_cast<uint64_t>(key.first);   // 10 bits
    n = n << 24 | static_cast<uint64_t>(key.second); // 24 bits
    n = n << 14 | static_cast<uint64_t>(born.Year);  // 1 to 9999
    n = n << 7 | static_cast<uint64_t>(born.Month);  // 1 to 12, or 99
    n = n << 7 | static_cast<uint64_t>(born.Day);    // 1 to 31, or 99
    return n;
}

} // namespace

std::string rankKeyText(const RankKey& key, bool byBirthday) {
    std::string text;
    appendKeyNumber(text, key.first, "000");
    appendKeyNumber(text, key.second, "0000000");
    if (byBirthday) text += birthdayKey(key.IDNo, key.played);
    return text;
}

bool rankKeyBelow(const RankKey& a, const RankKey& b, bool byBirthday) {
    if (fitsMasks(a) && fitsMasks(b)) return a.first < b.first || (a.first == b.first && a.second < b.second);
    return rankKeyText(a, byBirthday) < rankKeyText(b, byBirthday);
}

RankOrder rankOrder(const std::vector<RankKey>& keys, bool byBirthday) {
    RankOrder sorted;
    if (std::all_of(keys.begin(), keys.end(), fitsMasks)) {
        std::vector<uint64_t> numbers;
        numbers.reserve(keys.size());
        for (const RankKey& key : keys) numbers.push_back(packedKey(key, byBirthday));
        sorted.order = sortMostlyDistinctKeys(numbers);
        sorted.ranks = sharedRanks(sorted.order, numbers);
        return sorted;
    }
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    for (const RankKey& key : keys) texts.push_back(rankKeyText(key, byBirthday));
    sorted.order = sortByKeys(texts);
    sorted.ranks = sharedRanks(sorted.order, texts);
    return sorted;
}
