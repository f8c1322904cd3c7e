/*
 * Tests two ways of reading settings files. The first is a file-backed layer: gfWriteIniFile
 * reports success as nonzero, and gfReadIniFile returns "" for anything missing. The second is an
 * in-memory loader: gfLoadIniEx fills the shared tables mtypIniSections and mtypIniKeys, whose
 * last indices are mlngIniSectionsMax and mlngIniKeysMax, or -1 when empty. gfReadIniEx,
 * findIniSectionEx and findIniValueEx read those tables, and gsClearIniEx empties them.
 * walkIniFile is the line pass beneath the loader, and it leaves shared state alone. gfLoadIniEx
 * returns false on success, so every fixture tears down by clearing faults or tables before the
 * next test.
 */
#include "core/iniFile.h"
#include "platform/files/FileOps.h"
#include "platform/text/Cp932.h"
#include "support/TempHome.h"
#include "support/files/FileFaults.h"
#include "support/forms/TestDesktop.h"

#include <gtest/gtest.h>

using testsupport::readBytes;
using testsupport::TempHome;
using testsupport::writeBytes;

namespace {

// Each test gets its own temporary home, so the settings file starts absent.
struct ValueLayer : ::testing::Test {
    TempHome home;
    std::string ini = home.file("Lumora.ini");
    // An armed write fault would otherwise still be live in the next test.
    void TearDown() override { files::fault::clear(); }
};

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int k = 0; k < n; ++k) out += s;
    return out;
}

} // namespace

TEST_F(ValueLayer, ReadsEmptyForWhatIsMissingAndCutsAt255Bytes) {
    EXPECT_EQ(gfReadIniFile(ini, "Setup", "Hole"), "");
    // Nonzero means the value was written.
    ASSERT_NE(gfWriteIniFile(ini, "Setup", "Hole", "8"), 0);
    ASSERT_NE(gfWriteIniFile(ini, "Setup", "Blank", ""), 0);
    // The read side must hand back only the first 255 of these 300 bytes.
    ASSERT_NE(gfWriteIniFile(ini, "Setup", "Long", std::string(300, 'a')), 0);
    // "亜" takes two bytes: 127 of them are 254 bytes, so the 255th byte
    // would be the first half of the 128th.
    ASSERT_NE(gfWriteIniFile(ini, "Setup", "Kanji", repeat("亜", 200)), 0);
    // With one ASCII byte first, 1 + 127 × 2 = 255, so the cut lands just after a whole character
    // and still keeps 127 of them.
    ASSERT_NE(gfWriteIniFile(ini, "Setup", "Mixed", "x" + repeat("亜", 200)), 0);
    struct Case {
        std::string section, key, value;
    } cases[] = {
        {"Setup", "Hole", "8"},
        {"setup", "HOLE", "8"},
        {"Setup", "Missing", ""},
        {"Nothing", "Hole", ""},
        {"Setup", "Blank", ""},
        {"Setup", "Long", std::string(255, 'a')},
        {"Setup", "Kanji", repeat("亜", 127)},
        {"Setup", "Mixed", "x" + repeat("亜", 127)},
    };
    // Lookups ignore case in both section and key, as the "setup"/"HOLE" row shows; the key is
    // streamed to tell a failing row apart.
    for (const auto& c : cases) EXPECT_EQ(gfReadIniFile(ini, c.section, c.key), c.value) << c.key;
}

TEST_F(ValueLayer, StopsAtANulInTheFile) {
    // The explicit length 14 keeps the embedded NUL and the bytes after it; a plain literal would
    // stop at the NUL.
    writeBytes(ini, std::string("[S]\r\nK=ab\0cd\r\n", 14));
    EXPECT_EQ(gfReadIniFile(ini, "S", "K"), "ab");
}

TEST_F(ValueLayer, NoKeyAndNoValueDeletesTheSection) {
    writeBytes(ini, "[Score]\r\nA=1\r\n[Setup]\r\nHole=8\r\n");
    // Leaving out both key and value removes the whole [Score] block, header and keys, and keeps
    // the other sections byte for byte.
    EXPECT_NE(gfWriteIniFile(ini, "Score", std::nullopt, std::nullopt), 0);
    EXPECT_EQ(readBytes(ini), "[Setup]\r\nHole=8\r\n");
    EXPECT_EQ(gfReadIniFile(ini, "Score", "A"), "");
}

TEST_F(ValueLayer, AWriteThatFailsPartWayReturnsZeroAndKeepsTheOldFile) {
    const std::string before = "[Setup]\r\nHole=8\r\nRound=3\r\n";
    writeBytes(ini, before);
    // The write is made to fail after 12 bytes; the save must report 0 and leave the earlier bytes
    // exactly as they were.
    files::fault::arm(files::fault::Kind::WriteAfterBytes, 12);
    EXPECT_EQ(gfWriteIniFile(ini, "Setup", "Hole", "9"), 0);
    EXPECT_EQ(readBytes(ini), before);
    EXPECT_EQ(gfReadIniFile(ini, "Setup", "Hole"), "8");
}

TEST_F(ValueLayer, ManyReadsOfAnUnchangedFileAndAnOutsideRewrite) {
    ASSERT_NE(gfWriteIniFile(ini, "Setup", "Hole", "8"), 0);
    for (int k = 0; k < 100; ++k) ASSERT_EQ(gfReadIniFile(ini, "Setup", "Hole"), "8");
    // Rewritten outside this layer after 100 reads, the file must still give the new value on the
    // next read.
    files::writeFileAtomic(ini, "[Setup]\r\nHole=12\r\n");
    EXPECT_EQ(gfReadIniFile(ini, "Setup", "Hole"), "12");
}

// The in-memory reader.
namespace {

// load writes the bytes and then returns gfLoadIniEx's result, which is false when the load
// succeeds.
struct Loader : ::testing::Test {
    TempHome home;
    std::string path = home.file("game.lmg");
    bool load(const std::string& bytes) {
        writeBytes(path, bytes);
        return gfLoadIniEx(path);
    }
    // The tables are shared globals, so each test empties them for the next.
    void TearDown() override { gsClearIniEx(); }
};

} // namespace

TEST_F(Loader, LooksUpExactlyAndTheFirstNameWins) {
    // Six sections result. "  [Score1]" has leading blanks and no "=", so it is skipped, like any
    // line that is neither a header nor a key. "[abc" never closes and gets an empty name. In
    // "[Name]ignored=text", the text after "]" is dropped.
    ASSERT_FALSE(load("[Score1]\r\n"
                      "IDNo=7\r\n"
                      "Holes=3,4,\r\n"
                      "  [Score1]\r\n"
                      "Dup=1\r\n"
                      "Dup=2\r\n"
                      " IDNo=5\r\n"
                      "Pad=5 \r\n"
                      "Eq=b=c\r\n"
                      "[score1]\r\n"
                      "Lower=1\r\n"
                      "[Score1]\r\n"
                      "IDNo=9\r\n"
                      "Late=x\r\n"
                      "[]\r\n"
                      "Empty=1\r\n"
                      "[abc\r\n"
                      "Open=2\r\n"
                      "[Name]ignored=text\r\n"
                      "N=3\r\n"));
    struct Case {
        std::string section, key, value;
    } cases[] = {
        {"Score1", "IDNo", "7"}, {"Score1", "Holes", "3,4,"}, {"Score1", "Dup", "1"},  {"Score1", " IDNo", "5"},
        {"Score1", "Pad", "5 "}, {"Score1", "Pad ", ""},      {"Score1", "Eq", "b=c"}, {"score1", "Lower", "1"},
        {"Score1", "Lower", ""}, {"Score1", "Late", ""},      {"", "Empty", "1"},      {"", "Open", ""},
        {"Name", "N", "3"},      {"Score1", "idno", ""},      {"Nothing", "IDNo", ""},
    };
    // Names match exactly and case counts. Blanks are kept around keys and values, and the value
    // is everything after the first "=". The first section and the first key with a name win, so
    // "Late", "Dup=2" and "Open" under the second empty-named section are never reached.
    for (const auto& c : cases) EXPECT_EQ(gfReadIniEx(c.section, c.key), c.value) << c.section << "/" << c.key;
    // Sections in file order, each key counted in the section above it.
    ASSERT_EQ(mlngIniSectionsMax, 5);
    // Keys per section are 7 + 1 + 2 + 1 + 1 + 1 = 13, so the last index is 12.
    ASSERT_EQ(mlngIniKeysMax, 12);
    // The sixth FirstKey, 12, is where the last section's single key N sits.
    const int32_t firstKeys[] = {0, 7, 8, 10, 11, 12};
    const int32_t keyCounts[] = {7, 1, 2, 1, 1, 1};
    // Indices run up to the last one inclusive.
    for (int s = 0; s <= mlngIniSectionsMax; ++s) {
        EXPECT_EQ(mtypIniSections[s].FirstKey, firstKeys[s]) << s;
        EXPECT_EQ(mtypIniSections[s].KeyCount, keyCounts[s]) << s;
    }
    // The unclosed "[abc" stores an empty name.
    EXPECT_EQ(mtypIniSections[4].Name, "");
    // Index 2 is the first Dup. The second, at index 3, is stored too, but lookups never reach it.
    EXPECT_EQ(mtypIniKeys[2].Key, "Dup");
    EXPECT_EQ(mtypIniKeys[2].Value, "1");
}

TEST_F(Loader, EmptyAndBlankFilesLoadWithEmptyTables) {
    // Each literal is copied into a string; an empty file and a file of blanks and breaks both
    // load, with both tables empty.
    for (const std::string bytes : {"", "  \r\n\r\n   \n"}) {
        EXPECT_FALSE(load(bytes));
        EXPECT_EQ(mlngIniSectionsMax, -1);
        EXPECT_EQ(mlngIniKeysMax, -1);
        EXPECT_EQ(gfReadIniEx("", ""), "");
    }
}

TEST_F(Loader, FailsOnAMissingFileOrAKeyBeforeAnySection) {
    forms::doubles::TestDesktop desk;
    forms::Screen::setMousePointer(forms::vbHourglass);
    ASSERT_FALSE(load("[A]\r\nK=1\r\n"));
    EXPECT_EQ(forms::Screen::MousePointer(), forms::vbHourglass); // the caller puts it back
    forms::Screen::setMousePointer(forms::vbHourglass);
    // A missing file makes the load fail with true. The failure path puts the pointer back to the
    // default itself, drops the earlier tables and shows no message.
    EXPECT_TRUE(gfLoadIniEx(home.file("missing.lmg")));
    EXPECT_EQ(mlngIniSectionsMax, -1); // the earlier load is gone
    EXPECT_EQ(gfReadIniEx("A", "K"), "");
    EXPECT_EQ(forms::Screen::MousePointer(), forms::vbDefault);
    EXPECT_TRUE(desk.messages().empty());

    // The blank lines and "not a key" are skipped, so "X=1" is the first key, ahead of any
    // section, and the whole load fails with empty tables.
    EXPECT_TRUE(load("\r\n  \r\nnot a key\r\nX=1\r\n[A]\r\nK=1\r\n"));
    EXPECT_EQ(mlngIniSectionsMax, -1);
    EXPECT_EQ(mlngIniKeysMax, -1);
}

TEST_F(Loader, AWalkPassesSectionAndKeyLinesAndTouchesNothingShared) {
    forms::doubles::TestDesktop desk;
    forms::Screen::setMousePointer(forms::vbHourglass);
    std::string bytes;
    std::vector<std::string> seen, decoded;
    // Each decoded text is kept in decoded, and the count of calls is checked below.
    const auto decode = [&decoded](std::string_view line) {
        return std::string_view(decoded.emplace_back(text::decode932(line)));
    };
    // Section lines are shown as "[name]" and key lines as "name=value".
    const auto visit = [&seen](const IniLine& line) {
        seen.push_back((line.section ? "[" : "") + std::string(line.name) + (line.section ? "]" : "=") +
                       std::string(line.value));
    };
    const auto walk = [&](const std::string& file) {
        seen.clear();
        decoded.clear();
        return walkIniFile(file, bytes, decode, visit);
    };

    EXPECT_EQ(walk(home.file("missing.lmg")), IniLoad::Missing);
    // An empty name gives the home folder itself, which counts as missing.
    EXPECT_EQ(walk(home.file("")), IniLoad::Missing); // the folder
    // Only what the tables would hold is passed; only lines with bytes above
    // 0x7F are decoded, each on its own.
    writeBytes(path, "\r\n[A] x\r\nnot a key\r\nK= 1 \r\n[\x8C\x8E]\r\n\x93\xFA=\x8C\x8E\r\n[Open\r\nE=\r\n");
    EXPECT_EQ(walk(path), IniLoad::Loaded);
    // "[A] x" keeps only "A". "not a key" and the blank line are never passed. " 1 " keeps its
    // blanks, the unclosed "[Open" passes an empty name, and "E=" passes an empty value.
    EXPECT_EQ(seen, (std::vector<std::string>{"[A]", "K= 1 ", "[月]", "日=月", "[]", "E="}));
    // Only the two lines with bytes above 0x7F went through decode.
    EXPECT_EQ(decoded.size(), 2U);
    // A key before any section makes it a failure.
    writeBytes(path, "\r\nnot a key\r\nX=1\r\n[A]\r\n");
    // No line at all reaches the visitor once the walk fails, not even the "[A]" after the stray
    // key.
    EXPECT_EQ(walk(path), IniLoad::Failed);
    EXPECT_TRUE(seen.empty());

    // The walk neither shows anything nor fills the tables.
    EXPECT_EQ(forms::Screen::MousePointer(), forms::vbHourglass);
    EXPECT_TRUE(desk.messages().empty());
    EXPECT_EQ(mlngIniSectionsMax, -1);
}

TEST_F(Loader, ReadsCodePage932AndEveryKindOfLineEnd) {
    // "ー" (0x81 0x5B) has "[" as its trail byte, "‐" (0x81 0x5D) "]";
    // "～" is 0x81 0x60; 0x81 before a line break does not decode.
    const std::string choon = "\x81\x5B", wave = "\x81\x60", hyphen = "\x81\x5D";
    // The same bytes, with each kind of line end, must give the same tables. The size streamed on
    // failure tells which ending broke.
    for (const std::string eol : {"\r\n", "\n", "\r"}) {
        ASSERT_FALSE(load("[" + choon + "1]" + eol + "V=" + choon + wave + "]" + eol + "Bad=a\x81" + eol + "[B]" + eol +
                          "K=2" + eol + "[" + hyphen + "]" + eol + hyphen + "=" + hyphen))
            << eol.size();
        // The "[" and "]" trail bytes stay inside their characters, so the section name is "ー1"
        // and the value runs on to the real "]".
        EXPECT_EQ(gfReadIniEx("ー1", "V"), "ー～]");
        // A lone lead byte before the break becomes one U+FFFD.
        EXPECT_EQ(gfReadIniEx("ー1", "Bad"), "a\uFFFD");
        EXPECT_EQ(gfReadIniEx("B", "K"), "2");
        EXPECT_EQ(gfReadIniEx("‐", "‐"), "‐");
        // V, Bad, K and ‐ make four keys, so the last index is 3.
        EXPECT_EQ(mlngIniKeysMax, 3);
    }
}

TEST_F(Loader, HasNoLengthLimitAndClearsOnRequest) {
    // 360 bytes, well past the 255 that gfReadIniFile keeps.
    const std::string holes = repeat("4,", 180);
    ASSERT_FALSE(load("[Score1]\r\nHoles=" + holes + "\r\n"));
    EXPECT_EQ(gfReadIniEx("Score1", "Holes"), holes);
    gsClearIniEx();
    EXPECT_EQ(mlngIniSectionsMax, -1);
    EXPECT_EQ(mlngIniKeysMax, -1);
    EXPECT_EQ(gfReadIniEx("Score1", "Holes"), "");
    // A new load replaces the old one, look-ups included.
    ASSERT_FALSE(load("[Other]\r\nHoles=1\r\n"));
    // After the reload, the name Score1 no longer answers.
    EXPECT_EQ(gfReadIniEx("Score1", "Holes"), "");
    EXPECT_EQ(gfReadIniEx("Other", "Holes"), "1");
}

TEST_F(Loader, ManySectionsAnswerInAnyOrderWithTheFirstNameWinning) {
    // Enough sections to be indexed; the last one repeats an earlier name
    // and is read right after the section before it, as readers go in file order.
    auto name = [](int s) { return std::string(1, 'S') += std::to_string(s); };
    std::string bytes;
    for (int s = 0; s < 20; ++s)
        bytes.append("[").append(name(s)).append("]\r\nV=").append(std::to_string(s)).append("\r\n");
    for (const bool repeated : {false, true}) {
        ASSERT_FALSE(load(bytes + (repeated ? "[S5]\r\nV=late\r\n" : "")));
        for (int s = 0; s < 20; ++s) EXPECT_EQ(gfReadIniEx(name(s), "V"), std::to_string(s)) << s;
        // The repeated S5 at index 20 is ignored; the first S5 is still index 5.
        EXPECT_EQ(findIniSectionEx("S5"), 5) << repeated;
        EXPECT_EQ(gfReadIniEx("S5", "V"), "5");
        EXPECT_EQ(findIniSectionEx("S20"), -1);
        EXPECT_EQ(gfReadIniEx("S12", "V"), "12");
        // findIniValueEx gives a pointer into the stored tables, or nullptr for a missing key, as
        // the next check shows.
        const IniText* value = findIniValueEx(findIniSectionEx("S13"), "V");
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, "13");
        EXPECT_EQ(findIniValueEx(findIniSectionEx("S13"), "W"), nullptr);
    }
}
