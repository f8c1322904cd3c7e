// The cells of a score pack as the season gathering reads them (the cursor
// and the course rule on its views) against the score rows that unpacking
// makes of the same pack, read by the course rule of rows: both read stored
// games, so they must agree course by course on any text. Both read the
// usual courses fast (fastRead), and each must read as the plain rule reads
// the same texts one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/courseRules.h"
#include "core/fastRead/courseDigits.h"
#include "core/fastRead/singleCells.h"
#include "core/gameFile.h"
#include "core/gameRecords.h"
#include "core/scoreCells.h"
#include "platform/text/RuntimeError.h"

namespace {

// One course's result in one line: its strokes and their sum,
// "incomplete", or the error raised.
template <class Read>
std::string outcome(int16_t hole, Read read) {
    CourseStrokes course;
    try {
        if (!read(course)) return "incomplete";
    } catch (const text::RuntimeError& e) {
        return "error " + std::to_string(e.Number);
    }
    std::string line = "complete";
    for (int h = 0; h < hole; ++h) line += " " + std::to_string(course.strokes[static_cast<std::size_t>(h)]);
    return line + " = " + std::to_string(course.sum);
}

// An outcome without its sum: "complete 4 3 = 7" gives "complete 4 3", as
// the tables below name the strokes.
std::vector<std::string> strokesOnly(std::vector<std::string> courses) {
    for (std::string& c : courses) c = c.substr(0, c.find(" = "));
    return courses;
}

// Each course of a one-player game: the pack unpacked into score rows, and
// each row read, fast and plainly.
std::vector<std::string> viaRows(const std::string& holes, int16_t hole, int16_t round, bool plain = false) {
    gtypGame = typGameInfo{};
    gtypGame.Hole = hole;
    gtypGame.Round = round;
    gtypScorePacks = {typScorePack{1, holes, "", 0}};
    gsUnpackScoreData();
    std::vector<std::string> courses;
    for (const typScoreData& row : gtypScores)
        courses.push_back(outcome(hole, [&](CourseStrokes& c) {
            return plain ? courseHoleStrokes(row, hole, c) : fastRead::readCourse(hole, row, c);
        }));
    return courses;
}

// Each course read from one cursor over the pack, course after course, as
// the gathering reads it, fast or plainly. An error ends the gathering; to
// compare the later courses too, a new cursor is then set at the next course.
std::vector<std::string> viaCells(const std::string& holes, int16_t hole, int16_t round, bool plain = false) {
    std::vector<std::string> courses;
    ScoreCells cells(holes);
    for (int c = 0; c < round; ++c) {
        courses.push_back(outcome(hole, [&](CourseStrokes& course) {
            return plain ? readCourse(
                               hole, [&cells] { return cells.next(); }, course)
                         : fastRead::readCourse(hole, cells, course);
        }));
        if (courses.back().rfind("error", 0) == 0) {
            cells = ScoreCells(holes);
            for (int k = 0; k < (c + 1) * hole; ++k) cells.next();
        }
    }
    return courses;
}

// The four readings of one pack, which must agree.
void expectAllAgree(const std::string& holes, int16_t hole, int16_t round) {
    const std::vector<std::string> plain = viaCells(holes, hole, round, true);
    ASSERT_EQ(viaCells(holes, hole, round), plain);
    ASSERT_EQ(viaRows(holes, hole, round), plain);
    ASSERT_EQ(viaRows(holes, hole, round, true), plain);
}

class ScoreCellsTest : public testing::Test {
protected:
    ~ScoreCellsTest() override {
        gtypGame = typGameInfo{};
        gtypScores.clear();
        gtypScorePacks.clear();
    }
};

TEST_F(ScoreCellsTest, SplitsTheTrimmedTextAndGivesEmptyCellsOnceItIsUsedUp) {
    struct Case {
        std::string holes;
        std::vector<std::string> cells; // the first five
    } cases[] = {
        {"2,3,", {"2", "3", "", "", ""}},
        {"2,3", {"2", "3", "", "", ""}},
        {"", {"", "", "", "", ""}},
        {"   ", {"", "", "", "", ""}},
        {",", {"", "", "", "", ""}},
        {",,5,", {"", "", "5", "", ""}},
        {" 12, 3 ,abc,4 ", {"12", " 3 ", "abc", "4", ""}},
        {"1,2,3,4,5,6,", {"1", "2", "3", "4", "5"}},
    };
    for (const Case& c : cases) {
        ScoreCells cells(c.holes);
        std::vector<std::string> got;
        for (int k = 0; k < 5; ++k) got.emplace_back(cells.next());
        EXPECT_EQ(got, c.cells) << '"' << c.holes << '"';
    }
}

TEST_F(ScoreCellsTest, CursorAndUnpackedRowsAgreeOnOddTexts) {
    struct Case {
        std::string holes;
        int16_t hole, round;
        std::vector<std::string> courses;
    } cases[] = {
        {"4,3,5,4,", 2, 2, {"complete 4 3", "complete 5 4"}},
        {"4,3", 2, 2, {"complete 4 3", "incomplete"}},            // missing cells
        {"4,3,5,4,6,2,", 2, 2, {"complete 4 3", "complete 5 4"}}, // extra cells
        {" 4,,5,4, ", 2, 2, {"incomplete", "complete 5 4"}},
        {"", 2, 2, {"incomplete", "incomplete"}},
        {",,,,", 2, 2, {"incomplete", "incomplete"}},
        {"4, 3,2.5,3.5,12,1e2,", 3, 2, {"complete 4 3 2", "complete 4 12 100"}},
        {"abc,3,3,0,3,3,", 3, 2, {"incomplete", "incomplete"}},
        {"&H5,2,2,-1,2,2,", 3, 2, {"incomplete", "incomplete"}},
        {"0.6,0.5,9,0007,+4,4x,", 2, 3, {"incomplete", "complete 9 7", "complete 4 4"}}, // 0.5 rounds to 0
        {"3e9,1,3,3,", 2, 2, {"incomplete", "complete 3 3"}}, // beyond a hole's 16 bits: not entered
        {"32767,1,3,3,", 2, 2, {"complete 32767 1", "complete 3 3"}},
        {"99999,1,3,3,", 2, 2, {"incomplete", "complete 3 3"}},
        {"1e400,1,3,3,", 2, 2, {"incomplete", "complete 3 3"}}, // beyond any number
        {",1e400,3,3,", 2, 2, {"incomplete", "complete 3 3"}},
        {"5", 1, 1, {"complete 5"}},
        {"1,2,3", 1, 5, {"complete 1", "complete 2", "complete 3", "incomplete", "incomplete"}},
        {"1,2,", 0, 2, {"complete", "complete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + c.holes + '"');
        EXPECT_EQ(strokesOnly(viaCells(c.holes, c.hole, c.round)), c.courses);
        expectAllAgree(c.holes, c.hole, c.round);
    }
}

TEST_F(ScoreCellsTest, CursorAndUnpackedRowsAgreeOnRandomPacks) {
    const std::vector<std::string> odd = {"",    " 3", "3.5", "2.5", "abc", "0",     "12",          "1e2",
                                          "&H5", "-1", "0.5", "0.6", "3e9", "1e400", "99999999999", "007",
                                          "+4",  "4x", ".",   "1.4", " ",   "10000"};
    std::mt19937 random(20240611);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int run = 0; run < 3000; ++run) {
        const auto hole = static_cast<int16_t>(pick(19));
        const auto round = static_cast<int16_t>(1 + pick(10));
        // Round x Hole cells give or take a few, mostly single digits.
        const int count = std::max(0, hole * round + pick(5) - 2);
        std::string holes = pick(4) == 0 ? " " : "";
        for (int k = 0; k < count; ++k) {
            holes += pick(3) == 0 ? odd[static_cast<std::size_t>(pick(static_cast<int>(odd.size())))]
                                  : std::to_string(pick(10));
            if (k + 1 < count || pick(2) == 0) holes += ",";
        }
        if (pick(4) == 0) holes += "  ";
        SCOPED_TRACE('"' + holes + "\" " + std::to_string(hole) + " x " + std::to_string(round));
        expectAllAgree(holes, hole, round);
    }
}

TEST_F(ScoreCellsTest, RunsOfSingleDigitsEndAtAnyOtherCharacterInAnyPlace) {
    // Twelve usual cells, one character of them replaced by another text.
    const std::string run = "1,2,3,4,5,6,7,8,9,1,2,3,";
    for (std::size_t at = 0; at < run.size(); ++at) {
        for (const char* other : {"0", "/", ":", ";", "+", " ", ",", "10", "\xC3\xA9", "\x80", "\xFF", ""}) {
            std::string holes = run;
            holes.replace(at, 1, other);
            for (int16_t hole : {3, 4, 5, 8, 12}) {
                SCOPED_TRACE('"' + holes + "\" " + std::to_string(hole));
                expectAllAgree(holes, hole, 3);
            }
        }
    }
}

// The first `count` cells of a text as the plain cursor gives them, and the
// text left after them.
std::pair<std::vector<std::string>, std::string> plainCells(const std::string& holes, std::size_t count) {
    ScoreCells cells(holes);
    std::vector<std::string> texts;
    for (std::size_t k = 0; k < count; ++k) texts.emplace_back(cells.next());
    return {texts, std::string(cells.rest())};
}

// The same as the unpacking reads them: the usual cells fast, any further
// ones with next().
std::pair<std::vector<std::string>, std::string> fastCells(const std::string& holes, std::size_t count) {
    ScoreCells cells(holes);
    std::vector<RowText> read(count);
    for (std::size_t k = fastRead::takeSingleCells(cells, read.data(), count); k < count; ++k) read[k] = cells.next();
    return {std::vector<std::string>(read.begin(), read.end()), std::string(cells.rest())};
}

// Texts the fast cell readers must read as the plain cursor does: odd ones,
// and long runs of usual cells (several blocks of them) with one character
// replaced by another text in every place.
std::vector<std::string> oddTexts() {
    std::vector<std::string> texts = {
        "",
        " ",
        ",",
        ",,",
        ",,,,",
        " 3 ,4",
        "12,3,",
        "3,4",
        "3",
        "3,",
        "3,,",
        "\xC3\xA9,4,",
        "4,\xFF,5,",
        "  1,2,3,4,5,6,7,8,9,1,  ",
        "1,2,3,4,5,6,7,8",
        "1,2,3,4,5,6,7,8,9",
        "1,2,3,4,5,6,7,8,9,",
        "1,2,3,4,5,6,7,8, , ,,,",
    };
    std::string run;
    for (int k = 0; k < 40; ++k) run += std::to_string(1 + k % 9) + ",";
    for (std::size_t at = 0; at < run.size(); at += 3)
        for (const char* other : {",", " ", "10", "\xC3\xA9", "\x80", "\xFF", "", "3 ,"}) {
            std::string text = run;
            texts.push_back(text.replace(at, 1, other));
        }
    texts.push_back(run);
    texts.push_back(run + "  ");
    texts.push_back(run.substr(0, run.size() - 1));
    return texts;
}

TEST_F(ScoreCellsTest, FilledPastCountsBlanksAndEmptyCellsAsNothing) {
    struct Case {
        std::string holes;
        int32_t n;
        bool filled;
    } cases[] = {
        {",,", 0, false},
        {" 3 ,4", 1, true},
        {" 3 ,4", 2, false},
        {"12,3,", 2, false},
        {"12,3,", 1, true},
        {"3,4", 1, true},
        {"3,4", 2, false},
        {"3,4,", 0, true},
        {"3,4,", -1, true},
        {"", 0, false},
        {"3, , ,", 1, false},
        {"4,\xFF,", 1, true},
        {"1,2,3,4,5,6,7,8,9,", 8, true},
        {"1,2,3,4,5,6,7,8,9,", 9, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreCells(c.holes).filledPast(c.n), c.filled) << '"' << c.holes << "\" " << c.n;
        EXPECT_EQ(fastRead::filledPast(ScoreCells(c.holes), c.n), c.filled) << '"' << c.holes << "\" " << c.n;
    }
}

TEST_F(ScoreCellsTest, FastCellReadersReadAsThePlainCursorDoes) {
    for (const std::string& holes : oddTexts()) {
        SCOPED_TRACE('"' + holes + '"');
        const auto cells = static_cast<int32_t>(std::count(holes.begin(), holes.end(), ',')) + 1;
        for (int32_t n = -2; n <= cells + 2; ++n)
            ASSERT_EQ(fastRead::filledPast(ScoreCells(holes), n), ScoreCells(holes).filledPast(n)) << n;
        ASSERT_EQ(fastRead::filledPast(ScoreCells(holes), INT32_MAX), false);
        ASSERT_EQ(fastRead::filledPast(ScoreCells(holes), INT32_MIN), ScoreCells(holes).filledPast(INT32_MIN));
        for (std::size_t count = 0; count <= static_cast<std::size_t>(cells) + 2; ++count)
            ASSERT_EQ(fastCells(holes, count), plainCells(holes, count)) << count;
    }
}

TEST_F(ScoreCellsTest, UnpackedRowsHoldEachCellAsThePlainCursorGivesIt) {
    const std::vector<std::string> texts = oddTexts();
    for (int16_t hole : {0, 1, 2, 7, 8, 9, 17, 18, 19, 25}) {
        for (int16_t round : {1, 2, 3}) {
            gtypGame = typGameInfo{};
            gtypGame.Hole = hole;
            gtypGame.Round = round;
            gtypScorePacks.clear();
            for (const std::string& holes : texts) gtypScorePacks.push_back(typScorePack{7, holes, "T", 5});
            // More holes than a row holds: the first row is filled, then the error.
            const bool tooMany = hole > 18;
            if (tooMany) EXPECT_THROW(gsUnpackScoreData(), text::RuntimeError);
            else gsUnpackScoreData();
            ASSERT_EQ(gtypScores.size(), tooMany ? 1 : texts.size() * static_cast<std::size_t>(round));
            for (std::size_t p = 0; p * static_cast<std::size_t>(round) < gtypScores.size(); ++p) {
                const std::size_t rowCells = std::min<std::size_t>(static_cast<std::size_t>(hole), 18);
                const std::vector<std::string> cells =
                    plainCells(texts[p], rowCells * static_cast<std::size_t>(round)).first;
                for (std::size_t r = 0; r < static_cast<std::size_t>(round) && !(tooMany && r > 0); ++r) {
                    const typScoreData& row = gtypScores[p * static_cast<std::size_t>(round) + r];
                    SCOPED_TRACE('"' + texts[p] + "\" " + std::to_string(hole) + " x " + std::to_string(round));
                    std::vector<std::string> got(row.Holes.begin(), row.Holes.end()), want(18);
                    std::copy_n(cells.begin() + static_cast<std::ptrdiff_t>(r * rowCells),
                                static_cast<std::ptrdiff_t>(rowCells), want.begin());
                    ASSERT_EQ(got, want) << "course " << r + 1;
                    ASSERT_EQ(row.RoundNo, static_cast<int16_t>(r + 1));
                    ASSERT_EQ(row.TeamID, "T");
                }
            }
        }
    }
}

} // namespace
