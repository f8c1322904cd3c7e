/*
 * Checks the UTF-8 string helpers: conversion to and from UTF-16 and UTF-32 with malformed input
 * replaced, trimming of ASCII spaces, character-based positions for Len, Left, Right, Mid and
 * InStr, Split and Replace, removal of line breaks and NUL from stored values, and ASCII-only case
 * folding. Positions start at 1, as in Mid(s, 2, 2). Lengths count UTF-16 units, so an emoji
 * counts as 2.
 */
#include "platform/text/Strings.h"

#include <gtest/gtest.h>

namespace {

using namespace text;

TEST(Strings, InvalidUtf8BecomesOneReplacementPerBrokenSequence) {
    EXPECT_EQ(toUtf32("a\xE3\x81"
                      "b"),
              U"a\uFFFDb");                                              // cut three-byte sequence
    EXPECT_EQ(toUtf32("\xC0\xAF"), U"\uFFFD\uFFFD");                     // overlong "/"
    EXPECT_EQ(toUtf32("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");           // encoded surrogate
    EXPECT_EQ(toUtf32("\xF4\x90\x80\x80"), U"\uFFFD\uFFFD\uFFFD\uFFFD"); // past U+10FFFF
    EXPECT_EQ(toUtf32("あ\xFF"), U"あ\uFFFD");
    EXPECT_EQ(fromUtf16(u"\xD800"
                        u"a"),
              "\uFFFDa"); // lone surrogate
    // Text mixing one- to four-byte UTF-8 sequences must come back byte for byte through both
    // encodings. The emoji needs a surrogate pair, which is why its UTF-16 size is 2.
    const std::string mixed = "aé€あ😀ｱ";
    EXPECT_EQ(fromUtf16(toUtf16(mixed)), mixed);
    EXPECT_EQ(fromUtf32(toUtf32(mixed)), mixed);
    EXPECT_EQ(toUtf16("😀").size(), 2u);
}

TEST(Strings, TrimRemovesOnlyAsciiBlanks) {
    EXPECT_EQ(Trim("  山田　 "), "山田　");
    EXPECT_EQ(Trim("　a　"), "　a　");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(LTrim("  a "), "a ");
    EXPECT_EQ(RTrim("  a "), "  a");
}

TEST(Strings, PositionsCountCharactersNotBytes) {
    const std::string s = "北海道札幌市";
    EXPECT_EQ(Len(s), 6);
    EXPECT_EQ(Len(""), 0);
    EXPECT_EQ(Len("😀"), 2); // UTF-16 units
    EXPECT_EQ(Left(s, 5), "北海道札幌");
    EXPECT_EQ(Left(s, 10), s);
    // A negative count gives an empty string, and a count past the length gives the whole string,
    // rather than failing.
    EXPECT_EQ(Left(s, -1), "");
    EXPECT_EQ(Right(s, 2), "幌市");
    EXPECT_EQ(Right(s, 9), s);
    EXPECT_EQ(Mid(s, 4), "札幌市");
    EXPECT_EQ(Mid(s, 2, 2), "海道");
    EXPECT_EQ(Mid(s, 7), "");
    EXPECT_EQ(Mid("abc", 2, 1), "b");
    // InStr returns a 1-based character position, or 0 when nothing is found. In "あい=う=" a start
    // of 4 skips the "=" at 3 and finds the one at 5.
    EXPECT_EQ(InStr("ab=cd=", "="), 3);
    EXPECT_EQ(InStr("あい=う=", "=", 4), 5);
    EXPECT_EQ(InStr("あいう", "え"), 0);
    // An empty pattern is found at the start position itself while that lies inside the text, but
    // not at 4, one past "abc".
    EXPECT_EQ(InStr("abc", "", 2), 2);
    EXPECT_EQ(InStr("abc", "", 4), 0);
    EXPECT_EQ(InStr("abc", "c", 9), 0);
}

TEST(Strings, SplitReplaceAndRepeats) {
    // Split keeps empty fields, a trailing one too, yet returns no fields at all for empty input;
    // an empty separator leaves the text as one field.
    EXPECT_EQ(Split("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Split("あ、い", "、"), (std::vector<std::string>{"あ", "い"}));
    EXPECT_TRUE(Split("", ",").empty());
    EXPECT_EQ(Split("a,b", ""), (std::vector<std::string>{"a,b"}));
    EXPECT_EQ(Replace("aXbXX", "X", "yy"), "ayybyyyy");
    // Replace scans left to right without overlap: in "aaa" the pattern "aa" is replaced once,
    // leaving "aa". An empty pattern replaces nothing.
    EXPECT_EQ(Replace("aaa", "aa", "a"), "aa");
    EXPECT_EQ(Replace("abc", "", "z"), "abc");
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(Space(-1), "");
    // String repeats only the first character of its pattern, here the full-width "＊"; an empty
    // pattern gives "".
    EXPECT_EQ(String(3, "＊x"), "＊＊＊");
    EXPECT_EQ(String(2, ""), "");
}

TEST(Strings, StoredValuesNeverCarryLineBreaksOrNul) {
    // The explicit length 8 keeps the embedded NUL in the string. CR, LF and NUL each become a
    // space, while the tab stays.
    EXPECT_EQ(blankControlBreaks(std::string("a\r\nb\0c\td", 8)), "a  b c\td");
}

TEST(Strings, AsciiCaseFoldingLeavesOtherCharactersAlone) {
    // Only A to Z fold. Ä and the full-width Ａ keep their case, so "Ａ" and "ａ" compare unequal.
    EXPECT_EQ(asciiLower("MaxPlayerNo ÄＡ"), "maxplayerno ÄＡ");
    EXPECT_TRUE(equalsIgnoreAsciiCase("SETUP", "Setup"));
    EXPECT_FALSE(equalsIgnoreAsciiCase("Ａ", "ａ"));
    EXPECT_FALSE(equalsIgnoreAsciiCase("Setup", "Setup2"));
}

} // namespace
