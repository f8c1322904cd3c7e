/*
 * Pure score calculations for the entry window: handicap bounds and parsing, results per course
 * and in total, and the text each hole is saved as.
 */
#include "tally/scoreRules.h"

#include <algorithm>
#include <cmath>

#include "core/courseRules.h"
#include "core/helpers.h"
#include "platform/text/Numbers.h"

int32_t handicapBound(int16_t kind, int16_t hole, int16_t round) {
    switch (kind) {
    case 1: return hole * 40;
    case 2: return round * hole * 40;
    default: return 0;
    }
}

int32_t handicapValue(std::string_view text, int16_t kind, int16_t hole, int16_t round) {
    const double upper = handicapBound(kind, hole, round);
    // x 10 cut toward zero; a number beyond any double stays as far out.
    double tenths = std::trunc(fieldNumber(text) * 10);
    // With kind 1 and 9 holes the bound is 360, so "50" becomes 500 and is clamped to 360; any
    // other kind has bound 0, so the handicap clamps to 0.
    if (tenths > upper) tenths = upper;
    if (tenths < -upper) tenths = -upper;
    return static_cast<int32_t>(tenths);
}

ScoreResults scoreResults(const CourseLists& courses, int16_t hole, int16_t round, int16_t kind, int32_t handicap) {
    ScoreResults results;
    // Clamping holds the indexing within the 10 × 18 lists.
    const int holes = std::clamp<int>(hole, 0, 18), rounds = std::clamp<int>(round, 0, 10);
    for (int r = 0; r < rounds; ++r) {
        CourseResult& course = results.courses[static_cast<std::size_t>(r)];
        int filled = 0;
        for (int h = 0; h < holes; ++h) {
            const int32_t v = holeStrokes(courses[static_cast<std::size_t>(r)][static_cast<std::size_t>(h)]);
            course.strokes += v;
            if (v > 0) ++filled;
        }
        // Strokes still add up every hole, so a partly entered course shows its strokes without
        // counting toward the total.
        course.complete = course.strokes != 0 && filled == holes;
        if (!course.complete) continue;
        // With kind 1, a course of 36 strokes and a handicap of 25 adds 385 tenths.
        results.total += course.strokes * 10 + (kind == 1 ? handicap : 0);
        ++results.complete;
    }
    // The kind-2 game handicap is added once, scaled by the complete courses out of `round`.
    if (kind == 2 && results.complete > 0) results.total += gameHandicapShare(handicap, results.complete, round);
    return results;
}

std::string savedHole(std::string_view box) {
    const int32_t v = holeStrokes(box);
    return v > 0 ? text::Str(v) : std::string();
}
