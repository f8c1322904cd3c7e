#include "core/bestCourse.h"

#include <optional>
#include <string>
#include <vector>

#include "core/courseRules.h"
#include "core/gameRecords.h"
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
    if (const std::optional<int32_t> strokes = completeCourseStrokes(row, gtypGame.Hole)) {
        c.complete = true;
        c.strokes = *strokes;
        c.total = checkedSum(c.handicap, c.strokes * 10LL);
    }
    return c;
}

// The key pieces of the date of birth under the birthday rule, looked up
// once for a player's courses (they all carry the player's ID).
class BirthdayPieces {
public:
    const std::string& of(int32_t IDNo, bool played) {
        if (!played) return unplayed_;
        if (!known_ || IDNo != IDNo_) {
            piece_ = birthdayKey(IDNo, true);
            IDNo_ = IDNo;
            known_ = true;
        }
        return piece_;
    }

private:
    const std::string unplayed_ = birthdayKey(0, false);
    bool known_ = false;
    int32_t IDNo_ = 0;
    std::string piece_;
};

// The course's key into `key` (its room reused: a key with a date of birth
// is longer than a text kept in place).
void setKey(std::string& key, const Course& c, BirthdayPieces& birthdays) {
    key = c.strokes > 0 ? "099" : "100"; // 99 or 100 under the mask "000"
    key += keyNumber(c.total + 1000000LL, "0000000");
    if (gtypGame.JudgeBirthday == 1) key += birthdays.of(c.row->IDNo, c.strokes != 0);
}

} // namespace

void gsCalBestCourse() {
    const int32_t players = playerCount(gtypGame, glngScoresMax());
    std::vector<Course> chosen;
    std::vector<std::string> keys;
    chosen.reserve(static_cast<std::size_t>(players));
    keys.reserve(static_cast<std::size_t>(players));
    BirthdayPieces birthdays;
    std::string key, bestKey;
    int32_t next = 0;
    for (int32_t p = 0; p < players; ++p) {
        // The first course always wins over the start; later ones only with a
        // strictly smaller key, so the earliest of equal courses stays.
        Course best = courseOf(gtypScores.item(next++));
        setKey(bestKey, best, birthdays);
        for (int m = 1; m < gtypGame.Round; ++m) {
            const Course c = courseOf(gtypScores.item(next++));
            setKey(key, c, birthdays);
            if (key < bestKey) {
                best = c;
                bestKey.swap(key);
            }
        }
        chosen.push_back(best);
        keys.push_back(bestKey);
    }
    const std::vector<int32_t> order = sortByKeys(keys);
    const std::vector<int32_t> ranks = sharedRanks(order, keys);
    gtypBestCourseRows.clear();
    gtypBestCourseRows.reserve(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        const auto i = static_cast<std::size_t>(order[k]);
        const Course& c = chosen[i];
        typBestCourseRow& r = gtypBestCourseRows.append();
        r.IDNo = c.row->IDNo;
        r.RoundNo = c.row->RoundNo;
        r.Handicap = c.handicap;
        // The hole texts of a complete course; an incomplete one shows none.
        if (c.complete) {
            r.Strokes = c.strokes;
            r.Total = c.total;
            copyHoleTexts(*c.row, r.Holes);
        }
        r.SortKey = std::move(keys[i]);
        r.Rank = ranks[k];
    }
}
