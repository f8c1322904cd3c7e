/*
 * Checks the number helpers against worked cases: Val reads the number at the start of a text,
 * CInt and CLng round halves to even, Fix cuts toward zero, readInt16 and readInt32 read stored
 * text, and Str writes integers. Failures come out as a thrown RuntimeError, and errorOf turns
 * that into its Number so each test can compare it with an err code. Each table loop names its
 * input, through SCOPED_TRACE or a streamed value, so a failing row shows which text or value
 * broke.
 */
#include "platform/text/Numbers.h"
#include "platform/text/RuntimeError.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <utility>

namespace {

using namespace text;

// Runs f and returns the Number of a RuntimeError it throws, or 0 when it returns normally; other
// exception types pass on to the test. The auto&& parameter makes this a template that takes any
// lambda.
int errorOf(auto&& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.Number;
    }
    return 0;
}

TEST(Numbers, ValReadsTheNumberAtTheStart) {
    // Val reads as far as the text forms a number and then stops. "1e" and "1e+" stop before the
    // unfinished exponent and give 1. "1e-999" underflows to 0 without an error. A full-width
    // "１２", "&H10" and "- 1", with a blank after the sign, all give 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1 2", 1}, {" -3.5e1x", -35}, {"", 0},     {"abc", 0}, {"  42", 42},  {"+7", 7},    {".5", 0.5},
        {"5.", 5},  {"-", 0},          {".", 0},    {"1e", 1},  {"1e+", 1},    {"2E2", 200}, {"12abc", 12},
        {"1,5", 1}, {"&H10", 0},       {"１２", 0}, {"- 1", 0}, {"1e-999", 0}, {"0.1", 0.1}, {"\t8", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Val(c.text), c.value);
    }
    // Only an exponent too large for a double, as in 1e999, raises Overflow; the underflow in the
    // table above does not.
    EXPECT_EQ(errorOf([] { Val("1e999"); }), err::Overflow);
}

TEST(Numbers, WholeNumbersRoundHalvesToEven) {
    // Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, and the same holds
    // mirrored for -2.5 and -3.5. Anything not exactly half, such as 2.4999 or 2.5001, goes to the
    // nearest integer. -32768.5 lands on the even -32768, which is still inside the 16-bit range.
    const struct {
        double v;
        int expected;
    } cases[] = {{2.5, 2},    {3.5, 4},    {-2.5, -2}, {-3.5, -4},       {0.5, 0},          {1.5, 2},
                 {2.4999, 2}, {2.5001, 3}, {-0.4, 0},  {32767.4, 32767}, {-32768.5, -32768}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(CInt(c.v), c.expected);
        EXPECT_EQ(CLng(c.v), c.expected);
    }
    // CLng keeps the 32-bit range. -2147483647 - 1 writes INT32_MIN as an int expression, since
    // the literal 2147483648 alone does not fit in int.
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
}

TEST(Numbers, OutOfRangeRaisesOverflow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The limits follow from rounding half to even. 32767.5 would round to 32768, which is past
    // int16, so it overflows. -32768.5 fits (previous test) but -32768.6 does not. NaN and both
    // infinities overflow as well.
    for (double v : {32767.5, -32768.6, 40000.0, nan, inf, -inf})
        EXPECT_EQ(errorOf([v] { CInt(v); }), err::Overflow) << v;
    for (double v : {2147483647.5, -2147483648.6, 1e10, nan, inf})
        EXPECT_EQ(errorOf([v] { CLng(v); }), err::Overflow) << v;
    // Fix overflows only once the cut value leaves the 32-bit range. 3e9 and -2147483649.0 do,
    // while -2147483648.9 cuts to INT32_MIN (next test).
    for (double v : {3e9, -2147483649.0, nan, -inf}) EXPECT_EQ(errorOf([v] { Fix(v); }), err::Overflow) << v;
}

TEST(Numbers, FixCutsTowardZero) {
    EXPECT_EQ(Fix(2.9), 2);
    EXPECT_EQ(Fix(-2.9), -2);
    EXPECT_EQ(Fix(-0.5), 0);
    EXPECT_EQ(Fix(2147483647.9), 2147483647);
    EXPECT_EQ(Fix(-2147483648.9), -2147483647 - 1);
}

TEST(Numbers, StoredNumbersReadAndWriteAsPlainDigits) {
    // Empty text reads as 0 and "12.5" yields 12; 32768, one past the int16 maximum, overflows.
    EXPECT_EQ(readInt16(""), 0);
    EXPECT_EQ(readInt16("-1"), -1);
    EXPECT_EQ(readInt16("32767"), 32767);
    EXPECT_EQ(readInt16("12.5"), 12);
    EXPECT_EQ(errorOf([] { readInt16("32768"); }), err::Overflow);
    // Plain digits and what only looks plain read as the general reader does.
    const std::pair<std::string_view, int32_t> int32Cases[] = {{"70000 ", 70000},
                                                               {"-15", -15},
                                                               {"007", 7},
                                                               {"-0", 0},
                                                               {"999999999", 999999999},
                                                               {"2147483647", 2147483647},
                                                               {"-2147483648", INT32_MIN},
                                                               {"-", 0},
                                                               {"", 0},
                                                               {" 5", 5},
                                                               {"5-", 5},
                                                               {"1,5", 1}};
    // Each case gives the general reader's result: leading blanks are skipped, reading stops at a
    // "-" after the digits or at a comma, and a lone "-" or empty text gives 0.
    for (const auto& [textIn, expected] : int32Cases) EXPECT_EQ(readInt32(textIn), expected) << textIn;
    EXPECT_EQ(errorOf([] { readInt32("9999999999"); }), err::Overflow);
    // 2147483648 is only one past the int32 maximum and already overflows.
    EXPECT_EQ(errorOf([] { readInt32("2147483648"); }), err::Overflow);
    EXPECT_EQ(Str(-1), "-1");
    EXPECT_EQ(Str(0), "0");
    // The smallest long long prints correctly, even though its magnitude is one more than the
    // largest value.
    EXPECT_EQ(Str(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

} // namespace
