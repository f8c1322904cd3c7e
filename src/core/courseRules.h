#pragma once
#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/gameRecords.h"
#include "platform/text/RuntimeError.h"

// The rules of one course of a game and the pieces every ranking builds its
// keys from, shared by the rankings of one game and the season tally.

// a + b as a 32-bit sum (totals, handicaps, season sums); the overflow
// error outside 32 bits.
inline int32_t checkedSum(int32_t a, long long b) {
    long long sum = 0;
    if (__builtin_add_overflow(static_cast<long long>(a), b, &sum) || sum < INT32_MIN || sum > INT32_MAX)
        text::raise(text::err::Overflow);
    return static_cast<int32_t>(sum);
}

// ---- Game shape ----------------------------------------------------------

// Number of players in `scoresMax` + 1 score rows of a game of `game.Round`
// courses: the row count / Round rounded half to even. A shape no game can
// have raises the run-time error instead of overrunning the fixed arrays:
// Round 0 the division error, Round outside 1..10 or Hole outside 0..18 the
// subscript error.
int32_t playerCount(const typGameInfo& game, int32_t scoresMax);

// ---- One course (one score row) -------------------------------------------

// Strokes of one hole: the number at the start of its text, rounded half to
// even. A hole holds a 16-bit whole number: a text whose value does not fit
// one ("99999", "1e999" from a hand-edited file) reads 0, not entered, so
// that score entry, the tally's lists, every report and the season all read
// it alike and none of them stops on it.
int32_t holeStrokes(std::string_view hole);

// A hole counts when its value is 1 or more ("", "0", "0.5", "abc", "99999"
// do not).
bool holeCounts(std::string_view hole);

// One complete course: the strokes of each of its holes and their sum. A
// hole holds at most 32767 strokes, so the sum of a course, and of the ten
// courses of a game, stays far inside 32 bits.
struct CourseStrokes {
    std::array<int32_t, 18> strokes{}; // holes 1..hole
    int32_t sum = 0;
};

// One course read from `next`, which gives the course's hole texts in order:
// exactly `hole` texts are taken. True, with `course` filled, when every
// hole counts (holeStrokes 1 or more); false when one does not. hole outside
// 0..18 raises the subscript error before anything is taken.
template <class Next>
bool readCourse(int16_t hole, Next next, CourseStrokes& course) {
    if (hole < 0 || hole > 18) text::raise(text::err::Subscript);
    course.sum = 0;
    for (int h = 0; h < hole; ++h) {
        const int32_t v = holeStrokes(next());
        if (v < 1) {
            for (++h; h < hole; ++h) next();
            return false;
        }
        course.strokes[static_cast<std::size_t>(h)] = v;
        course.sum += v;
    }
    return true;
}

// readCourse of one score row's holes.
bool courseHoleStrokes(const typScoreData& row, int16_t hole, CourseStrokes& course);

// The strokes of holes 1..hole of one course when it is complete, nothing
// when it is not. hole outside 0..18 raises the subscript error.
std::optional<int32_t> completeCourseStrokes(const typScoreData& row, int16_t hole);

// ---- Handicaps (tenths of a stroke) ---------------------------------------

// The share of a per-game handicap earned by `coursesDone` of `round`
// courses: coursesDone x handicap / round, rounded half to even (2 of 3
// courses with -30 give -20; one of two with 15 gives 8, with 5 gives 2).
// Totals in tenths of whole strokes are even, so adding the rounded share to
// such a total equals rounding the sum. round 0 raises the division error.
int32_t gameHandicapShare(int32_t handicap, int32_t coursesDone, int16_t round);

// True for a handicap kind that carries handicaps: 1 per course, 2 per
// game. Any other kind (0, or what a hand-edited file holds) is none.
bool hasHandicap(int16_t kind);

// The handicap one course carries under a kind: 1 the row's own handicap,
// 2 the game handicap's share of one course, any other kind none.
int32_t courseHandicap(int16_t kind, int32_t rowHandicap, int16_t round);

// ---- Ranking keys ---------------------------------------------------------

// The key piece of the date of birth under the birthday rule: the player's
// "yyyy/mm/dd" when `played` and the registry knows a date, else
// "9999/99/99" so the player sorts last among equals.
std::string birthdayKey(int32_t IDNo, bool played);

// A number under a fixed-width zero mask, as a key piece. Values of 0 or
// more give exactly Format(value, mask). A negative value would print as
// "-005", which orders wrongly as text; it gets one "-" per mask range below
// zero and the value offset into that range instead, so that text order
// stays numeric order and every negative key sorts before the others.
std::string keyNumber(long long value, std::string_view mask);
// The same appended to a key.
void appendKeyNumber(std::string& key, long long value, std::string_view mask);
// The same for the exact ratio numerator / denominator (denominator > 0;
// 0 raises the division error).
std::string keyRatio(long long numerator, long long denominator, std::string_view mask);

// An average per complete course as a key piece: total / rounds under the
// mask, or the mask all in nines ("00000.000" gives "99999.999") when there
// is no complete course, so such rows sort last.
std::string averageKeyPiece(long long total, long long rounds, std::string_view mask);

// Row numbers 0..keys.size()-1 in ascending key order, sorted by
// csQuickSort_Asc (its tie order is the ranking's).
std::vector<int32_t> sortByKeys(const std::vector<std::string>& keys);

// Ranks along a sorted order: the position from 1, except that a row whose
// key equals the previous row's takes its rank (1, 1, 3). Keys are texts, or
// numbers that stand for them.
template <class Key>
std::vector<int32_t> sharedRanks(const std::vector<int32_t>& order, const std::vector<Key>& keys) {
    std::vector<int32_t> ranks(order.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        ranks[k] = k > 0 && keys[static_cast<std::size_t>(order[k])] == keys[static_cast<std::size_t>(order[k - 1])]
                       ? ranks[k - 1]
                       : static_cast<int32_t>(k) + 1;
    return ranks;
}
