// The two line splitters: the plain one the profile functions use, and the
// fast one the game files are read with, which must give the same lines.
#include "core/fastRead/lineSplitter.h"
#include "core/fastRead/lineMasks.h"
#include "platform/files/LineSplitter.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace std::string_view_literals;
namespace detail = fastRead::detail;

namespace {

// A line as "begin textEnd end eq ascii|high", so a failure shows every field.
std::string show(std::size_t begin, std::size_t textEnd, std::size_t end, std::size_t eq, bool ascii) {
    // Fields are separated by blanks, so an expected line can be written as one literal.
    return std::to_string(begin) + " " + std::to_string(textEnd) + " " + std::to_string(end) + " " +
           std::to_string(eq) + (ascii ? " ascii" : " high");
}

template <class Splitter>
std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> lines;
    Splitter splitter(text);
    // next fills at and returns false once no line is left.
    for (files::TextLine at; splitter.next(at);) lines.push_back(show(at.begin, at.textEnd, at.end, at.eq, at.ascii));
    return lines;
}

// The text in storage of exactly its size, so that reading past it is caught
// by the address sanitizer.
template <class Splitter>
std::vector<std::string> splitExact(const std::string& text) {
    // The copy sits in a heap block of exactly text.size() bytes with no terminator, so any read
    // past the end lands outside the allocation.
    auto bytes = std::make_unique<char[]>(text.size());
    std::copy(text.begin(), text.end(), bytes.get());
    return split<Splitter>(std::string_view(bytes.get(), text.size()));
}

// Both names run the same exact-storage split, one with each splitter.
const auto plain = splitExact<files::LineSplitter>;
const auto fast = splitExact<fastRead::LineSplitter>;

std::string a(std::size_t n) { return std::string(n, 'a'); }

struct Case {
    std::string name, text;
    std::vector<std::string> lines;
};

// begin and end bracket a line with its break, textEnd stops before the break, and eq is the first
// "=" or textEnd when there is none. Any byte above 0x7F clears ascii. For example, "ab\r\n" gives
// begin 0, textEnd 2, end 4 and eq 2. "\r\r\n" gives two lines: a CR alone at 0, then a CR LF from
// 1 to 3.
TEST(LineSplitter, SplitsTextsIntoLinesWithTheirFirstEqualsAndAsciiFlag) {
    std::vector<Case> cases = {
        {"empty", "", {}},
        {"no final break", "ab=c", {"0 4 4 2 ascii"}},
        {"final break opens no line", "ab\r\n", {"0 2 4 2 ascii"}},
        {"CR LF", "a=b\r\nc\r\n", {"0 3 5 1 ascii", "5 6 8 6 ascii"}},
        {"LF, CR and end", "a\nb\rc", {"0 1 2 1 ascii", "2 3 4 3 ascii", "4 5 5 5 ascii"}},
        {"CR CR LF is two lines", "\r\r\n", {"0 0 1 0 ascii", "1 1 3 1 ascii"}},
        {"LF CR is two breaks", "a\n\rb", {"0 1 2 1 ascii", "2 2 3 2 ascii", "3 4 4 4 ascii"}},
        {"empty lines", "\n\r\n\n", {"0 0 1 0 ascii", "1 1 3 1 ascii", "3 3 4 3 ascii"}},
        {"several =", "k==v=w\n", {"0 6 7 1 ascii"}},
        {"= opens the line", "=\n", {"0 1 2 0 ascii"}},
        {"high byte before a break", "a\x80\r\nb", {"0 2 4 2 high", "4 5 5 5 ascii"}},
        {"high byte after a break", "a\r\n\x80=", {"0 1 3 1 ascii", "3 5 5 4 high"}},
        {"high byte alone", "\xff", {"0 1 1 1 high"}},
        {"CR at a block's end, LF after it", a(15) + "\r\nb", {"0 15 17 15 ascii", "17 18 18 18 ascii"}},
        {"CR at a window's end, LF after it", a(63) + "\r\nb", {"0 63 65 63 ascii", "65 66 66 66 ascii"}},
        {"CR at a window's end, no LF after it", a(63) + "\rb", {"0 63 64 63 ascii", "64 65 65 65 ascii"}},
        {"CR as the last byte of a window", a(63) + "\r", {"0 63 64 63 ascii"}},
        {"break at a window's start", a(64) + "\n\x80", {"0 64 65 64 ascii", "65 66 66 66 high"}},
        {"high byte at a window's end", a(63) + "\x80" + "\nb", {"0 64 65 64 high", "65 66 66 66 ascii"}},
        {"value over several windows", "key=" + a(300) + "\r\nx", {"0 304 306 3 ascii", "306 307 307 307 ascii"}},
        {"high byte deep in a long line", a(250) + "\x93" + a(49) + "=\n", {"0 301 302 300 high"}},
        {"a whole text without a break", a(1000), {"0 1000 1000 1000 ascii"}},
    };
    // An "=" at each offset around 16, 32, 64 and 128 bytes. For p = 63, the line "a…a=v\r\n"
    // gives textEnd 65, end 67 and eq 63.
    for (std::size_t p : {15, 16, 31, 32, 63, 64, 127, 128})
        cases.push_back({"= at " + std::to_string(p), a(p) + "=v\r\n", {show(0, p + 2, p + 4, p, true)}});
    // "k\n" takes two bytes, so p − 2 letters put the "=" at absolute offset p, with textEnd p + 1
    // and end p + 2.
    for (std::size_t p : {15, 16, 31, 32, 63, 64})
        cases.push_back({"= at " + std::to_string(p) + " on a second line",
                         "k\n" + a(p - 2) + "=\n",
                         {"0 1 2 1 ascii", show(2, p + 1, p + 2, p, true)}});
    // Both splitters must give exactly the expected lines, so they also agree with each other.
    for (const Case& c : cases) {
        EXPECT_EQ(plain(c.text), c.lines) << c.name;
        EXPECT_EQ(fast(c.text), c.lines) << c.name << " (fast)";
    }
}

// A default string_view has no data pointer; next must keep returning false without touching it.
TEST(LineSplitter, TextWithoutStorageHasNoLines) {
    files::TextLine line;
    files::LineSplitter plainSplitter{std::string_view{}};
    EXPECT_FALSE(plainSplitter.next(line));
    EXPECT_FALSE(plainSplitter.next(line));
    fastRead::LineSplitter fastSplitter{std::string_view{}};
    EXPECT_FALSE(fastSplitter.next(line));
    EXPECT_FALSE(fastSplitter.next(line));
}

TEST(LineSplitter, RandomTextsSplitFastAsPlainly) {
    // A fixed seed makes a failing text repeat from run to run.
    std::mt19937 random(20240611);
    // Dense breaks, and long lines that cross many blocks.
    const std::string alphabets[] = {"a=\r\n\x80 ", std::string(60, 'a') + "=\x80\r\n"};
    for (int n = 0; n < 4000; ++n) {
        const std::string& alphabet = alphabets[n % 2];
        // Lengths run from 0 to 200, with letters drawn from the alphabet of the round.
        std::string text(random() % 201, ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        ASSERT_EQ(fast(text), plain(text)) << testing::PrintToString(text);
    }
    // Lines of thousands of bytes, searched a stretch at a time: breaks,
    // "=" and high bytes at any place, a CR LF astride two stretches, lines
    // that end in CR alone.
    const std::string rare = "=\x80\r\n\r";
    for (int n = 0; n < 300; ++n) {
        // Lengths run from 1 to 20000 bytes of "a", with up to 11 bytes overwritten by a rare
        // character.
        std::string text(1 + random() % 20000, 'a');
        for (std::size_t k = random() % 12; k > 0; --k) text[random() % text.size()] = rare[random() % rare.size()];
        ASSERT_EQ(fast(text), plain(text)) << n;
    }
}

TEST(LineMasks, Sse2AndByteByByteMasksAgree) {
#if defined(__SSE2__)
    std::mt19937 random(7);
    // The sv literal keeps the embedded NUL, so special holds eight bytes.
    const std::string_view special = "\r\n=\x7f\x80\xff\x00a"sv;
    for (int n = 0; n < 20000; ++n) {
        char block[detail::kLineBlock];
        // Odd rounds use any byte; even rounds draw only from the bytes the masks care about, and
        // their neighbours.
        for (char& c : block) c = n % 2 ? static_cast<char>(random()) : special[random() % special.size()];
        const detail::LineMasks sse2 = detail::lineMasksSse2(block);
        const detail::LineMasks scalar = detail::lineMasksScalar(block);
        ASSERT_EQ(sse2.lf, scalar.lf);
        ASSERT_EQ(sse2.cr, scalar.cr);
        ASSERT_EQ(sse2.eq, scalar.eq);
        ASSERT_EQ(sse2.high, scalar.high);
    }
    // Whether a stretch holds a high byte: one or none, at any place of
    // stretches of any length.
    for (std::size_t size = 0; size <= 70; ++size)
        for (std::size_t at = 0; at <= size; ++at) {
            std::string bytes(size, '\x7f');
            if (at < size) bytes[at] = '\x80';
            ASSERT_EQ(detail::anyHighSse2(bytes.data(), size), at < size) << size << " " << at;
            ASSERT_EQ(detail::anyHighScalar(bytes.data(), size), at < size) << size << " " << at;
        }
#else
    GTEST_SKIP() << "no SSE2 on this target";
#endif
}

// Bit k of each mask marks byte k of the block. LF sits at 0, 7 and 15; CR at 1 and 6; "=" at 2
// and 8 to 11; and the high bytes 0x80 and 0xFF at 3 and 5. 0x7F, 0x01 and NUL mark nothing.
TEST(LineMasks, MarkEachKindOfByte) {
    const char block[] = "\n\r=\x80"
                         "a\xff\r\n====\x7f\x01\x00\n";
    const detail::LineMasks m = detail::lineMasksScalar(block);
    EXPECT_EQ(m.lf, 0b1000'0000'1000'0001u);
    EXPECT_EQ(m.cr, 0b0000'0000'0100'0010u);
    EXPECT_EQ(m.eq, 0b0000'1111'0000'0100u);
    EXPECT_EQ(m.high, 0b0000'0000'0010'1000u);
}

} // namespace
