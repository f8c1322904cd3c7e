#pragma once
// The usual course read fast: every hole a single digit 1 to 9, as score
// entry stores strokes. Each reader gives exactly what readCourse (the course
// rule, courseRules.h) gives for the same hole texts, and takes the same
// texts; fuzz_game_file holds them to it.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/courseRules.h"
#include "core/gameRecords.h"
#include "core/scoreCells.h"

namespace fastRead {

// A course of `hole` cells from a pack: when the next cells are single
// digits 1 to 9, each followed by ",", they are taken and read into course
// (complete); otherwise nothing is taken and false is returned.
inline bool readDigitCourse(int16_t hole, ScoreCells& cells, CourseStrokes& course) {
    const std::string_view text = cells.rest();
    const auto holes = static_cast<std::size_t>(hole);
    if (hole < 0 || hole > 18 || text.size() < 2 * holes) return false;
    int32_t sum = 0;
    for (std::size_t h = 0; h < holes; ++h) {
        const char digit = text[2 * h];
        if (digit < '1' || digit > '9' || text[2 * h + 1] != ',') return false;
        course.strokes[h] = digit - '0';
        sum += digit - '0';
    }
    course.sum = sum;
    cells.take(2 * holes);
    return true;
}

// The same for a score row's holes 1..hole.
inline bool readDigitCourse(int16_t hole, const typScoreData& row, CourseStrokes& course) {
    if (hole < 0 || hole > 18) return false;
    int32_t sum = 0;
    for (std::size_t h = 0; h < static_cast<std::size_t>(hole); ++h) {
        const std::string_view text = row.Holes[h].view();
        if (text.size() != 1 || text[0] < '1' || text[0] > '9') return false;
        course.strokes[h] = text[0] - '0';
        sum += text[0] - '0';
    }
    course.sum = sum;
    return true;
}

// readCourse of a pack's next `hole` cells, the usual ones read fast.
inline bool readCourse(int16_t hole, ScoreCells& cells, CourseStrokes& course) {
    return readDigitCourse(hole, cells, course) || ::readCourse(
                                                       hole, [&cells] { return cells.next(); }, course);
}

// courseHoleStrokes (the course rule) of a score row, the usual holes read
// fast.
inline bool readCourse(int16_t hole, const typScoreData& row, CourseStrokes& course) {
    return readDigitCourse(hole, row, course) || courseHoleStrokes(row, hole, course);
}

// completeCourseStrokes (the course rule), the usual holes read fast: the
// rankings of a game read every course of every player.
inline std::optional<int32_t> completeCourseStrokes(const typScoreData& row, int16_t hole) {
    CourseStrokes course;
    if (!readCourse(hole, row, course)) return std::nullopt;
    return course.sum;
}

} // namespace fastRead
