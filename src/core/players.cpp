// Look-ups of registered players and affiliations, and the counts of the
// current game's entrants and teams.
#include "core/players.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/helpers.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace {

// Where each ID first stands in gtypPlayers, for the players indexed so far.
// Registry numbers run from 1 to 32767, so a table by ID holds the place of
// each (-1: none); any other ID (an array made by hand) is kept beside it.
// It follows the array as players are appended, and is emptied when the
// array's writer says that it changed otherwise (notePlayersChanged).
struct PlayerNumbers {
    static constexpr int32_t kTableIDs = 32768;
    std::vector<int32_t> table;
    std::unordered_map<int32_t, std::size_t> others;
    std::size_t indexed = 0;

    // The player at `place` taken in; a later player with an ID already
    // there is never the first.
    void takeIn(int32_t ID, std::size_t place) {
        if (ID < 0 || ID >= kTableIDs) {
            others.try_emplace(ID, place);
            return;
        }
        const auto slot = static_cast<std::size_t>(ID);
        if (slot >= table.size()) table.resize(slot + 1, -1);
        if (table[slot] < 0) table[slot] = static_cast<int32_t>(place);
    }
    void clear() {
        table.clear();
        others.clear();
        indexed = 0;
    }
    long long find(int32_t ID) const {
        if (ID < 0 || ID >= kTableIDs) {
            const auto found = others.find(ID);
            return found == others.end() ? -1 : static_cast<long long>(found->second);
        }
        const auto slot = static_cast<std::size_t>(ID);
        return slot < table.size() ? table[slot] : -1;
    }
};

PlayerNumbers& playerNumbers() {
    static PlayerNumbers numbers;
    return numbers;
}

// Takes the players appended since the last look-up into the index. An
// array shorter than the index was cut with no word of it: the index is
// made afresh rather than give places past its end.
PlayerNumbers& indexedPlayers() {
    PlayerNumbers& numbers = playerNumbers();
    if (gtypPlayers.size() < numbers.indexed) numbers.clear();
    for (; numbers.indexed < gtypPlayers.size(); ++numbers.indexed)
        numbers.takeIn(gtypPlayers[numbers.indexed].ID, numbers.indexed);
    return numbers;
}

// The index in gtypPlayers of the first player with the ID, or -1, as the
// index has it: a miss costs no more than a hit. A place that no longer
// holds the ID comes from a change nobody announced; rather than hand back
// another player's record, the index is then made afresh. That check is
// one comparison on a record the look-ups go on to read.
long long playerPosition(int32_t ID) {
    PlayerNumbers& numbers = indexedPlayers();
    const long long place = numbers.find(ID);
    if (place < 0 || gtypPlayers[static_cast<std::size_t>(place)].ID == ID) return place;
    numbers.clear();
    return indexedPlayers().find(ID);
}

// Each player's date of birth as read from the stored text beside it, by
// place in gtypPlayers: the rankings and their lists ask for the dates of
// all the game's players every time, and reading a text as a date costs more
// than finding that it is the one read before. An edited birthday or another
// player in the place no longer matches its text and is read afresh.
struct ReadBirthday {
    std::string stored;
    std::optional<text::Date> date;
    std::string shown; // "yyyy/mm/dd", "" without a date
};

std::vector<ReadBirthday>& readBirthdays() {
    static std::vector<ReadBirthday> read;
    return read;
}

// A date of birth as the lists and the ranking keys show it.
std::string shownBirthday(const std::optional<text::Date>& date) {
    return date ? text::FormatDate(*date, "yyyy/mm/dd") : std::string();
}

// The date of birth of a player in gtypPlayers (nullptr for a record kept
// elsewhere), read when its text is new.
const ReadBirthday* readBirthday(const typPlayerInfo* player) {
    const typPlayerInfo* first = gtypPlayers.data();
    const std::less<const typPlayerInfo*> before;
    if (!player || before(player, first) || !before(player, first + gtypPlayers.size())) return nullptr;
    std::vector<ReadBirthday>& read = readBirthdays();
    if (read.size() < gtypPlayers.size()) read.resize(gtypPlayers.size());
    ReadBirthday& entry = read[static_cast<std::size_t>(player - first)];
    if (entry.stored != player->Birthday) {
        entry.stored = player->Birthday;
        entry.date = text::parseDate(player->Birthday);
        entry.shown = shownBirthday(entry.date);
    }
    return &entry;
}

} // namespace

void notePlayersChanged() { playerNumbers().clear(); }

const typPlayerInfo* findPlayer(int32_t ID) {
    const long long i = playerPosition(ID);
    return i < 0 ? nullptr : &gtypPlayers[static_cast<std::size_t>(i)];
}

namespace {

// The player's affiliation (deleted ones included); none when the player has
// no affiliation or its ID is not registered.
const typBelongInfo* findBelong(int32_t playerID) {
    const typPlayerInfo* p = findPlayer(playerID);
    if (!p || p->BelongID == 0) return nullptr;
    for (const typBelongInfo& b : gtypBelongs)
        if (b.ID == p->BelongID) return &b;
    return nullptr;
}

} // namespace

std::string gfGetPlayerName(int32_t ID) {
    const typPlayerInfo* p = findPlayer(ID);
    return p ? p->Name : std::string();
}

std::string gfGetPlayerGender(int32_t ID, int16_t latin) { return playerGenderText(findPlayer(ID), latin); }

std::string gfGetPlayerBirthday(int32_t ID) { return playerBirthdayText(findPlayer(ID)); }

std::string gfGetPlayerAge(int32_t ID, const std::string& refDate) {
    const typPlayerInfo* p = findPlayer(ID);
    return p ? gfCalAge(p->Birthday, refDate, 0) : std::string();
}

std::string playerGenderText(const typPlayerInfo* player, int16_t latin) {
    if (!player) return "";
    switch (player->Gender) {
    case 1: return latin != 0 ? "M" : "男";
    case 2: return latin != 0 ? "F" : "女";
    default: return "-";
    }
}

std::string playerBirthdayText(const typPlayerInfo* player) {
    if (const ReadBirthday* read = readBirthday(player)) return read->shown;
    return shownBirthday(playerBirthDate(player));
}

std::optional<text::Date> playerBirthDate(const typPlayerInfo* player) {
    if (const ReadBirthday* read = readBirthday(player)) return read->date;
    return player ? text::parseDate(player->Birthday) : std::nullopt;
}

int16_t gfGetPlayerIndex(int32_t ID) {
    const long long i = playerPosition(ID);
    return i < 0 ? int16_t{-1} : text::CInt(static_cast<double>(i)); // 16-bit index
}

std::string gfGetPlayerBelongName(int32_t ID) {
    const typBelongInfo* b = findBelong(ID);
    return b ? b->Name : std::string();
}

std::string gfGetPlayerBelongShort(int32_t ID) {
    const typBelongInfo* b = findBelong(ID);
    if (!b) return "";
    return text::Trim(b->ShortName).empty() ? text::Left(b->Name, 5) : b->ShortName;
}

std::string gfGetPlayerLocation(int32_t ID) {
    const typPlayerInfo* p = findPlayer(ID);
    return p ? text::Left(p->Location, 5) : std::string();
}

namespace {

// Distinct player IDs of rows in any order.
int16_t countEntriesInAnyOrder() {
    std::vector<int32_t> ids;
    ids.reserve(gtypScores.size());
    for (const typScoreData& row : gtypScores)
        if (ids.empty() || ids.back() != row.IDNo) ids.push_back(row.IDNo);
    std::sort(ids.begin(), ids.end());
    return text::CInt(static_cast<double>(std::unique(ids.begin(), ids.end()) - ids.begin()));
}

} // namespace

// A game has a few thousand rows, and the counts are taken each time a list
// is shown. A player's rows follow each other, so a value equal to the one
// before is left out at once; the rows are kept in rising IDs, so while each
// new ID is above the one before, it is a new one.
int16_t gfCountEntry() {
    std::size_t rising = 0;
    int32_t last = 0;
    for (const typScoreData& row : gtypScores) {
        if (rising > 0 && row.IDNo == last) continue;
        if (rising > 0 && row.IDNo < last) return countEntriesInAnyOrder();
        ++rising;
        last = row.IDNo;
    }
    return text::CInt(static_cast<double>(rising));
}

int16_t gfCountTeam() {
    std::unordered_set<std::string_view> teams;
    std::string_view previous;
    for (const typScoreData& row : gtypScores) {
        const std::string_view textAsIs = row.TeamID.view();
        if (textAsIs == previous) continue;
        previous = textAsIs;
        const std::string_view team = text::TrimmedView(textAsIs);
        if (!team.empty()) teams.insert(team);
    }
    return text::CInt(static_cast<double>(teams.size()));
}
