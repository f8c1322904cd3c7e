// Score packs: reading them from a game file, unpacking them into score rows
// and packing the rows again; comparing headers; clearing results.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/iniFile.h"
#include "core/resultRecords.h"
#include "gameFileFixture.h"
#include "platform/text/Numbers.h"
#include "platform/text/RuntimeError.h"
#include "platform/text/Strings.h"
#include "support/forms/TestDesktop.h"

using testsupport::GameEntry;

namespace {

// The hole texts of every score row, course by course.
std::vector<std::vector<std::string>> rowHoles(int hole) {
    // Takes the first hole texts of each score row in gtypScores order, one course of one player
    // per inner vector.
    std::vector<std::vector<std::string>> rows;
    for (const typScoreData& row : gtypScores) rows.emplace_back(row.Holes.begin(), row.Holes.begin() + hole);
    return rows;
}

} // namespace

// With Hole 2 and Round 2 a pack's Holes text holds four cells: the first two fill course 1's row
// and the next two course 2's. Cells past the fourth are dropped, missing cells read empty, and
// blanks at the ends of the text do not reach the cells.
TEST_F(GameFileTest, UnpacksCellsCourseByCourse) {
    using Rows = std::vector<std::vector<std::string>>;
    struct Case {
        std::string holes;
        Rows rows;
    } cases[] = {
        // Texts at and past the length held in place; the next case reuses their rows.
        {"123456789012345,1234567890123456,,x23456789012345678901234567890,",
         {{"123456789012345", "1234567890123456"}, {"", "x23456789012345678901234567890"}}},
        {"4,3", {{"4", "3"}, {"", ""}}},
        {"4,3,5,4,6,2,", {{"4", "3"}, {"5", "4"}}}, // cells past Hole x Round dropped
        {" 4,,5,4, ", {{"4", ""}, {"5", "4"}}},
        {"", {{"", ""}, {"", ""}}},
    };
    gtypGame.Hole = 2;
    gtypGame.Round = 2;
    for (const Case& c : cases) {
        // One pack per case, player 9 of team T with handicap -5, unpacks into two rows, one per
        // course; each case overwrites the rows the case before left, so shorter texts must
        // replace the longer ones in full.
        gtypScorePacks = {pack(9, c.holes, "T", -5)};
        gsUnpackScoreData();
        EXPECT_EQ(rowHoles(2), c.rows) << c.holes;
    }
    // Only two rows remain after five cases, so unpacking does not append to the rows already
    // there.
    ASSERT_EQ(glngScoresMax(), 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(gtypScores[i].IDNo, 9);
        // RoundNo counts courses from 1, and IDNo, TeamID and Handicap are copied to every row of
        // the player.
        EXPECT_EQ(gtypScores[i].RoundNo, i + 1);
        EXPECT_EQ(gtypScores[i].TeamID, "T");
        EXPECT_EQ(gtypScores[i].Handicap, -5);
        EXPECT_EQ(gtypScores[i].Holes[2], ""); // holes past Hole stay empty
        EXPECT_EQ(gtypScores[i].Holes[17], "");
    }
}

// Packing writes each cell of a player's rows in course order, each followed by a comma: course 2
// of player 5 held "" and "5", and the edit to its second cell gives "4,3,,7,". Player number,
// team and handicap come back unchanged.
TEST_F(GameFileTest, PacksRowsOfEachPlayer) {
    gtypGame.Hole = 2;
    gtypGame.Round = 2;
    gtypScorePacks = {pack(5, "4,3,,5,", "A", 10), pack(8, "1,2,3,4,")};
    gsUnpackScoreData();
    gtypScores[1].Holes[1] = "7";
    gsPackScoreData();
    // Two players give two packs, bound 1, in the order of their rows.
    ASSERT_EQ(glngScorePacksMax(), 1);
    EXPECT_EQ(gtypScorePacks[0].IDNo, 5);
    EXPECT_EQ(gtypScorePacks[0].Holes, "4,3,,7,");
    EXPECT_EQ(gtypScorePacks[0].TeamID, "A");
    EXPECT_EQ(gtypScorePacks[0].Handicap, 10);
    EXPECT_EQ(gtypScorePacks[1].Holes, "1,2,3,4,");

    // A player whose later rows are missing cannot be packed.
    gtypScores.pop_back();
    EXPECT_THROW(gsPackScoreData(), text::RuntimeError);
    // Nor can more holes than a row holds be unpacked.
    gtypGame.Hole = 19;
    EXPECT_THROW(gsUnpackScoreData(), text::RuntimeError);
}

// gsReadScoreData returns false on success. Blanks are trimmed from the file name, the cells and
// the team, while the cells keep their final comma.
TEST_F(GameFileTest, ReadsScorePacksFromTheGameFile) {
    GameEntry g;
    g.scores = {{7, " 4,3,5,4, ", " A ", -15}, {12, "3,,4,5,", "", 0}};
    data.writeGame(3, g);
    gtypGame.FileName = " game00003.lmg ";
    gtypGame.MaxScoreNo = 0; // the file's own count is used
    gtypGame.Hole = gtypGame.Round = 2;

    EXPECT_FALSE(gsReadScoreData());

    ASSERT_EQ(glngScorePacksMax(), 1);
    EXPECT_EQ(gtypScorePacks[0].IDNo, 7);
    EXPECT_EQ(gtypScorePacks[0].Holes, "4,3,5,4,");
    EXPECT_EQ(gtypScorePacks[0].TeamID, "A");
    EXPECT_EQ(gtypScorePacks[0].Handicap, -15);
    EXPECT_EQ(gtypScorePacks[1].IDNo, 12);
    EXPECT_EQ(gtypScorePacks[1].TeamID, "");
}

// Each case writes its bytes over game 1 and reads it; a refused file makes gsReadScoreData return
// true, and an accepted one must give the listed player numbers and last Holes text.
TEST_F(GameFileTest, DamagedGameFilesAreRefusedOrReadAsTheTablesReadThem) {
    GameEntry g;
    g.scores = {{7, "4,3,5,4,", "A", -15}, {12, "3,,4,5,", "", 0}};
    const std::string whole = testsupport::DataFolder::cp932Lines(testsupport::DataFolder::gameLines(g));
    // cutAfter keeps the bytes up to and including the first match of the text, and replaced swaps
    // only the first match, so each case damages one spot of an otherwise whole file.
    const auto cutAfter = [&whole](const std::string& text) { return whole.substr(0, whole.find(text) + text.size()); };
    const auto replaced = [&whole](const std::string& from, const std::string& to) {
        std::string bytes = whole;
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    };
    // The cases show the rules: a player number may have blanks and leading zeros but no sign,
    // fraction, exponent, letters or NUL; the count must be there and equal the sections present,
    // though 0 with no sections is accepted; section names must match in case and start their
    // line; keys take no blanks around them; a byte-order mark is skipped; and a cut in the last
    // section's last line still reads, keeping the cut text.
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::vector<int32_t>> ids; // none: refused
        std::string lastHoles = {};
    } cases[] = {
        {"whole", whole, {{7, 12}}, "3,,4,5,"},
        {"cut in the header", cutAfter("Date=2010/1"), std::nullopt},
        {"cut in the header's name", cutAfter("[Manag"), std::nullopt},
        {"emptied", "", std::nullopt},
        {"a blank line", "\r\n", std::nullopt},
        {"the header's name alone", "[Management]\r\n", std::nullopt},
        {"no count", replaced("MaxScoreNo=2\r\n", ""), std::nullopt},
        {"a header of no players", whole.substr(0, whole.find("MaxScoreNo=2")) + "MaxScoreNo=0", {{}}},
        {"a player number in other digits", replaced("IDNo=12", "IDNo= 0012 "), {{7, 12}}, "3,,4,5,"},
        {"cut in a section the count names", cutAfter("[Score1]\r\nIDNo=7\r\nHol"), std::nullopt},
        {"cut mid-line in the last section", cutAfter("Holes=3,,"), {{7, 12}}, "3,,"},
        {"MaxScoreNo above the sections present", replaced("MaxScoreNo=2", "MaxScoreNo=5"), std::nullopt},
        {"MaxScoreNo below the sections present", replaced("MaxScoreNo=2", "MaxScoreNo=1"), std::nullopt},
        {"MaxScoreNo blank", replaced("MaxScoreNo=2", "MaxScoreNo="), std::nullopt},
        {"a player number with an exponent", replaced("IDNo=12", "IDNo=1e2"), std::nullopt},
        {"a player number with a fraction", replaced("IDNo=12", "IDNo=2.4"), std::nullopt},
        {"a player number followed by letters", replaced("IDNo=12", "IDNo=1abc"), std::nullopt},
        {"a player number with a NUL inside",
         replaced("IDNo=12", std::string("IDNo=1\0"
                                         "2",
                                         8)),
         std::nullopt},
        {"a player number with a sign", replaced("IDNo=12", "IDNo=+12"), std::nullopt},
        {"MaxScoreNo negative", replaced("MaxScoreNo=2", "MaxScoreNo=-1"), std::nullopt},
        {"a lower-case section name", replaced("[Score2]", "[score2]"), std::nullopt},
        {"blanks before a section's bracket", replaced("[Score2]", " [Score2]"), std::nullopt},
        {"blanks around keys", replaced("IDNo=12\r\nHoles=", " IDNo=12\r\nHoles ="), std::nullopt},
        {"a byte-order mark", "\xEF\xBB\xBF" + whole, {{7, 12}}, "3,,4,5,"},
    };
    gtypGame.FileName = "game00001.lmg";
    gtypGame.Hole = gtypGame.Round = 2;
    for (const Case& c : cases) {
        testsupport::writeBytes(data.gamePath(1), c.bytes);
        const bool failed = gsReadScoreData();
        EXPECT_EQ(failed, !c.ids) << c.what;
        if (!c.ids) continue;
        std::vector<int32_t> ids;
        for (const typScorePack& p : gtypScorePacks) ids.push_back(p.IDNo);
        EXPECT_EQ(ids, *c.ids) << c.what;
        // Holes is checked only when some pack was read, since back() of an empty array has no
        // element.
        if (!ids.empty()) {
            EXPECT_EQ(gtypScorePacks.back().Holes, c.lastHoles) << c.what;
        }
    }
}

// The count comes from the first Management section, 4 and not 9, and sections before it still
// count. Each pack is read from the first section named exactly Score and its number, so [Score3]
// gives 3 rather than 97, while [Score01], [score2] and [Score 2] are passed over.
TEST_F(GameFileTest, EachPackComesFromTheFirstSectionOfItsExactName) {
    data.writeLines(data.gamePath(1),
                    {"[Score3]",     "IDNo=3",   "[Score01]", "IDNo=99",  "[score2]",     "IDNo=98",     "[Management]",
                     "MaxScoreNo=4", "[Score1]", "IDNo=1",    "[Score3]", "IDNo=97",      "[Score 2]",   "IDNo=96",
                     "[Score4]",     "IDNo=4",   "[Score2]",  "IDNo=2",   "[Management]", "MaxScoreNo=9"});
    gtypGame.FileName = "game00001.lmg";
    gtypGame.Hole = gtypGame.Round = 2;

    EXPECT_FALSE(gsReadScoreData());

    std::vector<int32_t> ids;
    for (const typScorePack& p : gtypScorePacks) ids.push_back(p.IDNo);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4}));
}

namespace {

// Each pack in one line: ID, cells, team and handicap.
std::vector<std::string> packLines(const std::vector<typScorePack>& packs) {
    // One text per pack lets a mismatch between the two readers show the differing packs in the
    // failure message.
    std::vector<std::string> lines;
    for (const typScorePack& p : packs)
        lines.push_back(std::to_string(p.IDNo) + " <" + p.Holes + "> [" + p.TeamID + "] " + std::to_string(p.Handicap));
    return lines;
}

// Whether a Holes text has a cell past the first four (a game of 2 x 2)
// that is not all blanks.
bool filledPastFour(const std::string& holes) {
    // Steps past the first four commas, where the fifth cell starts. For "1,1,1,1,x" the walk ends
    // at the x, which counts; for "1,1,1,1, ," only commas and blanks follow; and with fewer than
    // four commas there is nothing past four.
    std::size_t at = 0;
    for (int k = 0; k < 4 && at != std::string::npos; ++k) {
        at = holes.find(',', at);
        if (at != std::string::npos) ++at;
    }
    return at != std::string::npos && holes.find_first_not_of(", ", at) != std::string::npos;
}

// The packs of a file of a game of 2 x 2 as the in-memory tables answer for
// them: the count from "Management", then each "Score" & k section's keys;
// nullopt when a section the count names is not there, or one follows the
// last it names, or a pack has no player number or cells past the game's
// four (the game is damaged).
std::optional<std::vector<typScorePack>> packsFromTables(const std::string& path) {
    // Every way out after a load calls gsClearIniEx, so the reader under test starts with no
    // tables left from here.
    std::vector<typScorePack> packs;
    if (gfLoadIniEx(path)) return packs;
    // A blank or missing count refuses the file.
    const std::string counted = text::Trim(gfReadIniEx("Management", "MaxScoreNo"));
    if (counted.empty()) {
        gsClearIniEx();
        return std::nullopt;
    }
    const int32_t count = text::readInt32(counted);
    for (int32_t k = 1; k <= count; ++k) {
        const std::string section = "Score" + std::to_string(k);
        // findIniSectionEx answers below zero for a section the file lacks.
        if (findIniSectionEx(section) < 0) {
            gsClearIniEx();
            return std::nullopt;
        }
        const std::string id = text::Trim(gfReadIniEx(section, "IDNo"));
        // A player number must be plain digits after trimming; anything else reads 0 and then
        // fails the IDNo < 1 test below.
        const bool digits = !id.empty() && id.find_first_not_of("0123456789") == std::string::npos;
        packs.push_back({digits ? text::readInt32(id) : 0, text::Trim(gfReadIniEx(section, "Holes")),
                         text::Trim(gfReadIniEx(section, "TeamID")),
                         text::readInt32(gfReadIniEx(section, "Handicap"))});
        // A file is refused for a pack with no player number or with a cell past the four cells of
        // this 2 x 2 game.
        if (packs.back().IDNo < 1 || filledPastFour(packs.back().Holes)) {
            gsClearIniEx();
            return std::nullopt;
        }
    }
    // A section "Score" & k, k plain digits without a leading zero, past the
    // count by any number.
    const auto pastCount = [count](std::string_view name) {
        // The min keeps substr from throwing on names shorter than five characters; those give an
        // empty k and so never count.
        const std::string_view k = name.substr(std::min<std::size_t>(name.size(), 5));
        return name.starts_with("Score") && !k.empty() && k[0] != '0' &&
               k.find_first_not_of("0123456789") == std::string_view::npos &&
               (k.size() > 10 || std::stoll(std::string(k)) > count);
    };
    // mlngIniSectionsMax is the last used index, so the range covers every loaded section.
    const bool sectionPastCount =
        std::any_of(mtypIniSections.begin(), mtypIniSections.begin() + (mlngIniSectionsMax + 1),
                    [&](const typIniSection& section) { return pastCount(section.Name); });
    gsClearIniEx();
    if (sectionPastCount) return std::nullopt;
    return packs;
}

} // namespace

TEST_F(GameFileTest, ScoreSectionsReadAsTheInMemoryTablesAnswer) {
    // Score sections are read in one walk over the file's lines, which
    // decodes only the lines of values it keeps. Whatever the form of a line,
    // the packs are the tables', and a score section the count names but the
    // file lacks refuses the game.
    const std::string head = "[Management]\r\nTittle=\x8f\x74\x8b\x47\r\nMaxScoreNo=3\r\n"; // 春季
    const std::string written = "[Score1]\r\nIDNo=7\r\nHoles=4,3,5,4,\r\nTeamID=A\r\nHandicap=-15\r\n"
                                "[Score2]\r\nIDNo=12\r\nHoles=3,,4,5,\r\nHandicap=0\r\n"
                                "[Score3]\r\nIDNo=31\r\nHoles=1,1,1,1,\r\nTeamID=B\r\nHandicap=5\r\n";
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = written;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    std::string twoTeams = replaced("TeamID=A", "TeamID=\x82\xa0");    // あ
    twoTeams.replace(twoTeams.find("TeamID=B"), 8, "TeamID=\x82\xa2"); // い
    const auto headWith = [&](std::string_view from, std::string_view to) {
        std::string text = head;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* what;
        std::string scores;
        // When given, header replaces head, so a case can damage either part of the file.
        std::optional<std::string> header = std::nullopt;
    } cases[] = {
        {"as written", written},
        {"LF line ends", replaced("\r\nIDNo=12\r\n", "\nIDNo=12\n")},
        {"a lone CR ends a line", replaced("Holes=4,3,5,4,\r\n", "Holes=4,3,5,4,\rTeamID=Z\r\n")},
        {"a team in Japanese", replaced("TeamID=A", "TeamID=\x82\xa0 ")}, // あ
        {"two teams in Japanese", twoTeams},
        {"half a character before the line break", replaced("TeamID=A", "TeamID=\x82")},
        {"text after the bracket", replaced("[Score2]", "[Score2] old")},
        {"a number with a zero in front", replaced("[Score2]", "[Score02]")},
        {"a section of another case", replaced("[Score2]", "[score2]")},
        {"a blank before the equals sign", replaced("IDNo=12", "IDNo =12")},
        {"a blank before the key", replaced("IDNo=12", " IDNo=12")},
        {"a key written twice", replaced("Handicap=0", "Handicap=0\r\nHandicap=9")},
        {"a section written twice", written + "[Score1]\r\nIDNo=99\r\n"},
        {"the count in a score section", replaced("Handicap=0", "MaxScoreNo=1")},
        {"a key without a value", replaced("TeamID=B", "TeamID")},
        {"a blank line", replaced("[Score2]", "\r\n[Score2]")},
        {"blanks around the cells", replaced("Holes=3,,4,5,", "Holes= 3,,4,5, ")},
        {"no line break at the end", written.substr(0, written.size() - 2)},
        {"a CR at the very end", written.substr(0, written.size() - 1)},
        {"another Management section", written + "[Management]\r\nMaxScoreNo=1\r\n"},
        {"a section number past the count", replaced("[Score3]", "[Score4]")},
        {"a section after a gap past the count", written + "[Score5]\r\nIDNo=5\r\n"},
        {"a section past every count", written + "[Score32768]\r\nIDNo=5\r\n"},
        {"a section past 32 bits", written + "[Score99999999999]\r\nIDNo=5\r\n"},
        {"a section of the count's number with letters", written + "[Score4a]\r\nIDNo=5\r\n"},
        {"an equals sign in a value", replaced("TeamID=A", "TeamID=A=B")},
        {"Japanese far into a long value", replaced("TeamID=A", "TeamID=ABCDEFGHIJKLMNOPQRSTUVWXYZ\x82\xa0")},
        {"a longer key of the same start", replaced("Handicap=0", "Handicaps=0\r\nHandicap=1")},
        {"a key cut short at the very end", written + "Handi"},
        {"a byte-order mark", written, "\xEF\xBB\xBF" + head},
        {"the count twice", written, headWith("MaxScoreNo=3", "MaxScoreNo=2\r\nMaxScoreNo=3")},
        {"the count in another section first", written, "[Other]\r\nMaxScoreNo=1\r\n" + head},
        {"a second Management section", written, head + "[Management]\r\nMaxScoreNo=1\r\n"},
        {"Japanese after the count", written, headWith("MaxScoreNo=3", "MaxScoreNo=2\x82\xa0")}, // あ
        {"a header line without an equals sign", written, headWith("Tittle=", "Tittle ")},
        {"text after the header's bracket", written, headWith("[Management]", "[Management] x")},
        {"a section named in Japanese", replaced("[Score2]", "[\x82\xa0]\r\nIDNo=5\r\n[Score2]")},
        {"a section name ending in half a character", replaced("[Score2]", "[Score2\x82]")},
        {"a key in Japanese", replaced("IDNo=12", "\x82\xa0=1\r\nIDNo=12")},
        {"a key ending in half a character", replaced("IDNo=12", "IDNo\x82=13\r\nIDNo=12")},
        {"numbers of other forms", replaced("IDNo=12", "IDNo=0012\r\nHandicap=+5")},
        {"numbers of seven and eight digits", replaced("IDNo=12", "IDNo=9876543\r\nHandicap=-12345678")},
        {"a number of ten digits", replaced("IDNo=31", "IDNo=1234567890")},
        {"a number followed by a character above 0x7F", replaced("IDNo=31", "IDNo=31\x82\xa0")},
        {"a sign without digits", replaced("Handicap=5", "Handicap=-")},
        {"a number with a blank after it", replaced("Handicap=5", "Handicap=5 ")},
        {"a number with a fraction", replaced("Handicap=-15", "Handicap=-1.5")},
        {"a lone CR where the cells ended before", replaced("Holes=1,1,1,1,", "Holes=1,1\r1,1")},
        {"a lone LF where the cells ended before", replaced("Holes=1,1,1,1,", "Holes=1,1\n1,1")},
        {"a half-width kana as long as the team before", replaced("TeamID=B", "TeamID=\xb1")}, // ｱ
    };
    // Each case writes the file, asks the tables first and then gsReadScoreData; the two must
    // agree on refusing, and otherwise on every pack.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = data.gamePath(1);
        testsupport::writeBytes(path, c.header.value_or(head) + c.scores);
        gtypGame.FileName = "game00001.lmg";
        gtypGame.Hole = gtypGame.Round = 2;
        const auto tables = packsFromTables(path);
        // packsFromTables has already cleared the tables, so the reader starts from empty ones.
        EXPECT_EQ(gsReadScoreData(), !tables.has_value());
        if (!tables) continue;
        // Copied into a vector so the packs can go through packLines.
        const std::vector<typScorePack> read(gtypScorePacks.begin(), gtypScorePacks.end());
        EXPECT_EQ(packLines(read), packLines(*tables));
    }
}

TEST_F(GameFileTest, TellsWhenAStoredGameCannotBeRead) {
    // A game never saved has nothing to read, and that is no failure; a
    // file loaded into the in-memory tables stays there.
    data.writeLines(data.gamePath(1), {"[A]", "K=1"});
    // Loading a file that is no game fills the tables with section A.
    ASSERT_FALSE(gfLoadIniEx(data.gamePath(1)));
    gtypScorePacks = {pack(1, "1,")};
    // With no file name the read succeeds, drops the stale pack and leaves section A in the
    // tables.
    EXPECT_FALSE(gsReadScoreData());
    EXPECT_EQ(glngScorePacksMax(), -1);
    EXPECT_EQ(gfReadIniEx("A", "K"), "1");
    // Reading a stored game empties them, as loading its file did, also when
    // the file is no game (no "Management" section).
    gtypGame.FileName = "game00001.lmg";
    // A file without a Management section is refused, and afterwards the tables hold no section.
    EXPECT_TRUE(gsReadScoreData());
    EXPECT_EQ(mlngIniSectionsMax, -1);
    gtypGame.FileName.clear();

    // Only a file that fails to load puts the arrow back, as a failed load does.
    forms::doubles::TestDesktop desk;
    struct Case {
        const char* what;
        std::vector<std::string> lines; // empty: no file at all
        // packsKept is the number of packs left after the refusal.
        int packsKept;
        int16_t pointer;
    } cases[] = {
        {"missing file", {}, 0, forms::vbHourglass},
        {"a key before any section", {"IDNo=1", "[Management]", "MaxScoreNo=1"}, 0, forms::vbDefault},
        {"an ID too large",
         {"[Management]", "MaxScoreNo=2", "[Score1]", "IDNo=1", "[Score2]", "IDNo=99999999999"},
         1,
         forms::vbHourglass},
        {"a count no file can hold", {"[Management]", "MaxScoreNo=40000"}, 0, forms::vbHourglass},
        {"a count too large", {"[Management]", "MaxScoreNo=1e20"}, 0, forms::vbHourglass},
    };
    // Every case is refused. Only the file with a key before any section fails to load and puts
    // back the default pointer; the others keep the hourglass set before the read, and the
    // too-large ID keeps the pack of Score1, read before Score2 failed.
    for (const Case& c : cases) {
        // Game 2 is removed first so the missing-file case finds no file left by the case before
        // it.
        std::filesystem::remove(data.gamePath(2));
        if (!c.lines.empty()) data.writeLines(data.gamePath(2), c.lines);
        gtypGame.FileName = "game00002.lmg";
        forms::Screen::setMousePointer(forms::vbHourglass);
        EXPECT_TRUE(gsReadScoreData()) << c.what;
        EXPECT_EQ(glngScorePacksMax(), c.packsKept - 1) << c.what;
        EXPECT_EQ(forms::Screen::MousePointer(), c.pointer) << c.what;
    }
}

// gfIsGameInfoChanged gives 0 for equal headers and 1 for a change; blanks at the ends of the
// title and round names are ignored, letter case is not, and each field checked here counts, the
// file name and the tenth round name included.
TEST_F(GameFileTest, ComparesHeaders) {
    typGameInfo a;
    a.Date = "2010/10/10";
    a.Tittle = "Cup";
    a.RoundName[0] = "A";
    a.FileName = "game00001.lmg";
    typGameInfo b = a;
    EXPECT_EQ(gfIsGameInfoChanged(a, b), 0);
    b.Tittle = " Cup ";
    b.RoundName[0] = "A ";
    EXPECT_EQ(gfIsGameInfoChanged(a, b), 0); // blanks at both ends do not count

    // Copies a, applies one edit and compares the copy with a.
    auto changed = [&](auto change) {
        typGameInfo c = a;
        change(c);
        return gfIsGameInfoChanged(a, c);
    };
    EXPECT_EQ(changed([](typGameInfo& c) { c.Tittle = "cup"; }), 1);
    EXPECT_EQ(changed([](typGameInfo& c) { c.Date = "2010/10/11"; }), 1);
    EXPECT_EQ(changed([](typGameInfo& c) { c.MaxScoreNo = 1; }), 1);
    EXPECT_EQ(changed([](typGameInfo& c) { c.HandiCapKind = 2; }), 1);
    EXPECT_EQ(changed([](typGameInfo& c) { c.CategoryAgeHigh = -1; }), 1);
    EXPECT_EQ(changed([](typGameInfo& c) { c.RoundName[9] = "J"; }), 1);
    EXPECT_EQ(changed([](typGameInfo& c) { c.FileName = ""; }), 1);
}

TEST_F(GameFileTest, ClearResultsEmptiesRowsButKeepsPacks) {
    // One element is appended to every array first, so each empty bound afterwards shows that
    // gsClearResults cleared that array.
    gtypScores.append();
    gtypRankRows.append();
    gtypBestCourseRows.append();
    gtypTeamRankRows.append();
    gtypSeasonScores.append();
    gtypSeasonTotalRows.append();
    gtypSeasonGameRows.append();
    gtypSeasonEntryRows.append();
    gtypSeasonTeamRows.append();
    gtypSeasonRoundRows.append();
    gtypScorePacks.append();

    gsClearResults();

    for (int32_t bound : {glngScoresMax(), glngRankRowsMax(), glngBestCourseRowsMax(), glngTeamRankRowsMax(),
                          glngSeasonScoresMax(), glngSeasonTotalRowsMax(), glngSeasonGameRowsMax(),
                          glngSeasonEntryRowsMax(), glngSeasonTeamRowsMax(), glngSeasonRoundRowsMax()})
        EXPECT_EQ(bound, -1);
    // The score packs keep their one element, bound 0.
    EXPECT_EQ(glngScorePacksMax(), 0);
}
