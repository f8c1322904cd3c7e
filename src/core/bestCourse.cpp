#include "core/bestCourse.h"

#include <optional>
#include <string>
#include <vector>

#include "core/courseRules.h"
#include "core/fastRead/courseDigits.h"
#include "core/gameRecords.h"
#include "core/rankKeys.h"
#include "core/resultRecords.h"

namespace {

// One course of a player: its numbers. Only the course chosen becomes a
// row, with its hole texts.
struct Course {
    const typScoreData* row = nullptr;
    bool complete = false;
    int32_t strokes = 0; // 0 when incomplete
    int32_t total = 0;
    int32_t handicap = 0;
};

Course courseOf(const typScoreData& row) {
    Course c;
    c.row = &row;
    c.handicap = courseHandicap(gtypGame.HandiCapKind, row.Handicap, gtypGame.Round);
    if (const std::optional<int32_t> strokes = fastRead::completeCourseStrokes(row, gtypGame.Hole)) {
        c.complete = true;
        c.strokes = *strokes;
        c.total = checkedSum(c.handicap, c.strokes * 10LL);
    }
    return c;
}

// The course's key: "099" for a played course, "100" for none (99 or 100
// under the mask "000"), then the total.
RankKey keyOf(const Course& c) { return {c.strokes > 0 ? 99 : 100, c.total + 1000000LL, c.row->IDNo, c.strokes != 0}; }

} // namespace

void gsCalBestCourse() {
    const int32_t players = playerCount(gtypGame, glngScoresMax());
    const bool byBirthday = gtypGame.JudgeBirthday == 1;
    std::vector<Course> chosen;
    std::vector<RankKey> keys;
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(players));
    chosen.reserve(static_cast<std::size_t>(players));
    keys.reserve(static_cast<std::size_t>(players));
    int32_t next = 0;
    for (int32_t p = 0; p < players; ++p) {
        // The first course always wins over the start; later ones only with a
        // strictly smaller key, so the earliest of equal courses stays.
        Course best = courseOf(gtypScores.item(next++));
        RankKey bestKey = keyOf(best);
        for (int m = 1; m < gtypGame.Round; ++m) {
            const Course c = courseOf(gtypScores.item(next++));
            const RankKey key = keyOf(c);
            if (rankKeyBelow(key, bestKey, byBirthday)) {
                best = c;
                bestKey = key;
            }
        }
        chosen.push_back(best);
        keys.push_back(bestKey);
        // The texts in the order of the players, whose records follow the
        // registry's order more closely than the ranking does.
        texts.push_back(rankKeyText(bestKey, byBirthday));
    }
    const RankOrder sorted = rankOrder(keys, byBirthday);
    // The rows of the last ranking are written over in place.
    gtypBestCourseRows.resize(sorted.order.size());
    for (std::size_t k = 0; k < sorted.order.size(); ++k) {
        const auto i = static_cast<std::size_t>(sorted.order[k]);
        const Course& c = chosen[i];
        typBestCourseRow& r = gtypBestCourseRows[k];
        r.IDNo = c.row->IDNo;
        r.RoundNo = c.row->RoundNo;
        r.Handicap = c.handicap;
        // The hole texts of a complete course; an incomplete one shows none.
        if (c.complete)
            for (std::size_t h = 0; h < r.Holes.size(); ++h) r.Holes[h] = c.row->Holes[h];
        else
            for (RowText& h : r.Holes) h.clear();
        r.Strokes = c.complete ? c.strokes : 0;
        r.Total = c.complete ? c.total : 0;
        r.Rank = sorted.ranks[k];
        r.SortKey = std::move(texts[i]);
    }
}
