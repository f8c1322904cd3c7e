#include "core/courseRules.h"

#include <charconv>
#include <numeric>

#include "core/helpers.h"
#include "core/players.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/text/RuntimeError.h"
#include "platform/text/Strings.h"

int32_t playerCount(const typGameInfo& game, int32_t scoresMax) {
    const double players = text::divide(static_cast<double>(scoresMax) + 1, game.Round);
    text::checkIndex(game.Round, 1, 10);
    text::checkIndex(game.Hole, 0, 18);
    return text::CLng(players);
}

int32_t holeStrokes(std::string_view hole) {
    const double v = fieldNumber(hole);
    // Halves round to even: 32767.5 would be 32768.
    if (!(v >= -32768.5 && v < 32767.5)) return 0;
    return text::CInt(v);
}

bool holeCounts(std::string_view hole) { return holeStrokes(hole) >= 1; }

bool courseHoleStrokes(const typScoreData& row, int16_t hole, CourseStrokes& course) {
    const RowText* text = row.Holes.data();
    return readCourse(
        hole, [&text] { return (text++)->view(); }, course);
}

std::optional<int32_t> completeCourseStrokes(const typScoreData& row, int16_t hole) {
    CourseStrokes course;
    if (!courseHoleStrokes(row, hole, course)) return std::nullopt;
    return course.sum;
}

int32_t gameHandicapShare(int32_t handicap, int32_t coursesDone, int16_t round) {
    // Every ranking takes a share per player or per course, so it is worked
    // out in whole numbers where that gives what the quotient as a double
    // gives: a product below 2^52 in size is exact as a double, and its
    // quotient by round (at most 32768 in size) lies further from a half than
    // the double's rounding can move it, unless it is one exactly.
    constexpr long long kExact = 1LL << 52;
    long long product = static_cast<long long>(coursesDone) * handicap, divisor = round;
    if (divisor == 0 || product <= -kExact || product >= kExact)
        return text::CLng(text::divide(static_cast<double>(coursesDone) * handicap, round));
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    long long quotient = product / divisor, rest = product % divisor;
    if (rest < 0) { // the quotient rounded down
        --quotient;
        rest += divisor;
    }
    if (2 * rest > divisor || (2 * rest == divisor && quotient % 2 != 0)) ++quotient; // halves to even
    if (quotient < INT32_MIN || quotient > INT32_MAX) text::raise(text::err::Overflow);
    return static_cast<int32_t>(quotient);
}

bool hasHandicap(int16_t kind) { return kind == 1 || kind == 2; }

int32_t courseHandicap(int16_t kind, int32_t rowHandicap, int16_t round) {
    switch (kind) {
    case 1: return rowHandicap;
    case 2: return gameHandicapShare(rowHandicap, 1, round);
    default: return 0;
    }
}

std::string birthdayKey(int32_t IDNo, bool played) {
    if (played) {
        std::string birthday = gfGetPlayerBirthday(IDNo); // "" or a date
        if (!birthday.empty()) return birthday;
    }
    return "9999/99/99";
}

std::string keyNumber(long long value, std::string_view mask) {
    std::string key;
    appendKeyNumber(key, value, mask);
    return key;
}

void appendKeyNumber(std::string& key, long long value, std::string_view mask) {
    if (value < 0) {
        key += keyRatio(value, 1, mask);
    } else if (!mask.empty() && mask.find_first_not_of('0') == std::string_view::npos) {
        // The mask of every ranking key: the digits padded with zeros to its
        // width, written in place, as each player's key takes several.
        char digits[24];
        const auto length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
        if (length < mask.size()) key.append(mask.size() - length, '0');
        key.append(digits, length);
    } else {
        key += text::Format(value, mask);
    }
}

std::string keyRatio(long long numerator, long long denominator, std::string_view mask) {
    if (denominator == 0) text::raise(text::err::DivisionByZero);
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    if (numerator >= 0) return text::FormatRatio(numerator, denominator, mask);
    // One mask range (10 ^ integer zeros) per leading "-".
    long long range = 1;
    for (char c : mask.substr(0, mask.find('.')))
        if (c == '0') range *= 10;
    const long long span = range * denominator;
    const long long below = (-numerator + span - 1) / span;
    return std::string(static_cast<std::size_t>(below), '-') +
           text::FormatRatio(numerator + below * span, denominator, mask);
}

std::string averageKeyPiece(long long total, long long rounds, std::string_view mask) {
    if (rounds >= 1) return keyRatio(total, rounds, mask);
    std::string nines(mask);
    for (char& c : nines)
        if (c == '0') c = '9';
    return nines;
}

std::vector<int32_t> sortByKeys(const std::vector<std::string>& keys) {
    std::vector<int32_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    if (!keys.empty()) csQuickSort_Asc(0, static_cast<int32_t>(keys.size()) - 1, order, keys);
    return order;
}
