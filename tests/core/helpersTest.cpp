/*
 * Checks the general helpers: age from two dates, an index quicksort with its tie order, a
 * shortcut sort for mostly distinct keys, formatting in tenths, truncation toward zero and opening
 * a URL. csQuickSort_Asc sorts an index vector by the keys it points at and leaves the keys as
 * they are. Its tie order is checked against referenceSort, the plain recursive form, while
 * sortMostlyDistinctKeys must give the same indexes as csQuickSort_Asc for text keys and for
 * number keys. gfOpenURL goes through whatever files::Opener setOpener installed, here a scripted
 * one.
 */
#include "core/helpers.h"
#include "platform/files/Opener.h"
#include "platform/text/Format.h"
#include "platform/text/RuntimeError.h"
#include "support/forms/TestDesktop.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <numeric>
#include <pthread.h>
#include <random>
#include <stdexcept>

TEST(gfCalAge, WholeAndFractionalAges) {
    // Fraction 0 gives whole years, and 1 gives three decimals; an empty, unparsable or impossible
    // date gives "-".
    struct Case {
        std::string birth, reference;
        int16_t fraction;
        std::string age;
    } cases[] = {
        {"1950/06/15", "2009/06/14", 0, "58"},
        {"1950/06/15", "2009/06/15", 0, "59"},
        {"1950/06/15", "2009/12/15", 1, "59.501"}, // 183 of 365 days
        {"1950/06/15", "2009/06/15", 1, "59.000"},
        {" S25/6/15 ", "2009/06/15 10:30:00", 0, "59"},
        {"2000/02/29", "2001/02/28", 0, "0"},     // the new year of age counts from 1 March...
        {"2000/02/29", "2001/02/28", 1, "1.000"}, // ...but 365 days have passed
        {"2000/02/29", "2001/03/01", 0, "1"},
        {"2010/06/15", "2009/06/14", 0, "-2"},
        {"", "2009/06/15", 0, "-"},
        {"", "2009/06/15", 1, "-"},
        {"1950/06/15", "abc", 0, "-"},
        {"1950/06/15", "abc", 1, "-"},
        {"1950/02/30", "2009/06/15", 0, "-"},
    };
    // A birth after the reference counts down: from 2010/06/15 to 2009/06/14 the year difference
    // is -1, and one more is taken off because 06/14 comes before 06/15, which gives -2.
    for (const auto& c : cases)
        EXPECT_EQ(gfCalAge(c.birth, c.reference, c.fraction), c.age)
            << c.birth << " " << c.reference << " " << c.fraction;
}

namespace {

std::vector<int32_t> sorted(const std::vector<std::string>& keys) {
    // The indexes start as 0 to n-1, so for empty keys the range is 0 to -1 and nothing is sorted.
    std::vector<int32_t> idx(keys.size());
    std::iota(idx.begin(), idx.end(), 0);
    csQuickSort_Asc(0, static_cast<int32_t>(keys.size()) - 1, idx, keys);
    return idx;
}

} // namespace

TEST(csQuickSort_Asc, TiesComeOutInTheOrderOfThisExactProcedure) {
    // Equal keys do not keep their input order: index 3 comes before index 1, and three equal keys
    // come out reversed.
    EXPECT_EQ(sorted({"b", "a", "b", "a"}), (std::vector<int32_t>{3, 1, 0, 2}));
    EXPECT_EQ(sorted({"x", "x", "x"}), (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(sorted({"only"}), (std::vector<int32_t>{0}));
    EXPECT_EQ(sorted({}), (std::vector<int32_t>{}));
    // Code unit order, a prefix before the longer text: "a" < "ab" < "b" < "亜" (U+4E9C) < "ｱ" (U+FF71).
    EXPECT_EQ(sorted({"ｱ", "b", "亜", "ab", "a"}), (std::vector<int32_t>{4, 3, 1, 2, 0}));
}

TEST(csQuickSort_Asc, SortsOnlyTheGivenRangeAndLeavesTheKeys) {
    std::vector<std::string> keys = {"d", "c", "b", "a"};
    std::vector<int32_t> idx = {0, 1, 2, 3};
    // Only positions 1 and 2 are sorted: "c" and "b" swap, positions 0 and 3 stay, and the key
    // vector is not changed.
    csQuickSort_Asc(1, 2, idx, keys);
    EXPECT_EQ(idx, (std::vector<int32_t>{0, 2, 1, 3}));
    EXPECT_EQ(keys, (std::vector<std::string>{"d", "c", "b", "a"}));
}

TEST(csQuickSort_Asc, RandomKeysComeOutAscendingAsAPermutation) {
    // A fixed seed makes every failure repeat.
    std::mt19937 gen(20240611);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> keys(std::uniform_int_distribution<int>(1, 60)(gen));
        // Keys are zero to three letters from "a" to "c", which gives many ties and empty strings.
        for (auto& k : keys) k = std::string(std::uniform_int_distribution<int>(0, 3)(gen), 'a' + gen() % 3);
        auto idx = sorted(keys);
        auto seen = idx;
        std::sort(seen.begin(), seen.end());
        std::vector<int32_t> all(keys.size());
        std::iota(all.begin(), all.end(), 0);
        // Every index appears exactly once.
        ASSERT_EQ(seen, all);
        for (std::size_t k = 1; k < idx.size(); ++k) ASSERT_LE(keys[idx[k - 1]], keys[idx[k]]) << round;
    }
}

namespace {

// The sort as it reads, one recursive call per part: what every tie order of
// the program is measured against.
void referenceSort(int32_t first, int32_t last, std::vector<int32_t>& idx, const std::vector<std::string>& keys) {
    if (first >= last) return;
    int32_t i = first, j = last;
    // Scanning stops at keys equal to the pivot, so equal keys get swapped across it, and that is
    // where the tie order comes from.
    const std::string pivot = keys[idx[(first + last) / 2]];
    while (j >= i) {
        while (keys[idx[i]] < pivot && i < last) ++i;
        while (keys[idx[j]] > pivot && j > first) --j;
        // A swap moves both ends inward, so the two parts are first to j and i to last, and they
        // may leave a middle part between them.
        if (i <= j) std::swap(idx[i++], idx[j--]);
    }
    if (first < j) referenceSort(first, j, idx, keys);
    if (i < last) referenceSort(i, last, idx, keys);
}

// Keys that rise to the middle and fall again, each twice: "00000", "00000",
// "00001", "00001", ... up and down, the middle pivot's worst case.
std::vector<std::string> organPipe(int n) {
    std::vector<std::string> keys;
    for (int k = 0; k < n; ++k) {
        // For n = 6 the heights are 0,0,1,1,0,0: k below n/2 uses k/2, and the rest use (n-1-k)/2.
        const int height = k < n / 2 ? k / 2 : (n - 1 - k) / 2;
        keys.push_back(text::Format(height, "00000"));
    }
    return keys;
}

} // namespace

TEST(csQuickSort_Asc, TiesComeOutAsTheSortAsItReadsLeavesThem) {
    std::mt19937 gen(7);
    // Both an even and an odd length are tried.
    std::vector<std::vector<std::string>> cases{organPipe(2000), organPipe(2001)};
    for (int round = 0; round < 50; ++round) {
        std::vector<std::string> keys(std::uniform_int_distribution<int>(2, 300)(gen));
        // Keys are numbers as text, so "10" sorts before "2".
        for (auto& k : keys) k = std::to_string(gen() % 20);
        cases.push_back(keys);
    }
    for (const auto& keys : cases) {
        std::vector<int32_t> expected(keys.size());
        std::iota(expected.begin(), expected.end(), 0);
        referenceSort(0, static_cast<int32_t>(keys.size()) - 1, expected, keys);
        ASSERT_EQ(sorted(keys), expected);
    }
}

// The shortcut for keys seldom equal gives the quicksort's own order: with
// every key different, and with a few equal ones among them; numbers give
// the order of the texts they stand for, here their six digits (numbers that
// differ only in bytes far apart, so every byte counts).
TEST(csQuickSort_Asc, KeysSeldomEqualComeOutAsTheQuicksortLeavesThem) {
    std::mt19937 gen(11);
    for (int round = 0; round < 100; ++round) {
        std::vector<uint64_t> numbers(std::uniform_int_distribution<int>(0, 400)(gen));
        // 7919 is prime and does not divide 100003, so k*7919 % 100003 is different for each k
        // below 100003.
        for (std::size_t k = 0; k < numbers.size(); ++k) numbers[k] = k * 7919 % 100003;
        std::shuffle(numbers.begin(), numbers.end(), gen);
        if (round % 2 == 1 && numbers.size() > 2) {
            // In odd rounds two values are copied over random places, which gives a few equal
            // keys.
            numbers[gen() % numbers.size()] = numbers[0];
            numbers[gen() % numbers.size()] = numbers[1];
        }
        std::vector<std::string> keys;
        // All values are below 1000000, so six-digit text sorts like the numbers.
        for (uint64_t n : numbers) keys.push_back(text::Format(static_cast<long long>(n), "000000"));
        const std::vector<int32_t> expected = sorted(keys);
        ASSERT_EQ(sortMostlyDistinctKeys(keys), expected) << round;
        const uint64_t spread = round % 3 == 0 ? uint64_t{1} << 40 : 1;
        // The low byte is kept, and in every third round the rest is moved 40 bits up, which keeps
        // the order: 300 becomes 1 << 48 | 44. Other rounds leave the numbers unchanged.
        for (uint64_t& n : numbers) n = (n >> 8) * spread << 8 | (n & 0xFF);
        ASSERT_EQ(sortMostlyDistinctKeys(numbers), expected) << round;
    }
    EXPECT_EQ(sortMostlyDistinctKeys(std::vector<std::string>{"b", "a", "b", "a"}), (std::vector<int32_t>{3, 1, 0, 2}));
    // The shortcut ties like the quicksort in the small case too, for text keys and for numbers.
    EXPECT_EQ(sortMostlyDistinctKeys(std::vector<uint64_t>{2, 1, 2, 1}), (std::vector<int32_t>{3, 1, 0, 2}));
}

TEST(csQuickSort_Asc, TwentyThousandOrganPipeKeysSortOnASmallStack) {
    // Depth about n, as a recursion into both parts has on these keys,
    // needs far more than 256 KiB of stack; depth log2(n) needs little.
    EXPECT_EXIT(
        {
            static const std::vector<std::string> keys = organPipe(20000);
            static std::vector<int32_t> idx;
            pthread_attr_t attr;
            pthread_attr_init(&attr);
            pthread_attr_setstacksize(&attr, 256 * 1024);
            pthread_t thread;
            pthread_create(
                &thread, &attr,
                [](void*) -> void* {
                    // The sort runs on a thread with a 256 KiB stack; EXPECT_EXIT runs the block
                    // in a child process, so a stack overflow fails this check instead of ending
                    // the test run.
                    idx = sorted(keys);
                    return nullptr;
                },
                nullptr);
            pthread_join(thread, nullptr);
            for (std::size_t k = 1; k < idx.size(); ++k)
                if (keys[idx[k - 1]] > keys[idx[k]]) std::exit(1);
            std::exit(idx.size() == keys.size() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(csQuickSort_Asc, AnIndexOutsideTheKeysIsTrappedWithAMessage) {
    forms::doubles::TestDesktop desk;
    // The last entry points outside the keys: the call stops at its first look at it.
    std::vector<std::string> keys = {"b", "a", "c"};
    std::vector<int32_t> idx = {1, 0, 7};
    // A bad index shows a critical box instead of throwing, and idx is left as it was, so the
    // check comes before any swap.
    EXPECT_NO_THROW(csQuickSort_Asc(0, 2, idx, keys));
    ASSERT_EQ(desk.messages().size(), 1u);
    EXPECT_EQ(desk.lastMessage().prompt, "csQuickSort_Asc(): インデックスが有効範囲にありません。");
    EXPECT_EQ(desk.lastMessage().flags, forms::vbCritical);
    EXPECT_EQ(desk.lastMessage().title, "エラー");
    EXPECT_EQ(idx, (std::vector<int32_t>{1, 0, 7}));
}

TEST(gfFormatTenths, WholeValuesWithoutDecimals) {
    struct Case {
        int32_t tenths;
        std::string shown;
    } cases[] = {{0, "0"},
                 {7, "0.7"},
                 {-7, "-0.7"},
                 {-10, "-1"},
                 {40, "4"},
                 {45, "4.5"},
                 {-15, "-1.5"},
                 {2147483647, "214748364.7"},
                 {-2147483647 - 1, "-214748364.8"}};
    for (const auto& c : cases) EXPECT_EQ(gfFormatTenths(c.tenths), c.shown) << c.tenths;
}

TEST(gfFix, CutsTowardZeroAndRaisesOutsideThirtyTwoBits) {
    // The fraction is cut off toward zero, so -0.5 gives 0; 3e9 is above the 32-bit maximum and
    // raises text::RuntimeError with Overflow.
    EXPECT_EQ(gfFix(2.9), 2);
    EXPECT_EQ(gfFix(-2.9), -2);
    EXPECT_EQ(gfFix(-0.5), 0);
    try {
        gfFix(3e9);
        ADD_FAILURE() << "no overflow";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.Number, text::err::Overflow);
    }
}

namespace {

struct ScriptedOpener : files::Opener {
    // The mode picks the result of open: success, failure or a thrown exception, and each target
    // passed in is recorded.
    enum { Opens, Fails, Throws } mode = Opens;
    std::string target;
    bool open(const std::string& t) override {
        target = t;
        if (mode == Throws) throw std::runtime_error("no desktop");
        return mode == Opens;
    }
};

} // namespace

TEST(gfOpenURL, TrueOnlyWhenOpeningFailed) {
    ScriptedOpener o;
    files::setOpener(&o);
    // False means the URL was opened; a failure and an exception both give true, so the exception
    // is caught inside gfOpenURL.
    EXPECT_FALSE(gfOpenURL("https://example.invalid/lumora"));
    EXPECT_EQ(o.target, "https://example.invalid/lumora");
    o.mode = ScriptedOpener::Fails;
    EXPECT_TRUE(gfOpenURL("https://example.invalid/lumora"));
    o.mode = ScriptedOpener::Throws;
    EXPECT_TRUE(gfOpenURL("https://example.invalid/lumora"));
    // o is local, so the opener is reset before it goes out of scope and later tests do not reach
    // it.
    files::setOpener(nullptr);
}
