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
#include <vector>

#include "core/courseRules.h"
#include "core/fastRead/courseDigits.h"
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
            if (!plain) return courseHoleStrokes(row, hole, c);
            const RowText* text = row.Holes.data();
            return readCourse(
                hole, [&text] { return (text++)->view(); }, c);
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

} // namespace
