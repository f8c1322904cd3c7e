// Player and affiliation look-ups by ID, and the counts of the current game.
#include <algorithm>
#include <gtest/gtest.h>

#include "core/gameRecords.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/players.h"

namespace {

typPlayerInfo player(int32_t id, std::string name, int16_t gender, std::string birthday, int32_t belong,
                     std::string location, int16_t state = 0) {
    typPlayerInfo p;
    p.ID = id;
    p.Name = std::move(name);
    p.Gender = gender;
    p.Birthday = std::move(birthday);
    p.BelongID = belong;
    p.Location = std::move(location);
    p.State = state;
    return p;
}

class PlayerLookupTest : public testing::Test {
protected:
    PlayerLookupTest() {
        gtypPlayers = {
            player(3, "山田太郎", 1, "1950/6/15", 1, "北海道札幌市中央区"),
            player(8, "Hanako", 2, "", 2, "Otaru"),
            player(9, "No One", 0, "abc", 0, ""),
            player(12, "Gone", 1, "1980/01/01", 7, "", 2),
            player(3, "Second Three", 2, "", 0, ""),
        };
        gtypBelongs = {typBelongInfo{1, "札幌中央スポーツ協会", "  ", 0, 0},
                       typBelongInfo{2, "Otaru Club", "OTC", 2, 0}};
    }
    ~PlayerLookupTest() override { resetSharedGlobals(); }
};

} // namespace

TEST_F(PlayerLookupTest, FindsTheFirstPlayerWithTheID) {
    EXPECT_EQ(gfGetPlayerName(3), "山田太郎");
    EXPECT_EQ(gfGetPlayerIndex(3), 0);
    EXPECT_EQ(gfGetPlayerIndex(12), 3); // deleted players are found too
    EXPECT_EQ(gfGetPlayerName(12), "Gone");
    EXPECT_EQ(gfGetPlayerIndex(99), -1);
}

TEST_F(PlayerLookupTest, AMissingIDGivesEmptyTexts) {
    EXPECT_EQ(gfGetPlayerName(99), "");
    EXPECT_EQ(gfGetPlayerGender(99, 0), "");
    EXPECT_EQ(gfGetPlayerBirthday(99), "");
    EXPECT_EQ(gfGetPlayerAge(99, "2009/10/12"), "");
    EXPECT_EQ(gfGetPlayerBelongName(99), "");
    EXPECT_EQ(gfGetPlayerBelongShort(99), "");
    EXPECT_EQ(gfGetPlayerLocation(99), "");
}

TEST_F(PlayerLookupTest, GenderMarks) {
    EXPECT_EQ(gfGetPlayerGender(3, 0), "男");
    EXPECT_EQ(gfGetPlayerGender(3, 1), "M");
    EXPECT_EQ(gfGetPlayerGender(8, 0), "女");
    EXPECT_EQ(gfGetPlayerGender(8, -1), "F");
    EXPECT_EQ(gfGetPlayerGender(9, 0), "-");
}

TEST_F(PlayerLookupTest, BirthdayAndAge) {
    EXPECT_EQ(gfGetPlayerBirthday(3), "1950/06/15");
    EXPECT_EQ(gfGetPlayerBirthday(8), "");
    EXPECT_EQ(gfGetPlayerBirthday(9), "");
    EXPECT_EQ(gfGetPlayerAge(3, "2009/06/14"), "58");
    EXPECT_EQ(gfGetPlayerAge(3, "2009/06/15"), "59");
    EXPECT_EQ(gfGetPlayerAge(9, "2009/06/15"), "-");
    EXPECT_EQ(gfGetPlayerAge(3, "someday"), "-");
}

TEST_F(PlayerLookupTest, AffiliationAndPlace) {
    EXPECT_EQ(gfGetPlayerBelongName(3), "札幌中央スポーツ協会");
    EXPECT_EQ(gfGetPlayerBelongShort(3), "札幌中央ス"); // a blank short name falls back to the name
    EXPECT_EQ(gfGetPlayerBelongName(8), "Otaru Club");  // deleted affiliations still answer
    EXPECT_EQ(gfGetPlayerBelongShort(8), "OTC");
    EXPECT_EQ(gfGetPlayerBelongName(9), "");  // no affiliation
    EXPECT_EQ(gfGetPlayerBelongName(12), ""); // an affiliation that is not registered
    EXPECT_EQ(gfGetPlayerBelongShort(12), "");
    EXPECT_EQ(gfGetPlayerLocation(3), "北海道札幌");
    EXPECT_EQ(gfGetPlayerLocation(8), "Otaru");
}

// The first player with the ID, walked for from the start: what every
// look-up must find.
const typPlayerInfo* walkedFor(int32_t id) {
    for (const typPlayerInfo& p : gtypPlayers)
        if (p.ID == id) return &p;
    return nullptr;
}

// Every look-up by ID against the walk, for each ID given.
void expectLookUpsAsWalked(std::initializer_list<int32_t> ids) {
    const auto gameDate = text::parseDate("2010/06/14");
    for (int32_t id : ids) {
        SCOPED_TRACE(id);
        const typPlayerInfo* walked = walkedFor(id);
        const typPlayerInfo* p = findPlayer(id);
        EXPECT_EQ(p, walked);
        EXPECT_EQ(gfGetPlayerIndex(id), walked ? walked - gtypPlayers.data() : -1);
        EXPECT_EQ(gfGetPlayerName(id), walked ? walked->Name : "");
        EXPECT_EQ(gfGetPlayerGender(id, 0), playerGenderText(walked, 0));
        EXPECT_EQ(gfGetPlayerBirthday(id), playerBirthdayText(walked));
        if (walked) {
            EXPECT_EQ(gfGetPlayerAge(id, "2010/06/14"), wholeAgeText(playerBirthDate(walked), gameDate));
        }
    }
}

// The index of IDs follows the registry as it is loaded, added to, edited
// and emptied, each change other than an addition announced as the
// program's writers announce it; where two players share an ID (a hand-made
// array) the first one is found, as a walk from the start finds it.
TEST_F(PlayerLookupTest, LookUpsFindWhatAWalkFromTheStartFinds) {
    expectLookUpsAsWalked({3, 8, 9, 12, 99, 0, -1, 13});
    EXPECT_EQ(findPlayer(3)->Name, "山田太郎");

    // Added at the end, as the registry window adds: found at once, an ID
    // already there still the first one; IDs far apart or below zero too.
    gtypPlayers.append(player(13, "New", 1, "1970/01/01", 0, ""));
    gtypPlayers.append(player(8, "Another Eight", 1, "", 0, ""));
    expectLookUpsAsWalked({13, 8, 3});
    EXPECT_EQ(gfGetPlayerIndex(13), 5);
    gtypPlayers.append(player(2000000000, "Far", 1, "", 0, ""));
    gtypPlayers.append(player(-4, "Below", 2, "1960/01/01", 0, ""));
    gtypPlayers.append(player(-4, "Below again", 1, "", 0, ""));
    expectLookUpsAsWalked({3, 8, 12, 99, 2000000000, -4, -1, 1999999999});
    EXPECT_EQ(findPlayer(-4)->Name, "Below");

    // Edited and deleted in place: the ID and its place stay.
    typPlayerInfo& edited = gtypPlayers[1];
    edited.Name = "Hanako Edited";
    edited.Birthday = "1961/02/03";
    gtypPlayers[3].State = 2;
    expectLookUpsAsWalked({8, 12, 13});
    EXPECT_EQ(gfGetPlayerName(8), "Hanako Edited");

    // Filled afresh with other players: as many of them, more or fewer, at
    // other places.
    gtypPlayers = {player(20, "Twenty", 1, "", 0, ""), player(3, "Three Moved", 2, "", 0, ""),
                   player(21, "", 1, "", 0, ""),       player(22, "", 1, "", 0, ""),
                   player(23, "", 1, "", 0, ""),       player(24, "", 1, "", 0, ""),
                   player(25, "", 1, "", 0, ""),       player(26, "", 1, "", 0, ""),
                   player(27, "", 1, "", 0, ""),       player(28, "", 1, "", 0, "")};
    notePlayersChanged();
    expectLookUpsAsWalked({3, 8, 13, 20, 28, -4});
    gtypPlayers = {player(8, "Eight Again", 1, "", 0, "")};
    notePlayersChanged();
    expectLookUpsAsWalked({3, 8, 20});
    gtypPlayers.clear();
    notePlayersChanged();
    expectLookUpsAsWalked({3, 8});
}

// The registry refilled in another order, or reordered in place, and the
// change announced: every look-up follows the array as it now stands.
TEST_F(PlayerLookupTest, LookUpsFollowARegistryRefilledInAnotherOrder) {
    gtypPlayers = {player(3, "Three", 1, "1950/01/01", 0, ""), player(8, "Eight", 2, "", 0, "")};
    notePlayersChanged();
    expectLookUpsAsWalked({3, 8});
    gtypPlayers = {player(8, "Eight", 2, "", 0, ""), player(3, "Three", 1, "1950/01/01", 0, "")};
    notePlayersChanged();
    EXPECT_EQ(findPlayer(3)->Name, "Three");
    expectLookUpsAsWalked({3, 8});

    // Refilled one by one, as the loader refills it, with a player the index
    // has never seen in a place it knows.
    gtypPlayers.clear();
    notePlayersChanged();
    gtypPlayers.append(player(5, "Five", 1, "", 0, ""));
    gtypPlayers.append(player(3, "Three Again", 1, "", 0, ""));
    EXPECT_EQ(gfGetPlayerIndex(5), 0);
    expectLookUpsAsWalked({3, 5, 8});

    // Reordered in place, and one player's number changed in place.
    for (int32_t id = 10; id < 40; ++id) gtypPlayers.append(player(id, "P" + std::to_string(id), 1, "", 0, ""));
    expectLookUpsAsWalked({3, 5, 10, 39});
    std::reverse(gtypPlayers.begin(), gtypPlayers.end());
    notePlayersChanged();
    expectLookUpsAsWalked({3, 5, 10, 25, 39});
    std::swap(gtypPlayers[0], gtypPlayers[7]);
    gtypPlayers[3].ID = 77;
    notePlayersChanged();
    expectLookUpsAsWalked({3, 5, 10, 25, 39, 77});

    // Reordered with no word of it: a look-up still never hands back a
    // player with another number.
    std::swap(gtypPlayers[0], gtypPlayers[1]);
    expectLookUpsAsWalked({gtypPlayers[0].ID, gtypPlayers[1].ID});
}

// A reset puts the look-ups back to their start with the array: players
// filled in afterwards, as many as before, are found by their own numbers.
TEST_F(PlayerLookupTest, AResetStartsTheLookUpsAfresh) {
    expectLookUpsAsWalked({3, 8, 9, 12});
    resetSharedGlobals();
    gtypPlayers = {player(30, "Thirty", 1, "", 0, ""), player(31, "", 2, "", 0, ""),
                   player(3, "Three Elsewhere", 2, "1966/06/06", 0, ""), player(32, "", 1, "", 0, ""),
                   player(33, "", 1, "", 0, "")};
    expectLookUpsAsWalked({30, 33, 3, 8, 12});
}

TEST_F(PlayerLookupTest, CountsEntrantsAndTeams) {
    EXPECT_EQ(gfCountEntry(), 0);
    EXPECT_EQ(gfCountTeam(), 0);
    for (auto [id, team] : {std::pair{5, "A"}, {5, " A"}, {7, ""}, {5, "B"}, {7, "  "}, {8, "a"}}) {
        typScoreData row;
        row.IDNo = id;
        row.TeamID = team;
        gtypScores.append(row);
    }
    EXPECT_EQ(gfCountEntry(), 3);
    EXPECT_EQ(gfCountTeam(), 3); // "A", "B" and "a": case counts

    // A stored game: rising IDs, three rows each; a hundred teams taking
    // turns, each written with and without a trailing blank.
    gtypScores.clear();
    for (int32_t id = 1; id <= 300; ++id) {
        for (int16_t round = 1; round <= 3; ++round) {
            typScoreData row;
            row.IDNo = id;
            row.RoundNo = round;
            row.TeamID = "チーム" + std::to_string(id % 100) + (id > 150 ? " " : "");
            gtypScores.append(row);
        }
    }
    EXPECT_EQ(gfCountEntry(), 300);
    EXPECT_EQ(gfCountTeam(), 100);
    gtypScores[400].IDNo = 1; // no longer rising: the repeated ID counts once
    EXPECT_EQ(gfCountEntry(), 300);
}
