/*
 * These tests check the course rules that scoring is built on. They cover reading a hole's text as
 * strokes, deciding whether a course is complete, and sums checked against 32 bits. They also
 * cover the player count from a score table, handicap shares, sortable key texts, and shared
 * ranks. Errors are compared by the Number of the text::RuntimeError that is thrown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/courseRules.h"
#include "platform/text/Numbers.h"
#include "platform/text/RuntimeError.h"

namespace {

// Returns the error number of a text::RuntimeError thrown by f, or 0 when f returns normally. A
// test that expects 0 therefore also proves that nothing was raised. Other exceptions are not
// caught.
int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const text::RuntimeError& e) {
        return e.Number;
    }
    return 0;
}

// Fills Holes from index 0 in order, and leaves later holes at their default.
typScoreData rowOf(const std::vector<std::string>& holes) {
    typScoreData row;
    for (std::size_t h = 0; h < holes.size(); ++h) row.Holes[h] = holes[h];
    return row;
}

// Leading digits are read, so "3a" gives 3 and " 3" also counts. Values round half to even: "0.6"
// becomes 1 and counts, while "0.5" becomes 0 and does not. A negative value never counts.
TEST(CourseRules, AHoleCountsWhenItsValueRoundsToOneOrMore) {
    struct Case {
        std::string text;
        bool counts;
    } cases[] = {
        {"4", true},  {"1", true}, {" 3", true},   {"3a", true},   {"0.6", true}, {"1.4", true},
        {"0", false}, {"", false}, {"abc", false}, {"0.5", false}, {"-2", false}, {" ", false},
    };
    for (const auto& c : cases) EXPECT_EQ(holeCounts(c.text), c.counts) << '"' << c.text << '"';
}

// The second argument is how many holes are read. Zero holes make an empty course, which is
// complete. Asking for 4 holes of a three-hole row reads an empty fourth hole, so that course is
// incomplete.
TEST(CourseRules, ACourseIsCompleteOnlyWhenEveryOneOfItsHolesCounts) {
    auto complete = [](std::vector<std::string> holes, int16_t hole) {
        return completeCourseStrokes(rowOf(std::move(holes)), hole).has_value();
    };
    EXPECT_TRUE(complete({"4", "3", "5"}, 3));
    EXPECT_TRUE(complete({"4", "3", "5", ""}, 3)); // holes past Hole are not read
    EXPECT_TRUE(complete({}, 0));
    for (const char* bad : {"", "0", "abc"}) EXPECT_FALSE(complete({"4", bad, "5"}, 3)) << bad;
    EXPECT_FALSE(complete({"4", "3", "5"}, 4));
    EXPECT_TRUE(complete(std::vector<std::string>(18, "2"), 18));
}

TEST(CourseRules, StrokesOfCompleteCoursesRoundEachHoleHalfToEven) {
    // Rounding is half to even: 2.5 gives 2, 3.5 gives 4 and 1.4 gives 1, so the sum is 11.
    EXPECT_EQ(completeCourseStrokes(rowOf({"4", "2.5", "3.5", "1.4"}), 4), 4 + 2 + 4 + 1);
    // Only the first two holes are summed, giving 4 + 3 = 7.
    EXPECT_EQ(completeCourseStrokes(rowOf({"4", "3", "9"}), 2), 7);
    // Reading gives 12, 3 and 1, which sum to 16.
    EXPECT_EQ(completeCourseStrokes(rowOf({" 12", "3a", "0.6"}), 3), 16);
    EXPECT_EQ(completeCourseStrokes(rowOf({}), 0), 0);
    // A middle hole that does not count makes the course incomplete, even though the third hole is
    // too large for 16 bits.
    for (const char* bad : {"", "0", "abc", "0.5"})
        EXPECT_EQ(completeCourseStrokes(rowOf({"4", bad, "99999999999"}), 3), std::nullopt) << bad;
    // A hole too large to round is not rounded while a later hole leaves the
    // course incomplete.
    EXPECT_EQ(completeCourseStrokes(rowOf({"99999999999", "4", ""}), 3), std::nullopt);
    // A leading zero is ignored.
    EXPECT_EQ(holeStrokes("07"), 7);
    EXPECT_EQ(holeStrokes("2.5"), 2);
}

// The array is filled with -1 first, so the check shows that only the first three entries are
// written. The fourth hole's 7 stays out of both the strokes and the sum.
TEST(CourseRules, CourseStrokesFillOnlyTheCoursesHoles) {
    for (const char* third : {"5", "5.4"}) { // read as a single digit, and rounded
        CourseStrokes course;
        course.strokes.fill(-1);
        ASSERT_TRUE(courseHoleStrokes(rowOf({"4", "3", third, "7"}), 3, course)) << third;
        std::array<int32_t, 18> expected;
        expected.fill(-1);
        expected[0] = 4, expected[1] = 3, expected[2] = 5;
        EXPECT_EQ(course.strokes, expected) << third;
        EXPECT_EQ(course.sum, 12) << third;
    }
}

// Hole counts run from 0 to 18. Both 0 and 18 succeed in the earlier tests, while 19 and -1 raise
// the Subscript error.
TEST(CourseRules, ImpossibleHoleCountsRaiseTheSubscriptError) {
    const typScoreData row = rowOf({"4"});
    EXPECT_EQ(errorOf([&] { completeCourseStrokes(row, 19); }), text::err::Subscript);
    EXPECT_EQ(errorOf([&] { completeCourseStrokes(row, -1); }), text::err::Subscript);
}

// A hole holds a 16-bit whole number; a text beyond it is not entered, so
// its course is incomplete and nothing raises.
TEST(CourseRules, HoleTextsBeyondSixteenBitsReadAsNotEntered) {
    // "32767.5" rounds to 32768, which does not fit, so it reads as 0, just as "99999" does.
    // "-32768" fits but is below 1, so it does not count. "1e4" is read with its exponent as
    // 10000.
    struct Case {
        const char* hole;
        int32_t strokes;
    } cases[] = {{"32767", 32767}, {"32767.4", 32767}, {"32767.5", 0}, {"99999", 0},       {"99999999999", 0},
                 {"1e999", 0},     {"-1e999", 0},      {"-99999", 0},  {"-32768", -32768}, {"1e4", 10000}};
    for (const Case& c : cases) {
        EXPECT_EQ(holeStrokes(c.hole), c.strokes) << c.hole;
        EXPECT_EQ(holeCounts(c.hole), c.strokes >= 1) << c.hole;
        // The course is complete exactly when the second hole counts, and then its strokes are 4
        // plus that hole's value.
        EXPECT_EQ(completeCourseStrokes(rowOf({"4", c.hole}), 2),
                  c.strokes >= 1 ? std::optional<int32_t>(4 + c.strokes) : std::nullopt)
            << c.hole;
    }
}

// Sums that land on the 32-bit limits are accepted, and one step past either limit raises
// Overflow. The second argument may be a wider integer.
TEST(CourseRules, CheckedSumsStayWithin32Bits) {
    EXPECT_EQ(checkedSum(2147483000, 647), 2147483647);
    EXPECT_EQ(checkedSum(-5, -2147483643LL), -2147483647 - 1);
    EXPECT_EQ(errorOf([] { checkedSum(2147483647, 1); }), text::err::Overflow);
    EXPECT_EQ(errorOf([] { checkedSum(0, -2147483649LL); }), text::err::Overflow);
    EXPECT_EQ(errorOf([] { checkedSum(-2147483647 - 1, -1); }), text::err::Overflow);
}

// The worked cases fit scoresMax + 1 rows divided by Round and rounded half to even. Six rows over
// three rounds give 2, and five rows over two give 2.5, which becomes 2. A scoresMax of -1 gives
// 0. Round 0 raises DivisionByZero before any range check. A Round outside 1 to 10 or a Hole
// outside 0 to 18 raises Subscript.
TEST(CourseRules, PlayerCountAndImpossibleShapes) {
    typGameInfo g;
    struct Case {
        int16_t hole, round;
        int32_t scoresMax;
        int32_t players;
        int error;
    } cases[] = {
        {9, 3, 5, 2, 0},
        {9, 3, -1, 0, 0},
        {9, 2, 6, 4, 0}, // 7 rows / 2 = 3.5 -> 4
        {9, 2, 4, 2, 0},
        {0, 1, 0, 1, 0},
        {18, 10, 19, 2, 0},
        {9, 0, 5, 0, text::err::DivisionByZero},
        {9, 0, -1, 0, text::err::DivisionByZero},
        {9, 11, 10, 0, text::err::Subscript},
        {9, -1, 5, 0, text::err::Subscript},
        {19, 3, 5, 0, text::err::Subscript},
        {-1, 3, 5, 0, text::err::Subscript},
    };
    for (const auto& c : cases) {
        g.Hole = c.hole;
        g.Round = c.round;
        int32_t players = 0;
        // When an error is raised, the assignment is skipped and players keeps its 0.
        EXPECT_EQ(errorOf([&] { players = playerCount(g, c.scoresMax); }), c.error) << c.hole << "x" << c.round;
        EXPECT_EQ(players, c.players) << c.hole << "x" << c.round;
    }
}

// The share is courses times handicap divided by round, rounded half to even. For example, 15/2 =
// 7.5 gives 8, 5/2 = 2.5 gives 2, -30*2/3 gives -20, and 40/3 gives 13.
TEST(CourseRules, HandicapSharesRoundHalfToEven) {
    struct Case {
        int32_t handicap, courses;
        int16_t round;
        int32_t share;
    } cases[] = {
        {15, 1, 2, 8},    {5, 1, 2, 2},   {-15, 1, 2, -8}, {-5, 1, 2, -2},
        {-30, 2, 3, -20}, {40, 1, 3, 13}, {40, 0, 3, 0},   {45, 3, 3, 45},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gameHandicapShare(c.handicap, c.courses, c.round), c.share) << c.handicap << "/" << c.round;
    // The share is the quotient as a double rounded by CLng, results and
    // errors alike, whatever the numbers (the usual ones are worked out in
    // whole numbers).
    const auto rule = [](int32_t handicap, int32_t courses, int16_t round) {
        return text::CLng(text::divide(static_cast<double>(courses) * handicap, round));
    };
    // The grid reaches the 32-bit and 16-bit extremes and negative rounds. In these cases the
    // quotient leaves the 32-bit range, so the share must raise exactly the error that CLng
    // raises.
    for (int32_t handicap : {0, 1, -1, 5, -5, 15, -15, 25, 35, -35, 99, 1001, -1001, 2147483647, -2147483647 - 1})
        for (int32_t courses : {0, 1, 2, 3, 7, 10, 3000, -2, 2147483647})
            for (int16_t round : {1, 2, 3, 4, 6, 7, 10, -2, -3, 32767, -32768}) {
                int32_t expected = 0, share = 0;
                const int expectedError = errorOf([&] { expected = rule(handicap, courses, round); });
                EXPECT_EQ(errorOf([&] { share = gameHandicapShare(handicap, courses, round); }), expectedError)
                    << handicap << " " << courses << " " << round;
                EXPECT_EQ(share, expected) << handicap << " " << courses << " " << round;
            }
    // A round of zero raises DivisionByZero even for a small handicap.
    EXPECT_EQ(errorOf([] { gameHandicapShare(10, 1, 0); }), text::err::DivisionByZero);

    // The first argument decides the result here: 0 and 3 give 0, 1 gives the whole 40, and 2
    // gives 40/3 rounded to 13.
    EXPECT_EQ(courseHandicap(0, 40, 3), 0);
    EXPECT_EQ(courseHandicap(1, 40, 3), 40);
    EXPECT_EQ(courseHandicap(2, 40, 3), 13);
    EXPECT_EQ(courseHandicap(3, 40, 3), 0);
}

TEST(CourseRules, KeyNumbersAreTheMaskExceptThatNegativesStillSortNumerically) {
    EXPECT_EQ(keyNumber(97, "000"), "097");
    EXPECT_EQ(keyNumber(1000940, "0000000"), "1000940");
    // A number wider than the mask keeps all its digits.
    EXPECT_EQ(keyNumber(12345678, "0000000"), "12345678");
    // keyRatio divides first: 2700/6 = 450 and 1445/10 = 144.5, formatted by the mask.
    EXPECT_EQ(keyRatio(2700, 6, "00000.000"), "00450.000");
    EXPECT_EQ(keyRatio(1445, 10, "0000000.00"), "0000144.50");
    EXPECT_EQ(keyRatio(1, 3, "00000.00"), "00000.33");
    // A negative value is written as '-' followed by its complement within the mask. For example,
    // -5 with three digits becomes 1000 - 5 = 995. Because '-' sorts before digits, a more
    // negative value gives a smaller text.
    EXPECT_EQ(keyNumber(-5, "000"), "-995");
    EXPECT_EQ(keyNumber(-150, "00"), "--50");
    EXPECT_EQ(keyRatio(-5, -2, "0.0"), "2.5");
    // 5/-2 = -2.5, and 10 - 2.5 gives the digits 7.5.
    EXPECT_EQ(keyRatio(5, -2, "0.0"), "-7.5");
    EXPECT_EQ(errorOf([] { keyRatio(5, 0, "0.0"); }), text::err::DivisionByZero);

    // Text order equals numeric order across zero and across mask ranges.
    const std::vector<long long> tenths = {-25000, -1500, -1001, -1000, -999, -55, -50, -1, 0, 7, 450, 1000};
    std::vector<std::string> keys;
    for (long long v : tenths) keys.push_back(keyRatio(v, 10, "000.00"));
    // The check needs ascending texts and no two equal texts for distinct values. The values
    // include those beyond the three-digit mask.
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
}

// With no complete course, or a negative count, the piece is all nines, so in an ascending sort
// such players come after every real average. Otherwise it is the total divided by the count, as
// 1800/4 = 450 shows.
TEST(CourseRules, AverageKeysOfNoCompleteCourseAreAllNines) {
    EXPECT_EQ(averageKeyPiece(0, 0, "00000.000"), "99999.999");
    EXPECT_EQ(averageKeyPiece(0, -1, "0000000.00"), "9999999.99");
    EXPECT_EQ(averageKeyPiece(1800, 4, "00000.000"), "00450.000");
}

TEST(CourseRules, SortedOrderAndSharedRanks) {
    const std::vector<std::string> keys = {"b", "a", "b", "c", "a"};
    // sortByKeys returns the indices of the keys in ascending key order.
    const std::vector<int32_t> order = sortByKeys(keys);
    std::vector<std::string> sorted;
    for (int32_t i : order) sorted.push_back(keys[static_cast<std::size_t>(i)]);
    EXPECT_EQ(sorted, (std::vector<std::string>{"a", "a", "b", "b", "c"}));
    // Equal keys share the rank of the first of them, and the next rank skips past the tie, giving
    // 1,1,3,3,5.
    EXPECT_EQ(sharedRanks(order, keys), (std::vector<int32_t>{1, 1, 3, 3, 5}));
    EXPECT_TRUE(sortByKeys({}).empty());
}

} // namespace
