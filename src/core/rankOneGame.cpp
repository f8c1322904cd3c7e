/*
 * Builds the current game's individual ranking, and the category texts and tests that narrow it.
 * The score rows are read in blocks of Round rows, one block per player. Each block becomes a
 * typRankRow and a RankKey of courses done, total and, under the birthday rule, date of birth.
 * rankOrder sorts the keys and gives shared ranks, and the rows land in gtypRankRows in that
 * order, which gsFilterCategory then narrows.
 */
#include "core/rankOneGame.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/courseRules.h"
#include "core/fastRead/courseDigits.h"
#include "core/gameRecords.h"
#include "core/players.h"
#include "core/rankKeys.h"
#include "core/resultRecords.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/text/RuntimeError.h"
#include "platform/text/Strings.h"

namespace {

// One player's row from the player's Round consecutive score rows starting
// at `next`, which moves past them.
typRankRow playerRow(int32_t& next) {
    const int16_t kind = gtypGame.HandiCapKind;
    typRankRow r;
    r.IDNo = gtypScores.item(next).IDNo;
    r.TeamID = gtypScores.item(next).TeamID;
    for (int m = 0; m < gtypGame.Round; ++m) {
        const typScoreData& row = gtypScores.item(next++);
        // Cleared first, so a course that is not complete shows 0 and adds nothing to the totals.
        r.RoundScore(m) = 0;
        const std::optional<int32_t> strokes = fastRead::completeCourseStrokes(row, gtypGame.Hole);
        if (!strokes) continue;
        // A hole holds at most 32767 strokes: the strokes of ten courses, in
        // tenths, stay inside 32 bits; a course's own may still not fit the
        // 16-bit RoundScore.
        const int32_t sum = *strokes;
        r.Strokes += sum;
        // A complete course of 0 strokes adds nothing and is not counted as done.
        if (sum > 0) ++r.RoundsDone; // at most Round, 10
        // A sum is never below 0; past 16 bits it is CInt's overflow error.
        if (sum > INT16_MAX) text::raise(text::err::Overflow);
        r.RoundScore(m) = static_cast<int16_t>(sum);
        // The total is kept in tenths: courses of 72 and 68 give Strokes 140 and Total 1400.
        r.Total += sum * 10;
        if (kind == 1) r.Handicap = checkedSum(r.Handicap, row.Handicap);
        if (kind == 2) r.Handicap = row.Handicap; // the last complete course's
    }
    // Kind 1 adds the summed handicaps of the complete courses; kind 2 adds what gameHandicapShare
    // makes of the last one from the courses done and Round.
    if (kind == 1) r.Total = checkedSum(r.Total, r.Handicap);
    else if (kind == 2) r.Total = checkedSum(r.Total, gameHandicapShare(r.Handicap, r.RoundsDone, gtypGame.Round));
    else r.Handicap = 0;
    return r;
}

} // namespace

void gsCalPersonalRanking() {
    const int32_t players = playerCount(gtypGame, glngScoresMax());
    std::vector<typRankRow> rows;
    std::vector<RankKey> keys;
    rows.reserve(static_cast<std::size_t>(players));
    keys.reserve(static_cast<std::size_t>(players));
    // Every playerRow call shares next and moves it on by Round rows, so player p reads the block
    // that starts at row p times Round.
    int32_t next = 0;
    for (int32_t p = 0; p < players; ++p) {
        const typRankRow& r = rows.emplace_back(playerRow(next));
        // Smaller keys sort first: 3 courses done gives 97 and beats 2 done at 98, and a total of
        // 1400 becomes 1001400 to fill the fixed mask. A player with no strokes takes the date for
        // none and sorts last among equal keys.
        keys.push_back({100 - r.RoundsDone, r.Total + 1000000LL, r.IDNo, r.Strokes != 0});
    }
    const RankOrder sorted = rankOrder(keys, gtypGame.JudgeBirthday == 1);
    gtypRankRows.clear();
    gtypRankRows.reserve(sorted.order.size());
    for (std::size_t k = 0; k < sorted.order.size(); ++k)
        gtypRankRows.emplace_back(std::move(rows[static_cast<std::size_t>(sorted.order[k])])).Rank = sorted.ranks[k];
}

std::string gfGetCategoryTitle() {
    const int16_t low = gtypGame.CategoryAgeLow, high = gtypGame.CategoryAgeHigh;
    std::string t = gtypGame.CategoryGender == 1 ? "男子" : gtypGame.CategoryGender == 2 ? "女子" : "";
    if ((low != -1 || high != -1) && !text::Trim(t).empty()) t += "：";
    // For example, low 60 with high -1 gives "60歳～", low -1 with high 70 gives "～70歳", 60 with 69
    // gives "60歳～69歳", and 60 with 60 gives just "60歳".
    if (low != -1 && high == -1) {
        t += text::Format(static_cast<long long>(low), "0") + "歳～";
    } else if (low == -1 && high != -1) {
        t += "～" + text::Format(static_cast<long long>(high), "0") + "歳";
    } else if (low != -1) {
        t += text::Format(static_cast<long long>(low), "0") + "歳";
        if (low < high) t += "～" + text::Format(static_cast<long long>(high), "0") + "歳";
    }
    // Gender 1 with ages 60 to 69 reads "部門別（男子：60歳～69歳）"; with no gender and no age bound it
    // reads "総合".
    return text::Trim(t).empty() ? "総合" : "部門別（" + t + "）";
}

bool hasCategory(const typGameInfo& game) {
    return game.CategoryGender != 0 || game.CategoryAgeLow != -1 || game.CategoryAgeHigh != -1;
}

bool fitsCategory(const typGameInfo& game, int32_t IDNo, const std::string& refDate) {
    const int16_t low = game.CategoryAgeLow, high = game.CategoryAgeHigh;
    if (game.CategoryGender == 1 && gfGetPlayerGender(IDNo, 0) != "男") return false;
    if (game.CategoryGender == 2 && gfGetPlayerGender(IDNo, 0) != "女") return false;
    if (low == -1 && high == -1) return true;
    const std::string age = text::Trim(gfGetPlayerAge(IDNo, refDate));
    // Once any age bound is set, a player whose age cannot be worked out is left out.
    if (age.empty() || age == "-") return false;
    const int32_t years = text::readInt32(age);
    return (low == -1 || years >= low) && (high == -1 || years <= high);
}

void gsFilterCategory(const std::string& refDate) { filterRankedByCategory(gtypRankRows, gtypGame, refDate); }
