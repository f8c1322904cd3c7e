#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/gameRecords.h"
#include "platform/text/Dates.h"

namespace forms {
class ListBox;
}

// Look-ups by player ID: the first player in gtypPlayers with the ID
// (deleted players included); "" when no player has it.
std::string gfGetPlayerName(int32_t ID);
// "男" / "女" ("M" / "F" when latin is nonzero), "-" for any other gender.
std::string gfGetPlayerGender(int32_t ID, int16_t latin);
// "yyyy/mm/dd", or "" when the stored birthday is not a date.
std::string gfGetPlayerBirthday(int32_t ID);
// Whole years at refDate, or "-" when either is not a date.
std::string gfGetPlayerAge(int32_t ID, const std::string& refDate);
// The first player in gtypPlayers with the ID; nullptr when none has it.
const typPlayerInfo* findPlayer(int32_t ID);

// Every look-up by ID goes through an index of where each ID first stands in
// gtypPlayers. Players appended at the end are taken into it at the next
// look-up. Whatever else changes the array's IDs or order (emptying it,
// filling it afresh, reordering it, changing a number in place) calls this
// once it has done so, and the next look-up indexes the array afresh; a
// loader calls it right after emptying the array, and what it appends then
// is taken in as above. An ID the index does not know is not registered.
void notePlayersChanged();

// The same texts from a player's record found already (nullptr: no player
// has the ID), for lists that show several of them per player.
std::string playerGenderText(const typPlayerInfo* player, int16_t latin);
std::string playerBirthdayText(const typPlayerInfo* player);
// The player's date of birth; none without a player or a valid date.
std::optional<text::Date> playerBirthDate(const typPlayerInfo* player);

// The index in gtypPlayers, -1 when missing.
int16_t gfGetPlayerIndex(int32_t ID);
// The player's affiliation's name; "" without one.
std::string gfGetPlayerBelongName(int32_t ID);
// The affiliation's short name, or the first 5 characters of its name when
// the short name is blank; "" without one.
std::string gfGetPlayerBelongShort(int32_t ID);
// The first 5 characters of the player's place.
std::string gfGetPlayerLocation(int32_t ID);

// The lines of a player in list boxes, ages taken at today's date:
// " 山田太郎 (男、昭和25年6月15日生　59歳：札幌市)" and "山田太郎 (男、59歳：札幌市)".
std::string gfGetPlayerListText(const typPlayerInfo& player);
std::string gfGetPlayerListTextShort(const typPlayerInfo& player);

// Over the score rows of the current game: distinct player IDs, and distinct
// team names (trimmed, blank ones not counted).
int16_t gfCountEntry();
int16_t gfCountTeam();

// Fills the list box afresh with the players that are not deleted and pass
// both filters (-1 = no filter; affiliation 0 = players without one), in
// registry order or, when sorted is 1, by Sort then Name; text kind 1 gives
// the long line, any other the short one. Each line's item data is the ID.
void gsSetPlayerList(int16_t sorted, int16_t textKind, forms::ListBox& list, int32_t belongFilter,
                     int16_t enteredFilter);
