/*
 * Edits a game's score rows, where each participant holds a run of consecutive rows starting at
 * RoundNo 1, and works out the list's top row after an insertion. insertionIndex picks a row from
 * the add mode and the selection, insertParticipant puts a new block there, withdrawParticipant
 * removes one, and setParticipantTeam writes a team across the block that scoreLastRow finds.
 * markEnteredPlayers rewrites the global registry's Entered flags and clears every TeamID.
 */
#include "tally/participantRows.h"

#include "core/players.h"
#include "platform/text/RuntimeError.h"
#include "platform/text/Strings.h"
#include "tally/scoreTable.h"

#include <unordered_set>

void markEnteredPlayers(const VbArray<typScoreData>& rows) {
    std::unordered_set<int32_t> entered;
    for (const typScoreData& row : rows) entered.insert(row.IDNo);
    for (typPlayerInfo& p : gtypPlayers) {
        // A player with at least one score row becomes 1 and any other 0; repeated IDs in the rows
        // count once through the set.
        p.Entered = entered.count(p.ID) ? 1 : 0;
        p.TeamID.clear();
    }
}

int32_t insertionIndex(const VbArray<typScoreData>& rows, int16_t place, int32_t selectedRow) {
    const int32_t end = rows.ubound() + 1;
    const bool selected = selectedRow >= 0 && selectedRow < end;
    switch (place) {
    case AddAbove: return selected ? selectedRow : end;
    // Inserts after the selected player's whole block: selecting row 4 of a block on rows 3..5
    // gives 6. With no valid selection, AddAbove and AddBelow both append at the end.
    case AddBelow: return selected ? scoreLastRow(rows, selectedRow) + 1 : end;
    case AddAtTop: return 0;
    default: return end;
    }
}

void insertParticipant(VbArray<typScoreData>& rows, int32_t at, int32_t playerID, int16_t round) {
    // The upper bound is the row count, so `at` may point just past the last row to append.
    text::checkIndex(at, 0, rows.ubound() + 1);
    // Built aside and swapped in, so that a failure leaves the game as it was.
    VbArray<typScoreData> next;
    next.reserve(rows.size() + static_cast<size_t>(round > 0 ? round : 0));
    next.insert(next.end(), rows.begin(), rows.begin() + at);
    // New rows are numbered 1..round; a round of 0 or below inserts nothing.
    for (int16_t k = 1; k <= round; ++k) {
        typScoreData row;
        row.IDNo = playerID;
        row.RoundNo = k;
        next.push_back(std::move(row));
    }
    next.insert(next.end(), rows.begin() + at, rows.end());
    rows.swap(next);
}

void withdrawParticipant(VbArray<typScoreData>& rows, int32_t first, int16_t round) {
    text::checkIndex(first, 0, rows.ubound());
    const int32_t last = first + round - 1;
    // The block's last row is checked before anything is erased: first 6 and round 3 need rows up
    // to 8.
    text::checkIndex(last, first, rows.ubound());
    // Moving the later rows down cannot fail once the block is known whole.
    rows.erase(rows.begin() + first, rows.begin() + last + 1);
}

void setParticipantTeam(VbArray<typScoreData>& rows, int32_t first, const std::string& team) {
    text::checkIndex(first, 0, rows.ubound());
    const int32_t last = scoreLastRow(rows, first);
    for (int32_t i = first; i <= last; ++i) rows[static_cast<size_t>(i)].TeamID = team;
}

int32_t visibleRows(double listHeight) {
    // One 350-twip row is taken off for the header: a height of 3850 gives (3850 − 350) / 350 = 10
    // rows.
    return static_cast<int32_t>(text::intDivide(static_cast<long long>(listHeight) - 350, 350));
}

int32_t scoreTopAfterAdding(int32_t at, int32_t top, int32_t visible) {
    int32_t result;
    // With top 5 and visible 10: adding at 2 gives 3, at 8 keeps 5, at 14 gives 14 − 10 + 3 = 7.
    if (at < top - 1) result = at + 1;
    else if (at < top + visible - 2) result = top;
    else result = at - visible + 3;
    return result < 0 ? 1 : result;
}

int32_t memberTopAfterAdding(int16_t place, int32_t selectedRow, int32_t rowCount, int32_t top, int32_t visible) {
    int32_t result;
    switch (place) {
    case AddAtTop: return 1;
    // The list scrolls only when the new row would fall below the visible rows, and the result is
    // never below 1.
    case AddAbove: result = visible < selectedRow - top + 1 ? selectedRow - visible + 1 : top; break;
    case AddBelow: result = visible < selectedRow - top + 2 ? selectedRow - visible + 2 : top; break;
    default: result = visible < rowCount - top + 1 ? rowCount - visible + 1 : top; break;
    }
    return result < 1 ? 1 : result;
}

std::string withdrawQuestion(int32_t playerID, const std::string& gameDate) {
    return gfGetPlayerName(playerID) + "　（" + gfGetPlayerGender(playerID, 0) + "、" +
           gfGetPlayerAge(playerID, text::Trim(gameDate)) + "歳） さんの参加を取り消します。";
}
