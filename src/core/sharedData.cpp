// Definitions of the shared records, arrays and globals.
#include "core/gameFile.h"
#include "core/gameRecords.h"
#include "core/globals.h"
#include "core/iniFile.h"
#include "core/players.h"
#include "core/resultRecords.h"

// Each global starts at the value that resetSharedGlobals puts back, so a reset returns the
// program to its start state. A change to an initial value here must be made there too.
typGameInfo gtypGame;
VbArray<typGameInfo> gtypGames;
VbArray<typScoreData> gtypScores;
VbArray<typScorePack> gtypScorePacks;
VbArray<typPlayerInfo> gtypPlayers;
VbArray<typBelongInfo> gtypBelongs;
VbArray<typEntryInfo> gtypEntries;
typPlayerInfo gtypEditPlayer;

// resetSharedGlobals clears these result arrays through gsClearResults rather than one by one.
VbArray<typRankRow> gtypRankRows;
VbArray<typBestCourseRow> gtypBestCourseRows;
VbArray<typTeamRankRow> gtypTeamRankRows;
VbArray<typSeasonScore> gtypSeasonScores;
VbArray<typSeasonScore> gtypSeasonTotalRows;
VbArray<typSeasonScore> gtypSeasonGameRows;
VbArray<typSeasonScore> gtypSeasonEntryRows;
VbArray<typSeasonScore> gtypSeasonTeamRows;
VbArray<typSeasonRoundScore> gtypSeasonRoundRows;
VbArray<int32_t> glngSeasonGames;
typGameInfo gtypSeasonGame;
typGameInfo gtypPersonalGame;

int16_t gintSeriesHandicap = 0;
// Selects the season total ranking's basis, 0 to 5; any other value gives every player an empty
// key.
int16_t gintTotalRankingMode = 0;
// The minimums of rounds, games, holes and 9-hole units. A player below the minimum for the chosen
// basis ranks after everyone who reaches it.
int32_t glngKiteiRound = 0, glngKiteiGame = 0, glngKiteiHole = 0, glngKitei9H = 0;
std::string gstrSeasonPeriodStart, gstrSeasonPeriodEnd;
std::string gstrGamesFormatMix = "00";

std::string gstrUserFolder, gstrDocFolder, gstrDataFolder, gstrGamesFolder, gstrTempFolder;
std::string gstrIniFile, gstrReExecFile, gstrPlayerFile, gstrSeriesFile, gstrGroupFile, gstrCourceFile,
    gstrLocationFile, gstrManagerFile;

int16_t gintDlgRet = -1;
int32_t glngDlgIndex = 0;
std::string gstrDlgParam, gstrDlgParam2, gstrDlgParam3;
int16_t gintGameSaved = -1;

int16_t gintPrintPageNo = -1;
int16_t gintPrintPageCount = 0;
std::string gstrPrintTitle1, gstrPrintTitle2;
std::string gstrPrintGameDate;
int16_t gintEntryCount = 0;
int16_t gintTeamCount = 0;

// Hangs the data and games folders under the documents folder, and the temp folder, settings file
// and re-execute file under the user folder. Example: a documents folder "D" gives "D/data/games".
// Main calls this only after those folders exist.
void setPathGlobals(const std::string& userFolder, const std::string& docFolder) {
    gstrUserFolder = userFolder;
    gstrDocFolder = docFolder;
    // The data and games folders are assigned before the files built from them; assigning the
    // files first would join them onto the old folder values.
    gstrDataFolder = docFolder + "/data";
    gstrGamesFolder = docFolder + "/data/games";
    gstrTempFolder = userFolder + "/temp";
    gstrIniFile = userFolder + "/Lumora.ini";
    gstrReExecFile = userFolder + "/Lumora.rex";
    gstrPlayerFile = gstrDataFolder + "/playsers.dat";
    gstrSeriesFile = gstrDataFolder + "/series.dat";
    gstrGroupFile = gstrDataFolder + "/group.dat";
    gstrCourceFile = gstrDataFolder + "/cource.dat";
    gstrLocationFile = gstrDataFolder + "/location.dat";
    gstrManagerFile = gstrGamesFolder + "/manager.dat";
}

// After a reset every path is "", so setPathGlobals must run again before any file is used.
void resetSharedGlobals() {
    gtypGame = {};
    gtypGames.clear();
    gtypScorePacks.clear();
    gtypPlayers.clear();
    // Runs after the clear, so the change is noted against the emptied list.
    notePlayersChanged();
    gtypBelongs.clear();
    gtypEntries.clear();
    gtypEditPlayer = {};

    gsClearResults(); // gtypScores and every result array
    glngSeasonGames.clear();
    gtypSeasonGame = {};
    gtypPersonalGame = {};

    gintSeriesHandicap = 0;
    gintTotalRankingMode = 0;
    glngKiteiRound = glngKiteiGame = glngKiteiHole = glngKitei9H = 0;
    gstrSeasonPeriodStart.clear();
    gstrSeasonPeriodEnd.clear();
    gstrGamesFormatMix = "00";

    // Clears all thirteen path strings. A path global added to setPathGlobals must be added here
    // as well.
    for (std::string* path : {&gstrUserFolder, &gstrDocFolder, &gstrDataFolder, &gstrGamesFolder, &gstrTempFolder,
                              &gstrIniFile, &gstrReExecFile, &gstrPlayerFile, &gstrSeriesFile, &gstrGroupFile,
                              &gstrCourceFile, &gstrLocationFile, &gstrManagerFile})
        path->clear();

    gintDlgRet = -1;
    glngDlgIndex = 0;
    gstrDlgParam.clear();
    gstrDlgParam2.clear();
    gstrDlgParam3.clear();
    gintGameSaved = -1;

    gintPrintPageNo = -1;
    gintPrintPageCount = 0;
    gstrPrintTitle1.clear();
    gstrPrintTitle2.clear();
    gstrPrintGameDate.clear();
    gintEntryCount = gintTeamCount = 0;

    gsClearIniEx();
}
