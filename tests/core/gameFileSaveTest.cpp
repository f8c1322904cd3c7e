// Saving a game: the exact file, its numbering and what a failed save leaves.
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "core/globals.h"
#include "core/iniFile.h"
#include "gameFileFixture.h"
#include "platform/forms/Types.h"
#include "support/files/FileFaults.h"
#include "support/forms/TestDesktop.h"

using testsupport::DataFolder;
using testsupport::readBytes;
using namespace std::string_literals;

namespace {

// Two players (the second without a team), two holes, two courses, with a
// stale MaxScoreNo in memory.
void setUpTwoPlayerGame() {
    // Every field set here reaches kGoldenFile in the order written, and Tittle and RoundName1
    // appear there as code page 932 bytes, not as the UTF-8 bytes set here.
    gtypGame.Date = "2010/10/10";
    gtypGame.Tittle = "\xE7\xA7\x8B\xE5\xAD\xA3\xE5\xA4\xA7\xE4\xBC\x9A"; // 秋季大会
    // The stale value 7 is not what gets written: the golden file has MaxScoreNo=2, the number of
    // packs, so the saved count comes from gtypScorePacks and not from this field.
    gtypGame.MaxScoreNo = 7;
    gtypGame.SeriesID = 3;
    gtypGame.CourceID = 1;
    gtypGame.Hole = 2;
    gtypGame.Round = 2;
    gtypGame.TeamHowtoRank = 1;
    gtypGame.CategoryGender = 0;
    gtypGame.CategoryAgeLow = -1;
    gtypGame.CategoryAgeHigh = -1;
    gtypGame.JudgeBirthday = 1;
    gtypGame.HandiCapKind = 2;
    gtypGame.RoundName[0] = "\xE6\x9D\xB1\xE3\x82\xB3\xE3\x83\xBC\xE3\x82\xB9"; // 東コース
    gtypGame.RoundName[1] = "B";
    // The second pack's TeamID is only spaces, and the golden [Score2] has no TeamID line at all,
    // so a team that is blank once trimmed is left out rather than written empty.
    gtypScorePacks = {typScorePack{7, "4,3,5,4,", "A", -15}, typScorePack{12, "3,,4,5,", "  ", 0}};
}

// The file as it must be, byte for byte: code page 932, CR LF.
const std::string kGoldenFile = "[Management]\r\n"
                                "Date=2010/10/10\r\n"
                                "Tittle=\x8F\x48\x8B\x47\x91\xE5\x89\xEF\r\n"
                                "MaxScoreNo=2\r\n"
                                "SeriesID=3\r\n"
                                "CourceID=1\r\n"
                                "Hole=2\r\n"
                                "Round=2\r\n"
                                "TeamHowtoRank=1\r\n"
                                "CategoryGender=0\r\n"
                                "CategoryAgeLow=-1\r\n"
                                "CategoryAgeHigh=-1\r\n"
                                "JudgeDaSu=0\r\n"
                                "JudgeBirthday=1\r\n"
                                "HandiCapKind=2\r\n"
                                "RoundName1=\x93\x8C\x83\x52\x81\x5B\x83\x58\r\n"
                                "RoundName2=B\r\n"
                                "RoundName3=\r\n"
                                "RoundName4=\r\n"
                                "RoundName5=\r\n"
                                "RoundName6=\r\n"
                                "RoundName7=\r\n"
                                "RoundName8=\r\n"
                                "RoundName9=\r\n"
                                "RoundName10=\r\n"
                                "[Score1]\r\n"
                                "IDNo=7\r\n"
                                "Holes=4,3,5,4,\r\n"
                                "TeamID=A\r\n"
                                "Handicap=-15\r\n"
                                "[Score2]\r\n"
                                "IDNo=12\r\n"
                                "Holes=3,,4,5,\r\n"
                                "Handicap=0\r\n";

} // namespace

TEST_F(GameFileTest, SavesTheExactFileAndReadsItBackUnchanged) {
    // With the counter at 11, a game without a FileName is given the next number, 12, which names
    // the file game00012.lmg and raises MaxGameNo in the manager file to 12.
    data.writeManager("11");
    setUpTwoPlayerGame();

    const std::string path = gfSaveScoreData();

    EXPECT_EQ(path, data.gamePath(12));
    EXPECT_EQ(gtypGame.FileName, "game00012.lmg");
    EXPECT_EQ(gtypGame.MaxScoreNo, 7); // the save leaves the header in memory alone
    EXPECT_EQ(readBytes(path), kGoldenFile);
    EXPECT_EQ(gfReadIniFile(gstrManagerFile, "Management", "MaxGameNo"), "12");
    // A good save removes both work files, so neither of them is left in the games folder.
    EXPECT_FALSE(files::fileExists(data.gamesFolder() + "/TempGame.tmp"));
    EXPECT_FALSE(files::fileExists(data.gamesFolder() + "/TempGame2.tmp"));

    // Listed, read, unpacked and packed again: the same packs and the same file.
    gsReadGameList();
    // With one game in the folder this is 0, so the value is the last index of the list and not a
    // count.
    ASSERT_EQ(glngGamesMax(), 0);
    gtypGame = gtypGames[0];
    EXPECT_EQ(gtypGame.MaxScoreNo, 2);
    EXPECT_EQ(gtypGame.Tittle, "\xE7\xA7\x8B\xE5\xAD\xA3\xE5\xA4\xA7\xE4\xBC\x9A");
    // A false result means the read worked.
    ASSERT_FALSE(gsReadScoreData());
    gsUnpackScoreData();
    // Two packs of two rounds each give four scores, indexes 0 to 3, in player then round order,
    // so index 3 is player 12's second round; from "3,,4,5," with Hole=2, round 1 takes "3" and ""
    // and round 2 takes "4" and "5".
    ASSERT_EQ(glngScoresMax(), 3);
    EXPECT_EQ(gtypScores[3].IDNo, 12);
    EXPECT_EQ(gtypScores[3].RoundNo, 2);
    EXPECT_EQ(gtypScores[3].Holes[0], "4");
    EXPECT_EQ(gtypScores[3].TeamID, ""); // no team line, no team
    // Packing the four scores again gives two packs (last index 1), with the empty hole kept as
    // ",,".
    gsPackScoreData();
    ASSERT_EQ(glngScorePacksMax(), 1);
    EXPECT_EQ(gtypScorePacks[0].Holes, "4,3,5,4,");
    EXPECT_EQ(gtypScorePacks[0].TeamID, "A");
    EXPECT_EQ(gtypScorePacks[0].Handicap, -15);
    EXPECT_EQ(gtypScorePacks[1].Holes, "3,,4,5,");
    // The game now has a FileName, so the second save writes the same file and does not raise the
    // counter again, as the next two checks show.
    EXPECT_EQ(gfSaveScoreData(), path);
    EXPECT_EQ(readBytes(path), kGoldenFile);
    EXPECT_EQ(gfReadIniFile(gstrManagerFile, "Management", "MaxGameNo"), "12");
}

TEST_F(GameFileTest, WritesTidyValues) {
    // No counter is written in this test, so the path is whatever number the empty folder gives;
    // only the written values are checked.
    gtypGame.Date = " 2009/6/7 ";
    // Outer spaces are trimmed and each CR, LF and NUL inside becomes one space: "
    // Spring\r\nCup\0! " becomes "Spring  Cup !".
    gtypGame.Tittle = "  Spring\r\nCup\0! "s;
    gtypGame.RoundName[2] = " C ";
    // The same tidying holds for pack fields: " 4,\n3, " becomes "4, 3," and "Team\rX" becomes
    // "Team X".
    gtypScorePacks = {typScorePack{5, " 4,\n3, ", "Team\rX", 0}};
    const std::string path = gfSaveScoreData();
    const std::string text = DataFolder::readText(path);
    EXPECT_NE(text.find("\r\nDate=2009/06/07\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nTittle=Spring  Cup !\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nRoundName3=C\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nHoles=4, 3,\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nTeamID=Team X\r\n"), std::string::npos);

    // A date that does not parse is kept as typed.
    gtypGame.Date = "sometime";
    // FileName was set by the first save, so this save rewrites the same path that is read below.
    gfSaveScoreData();
    EXPECT_NE(DataFolder::readText(path).find("\r\nDate=sometime\r\n"), std::string::npos);
}

TEST_F(GameFileTest, LongHoleAndTeamTextsAreWrittenBackAsRead) {
    data.writeManager("0");
    setUpTwoPlayerGame();
    // Neither a hole entry nor a team has a length limit here: a sixteen-digit hole and a free
    // text hole are kept as given.
    gtypScorePacks = {typScorePack{7, "4,1234567890123456,5,long hand-edited text,", "A team of many letters", -15},
                      typScorePack{12, "3,,123456789012345,5,", "", 0}};
    const std::string path = gfSaveScoreData();
    const std::string saved = readBytes(path);
    ASSERT_NE(saved.find("\r\nHoles=4,1234567890123456,5,long hand-edited text,\r\nTeamID=A team of many letters\r\n"),
              std::string::npos);

    ASSERT_FALSE(gsReadScoreData());
    gsUnpackScoreData();
    ASSERT_EQ(glngScoresMax(), 3);
    // Index 0 is player 7's first round, holes "4" and "1234567890123456"; index 1 is that
    // player's second round, holes "5" and the long text.
    EXPECT_EQ(gtypScores[0].Holes[1], "1234567890123456");
    EXPECT_EQ(gtypScores[1].Holes[1], "long hand-edited text");
    EXPECT_EQ(gtypScores[1].TeamID, "A team of many letters");
    gsPackScoreData();
    EXPECT_EQ(gfSaveScoreData(), path);
    // Reading, unpacking, packing and saving again gives back the first file byte for byte.
    EXPECT_EQ(readBytes(path), saved);
}

TEST_F(GameFileTest, AGameWithoutPlayersHasNoScoreSection) {
    gtypGame.MaxScoreNo = 3;
    const std::string path = gfSaveScoreData();
    // This test writes no manager file at all.
    EXPECT_EQ(path, data.gamePath(1)); // no counter yet: it counts as 0
    const std::string text = DataFolder::readText(path);
    // The stale 3 is replaced by 0 because there are no packs; with none, no [Score section
    // follows and the file ends after the last round name.
    EXPECT_NE(text.find("\r\nMaxScoreNo=0\r\n"), std::string::npos);
    EXPECT_EQ(text.find("[Score"), std::string::npos);
    EXPECT_TRUE(text.ends_with("RoundName10=\r\n"));
}

TEST_F(GameFileTest, NumbersNeverLandOnAnExistingGame) {
    // A game whose file was deleted takes a new number at its next save.
    data.writeManager("4");
    // The name points at game 3, whose file does not exist; the save does not bring it back but
    // takes counter + 1 = 5.
    gtypGame.FileName = "game00003.lmg";
    EXPECT_EQ(gfSaveScoreData(), data.gamePath(5));
    EXPECT_EQ(gtypGame.FileName, "game00005.lmg");
    EXPECT_FALSE(files::fileExists(data.gamePath(3)));

    // A saved game keeps its file.
    EXPECT_EQ(gfSaveScoreData(), data.gamePath(5));
    // Saving again under an existing file takes no new number, so the counter stays at 5.
    EXPECT_EQ(gfReadIniFile(gstrManagerFile, "Management", "MaxGameNo"), "5");

    // A counter behind the files skips every number that is taken.
    testsupport::GameEntry other;
    other.title = "keep me";
    data.writeGame(12, other);
    data.writeGame(13, other);
    const std::string before = readBytes(data.gamePath(12));
    data.writeManager("11");
    gtypGame.FileName.clear();
    // From counter 11, number 12 and number 13 are both taken, so the save lands on 14 and game 12
    // keeps its bytes.
    EXPECT_EQ(gfSaveScoreData(), data.gamePath(14));
    EXPECT_EQ(readBytes(data.gamePath(12)), before);
    EXPECT_EQ(gfReadIniFile(gstrManagerFile, "Management", "MaxGameNo"), "14");

    // A negative counter counts as 0, and the number still goes above every game.
    data.writeManager("-5");
    gtypGame.FileName.clear();
    // Numbers 1 to 4 are free in this folder, yet the save takes 15, one past the highest game on
    // disk (14), just as 14 came after 13 above: a gap below the top is never reused.
    EXPECT_EQ(gfSaveScoreData(), data.gamePath(15));

    // Whatever holds a game's name is passed over, a link or a folder too.
    data.writeManager("15");
    // A folder named like game 16 and a dangling link named like game 17 both count as taken, so
    // the save goes to 18.
    std::filesystem::create_directory(data.gamePath(16));
    ASSERT_EQ(::symlink("nowhere", data.gamePath(17).c_str()), 0);
    gtypGame.FileName.clear();
    EXPECT_EQ(gfSaveScoreData(), data.gamePath(18));
}

TEST_F(GameFileTest, ADamagedCounterWithNoRoomAboveItStillLetsNewGamesBeSaved) {
    forms::doubles::TestDesktop desk;
    testsupport::GameEntry other;
    data.writeGame(3, other);
    // None of these counters leaves room for a next number: one is too large for 32 bits, one is
    // not a whole number, and one is the 32-bit maximum, where adding 1 would overflow.
    for (const char* counter : {"99999999999", "1e10", "2147483647"}) {
        SCOPED_TRACE(counter);
        // This removes the game the previous pass saved, so each counter sees game 3 as the
        // highest and the expected number is 4 every time.
        std::filesystem::remove(data.gamePath(4));
        data.writeManager(counter);
        gtypGame.FileName.clear();
        // Counted as lost: the next number is one past the highest game.
        EXPECT_EQ(gfSaveScoreData(), data.gamePath(4));
        EXPECT_EQ(gfReadIniFile(gstrManagerFile, "Management", "MaxGameNo"), "4");
    }
    // A damaged counter is recovered silently, without any message box.
    EXPECT_TRUE(desk.messages().empty());
}

TEST_F(GameFileTest, NumbersPastFiveDigitsGetMoreDigits) {
    data.writeManager("99999");
    // Numbers are padded to five digits, so 7 gives game00007.lmg, while 100000 simply gets six
    // digits.
    EXPECT_EQ(gfSaveScoreData(), data.gamesFolder() + "/game100000.lmg");
    EXPECT_EQ(gameFileName(7), "game00007.lmg");
}

TEST_F(GameFileTest, ALeftoverWorkFileIsReplaced) {
    // A work file that an earlier run left behind does not stop the save: it is overwritten, and
    // then removed like any other work file.
    testsupport::writeBytes(data.gamesFolder() + "/TempGame.tmp", "half a game");
    const std::string path = gfSaveScoreData();
    EXPECT_NE(readBytes(path).find("[Management]\r\n"), std::string::npos);
    EXPECT_FALSE(files::fileExists(data.gamesFolder() + "/TempGame.tmp"));
}

TEST_F(GameFileTest, LinksNamedLikeTheWorkFilesAreNeverWrittenThrough) {
    setUpTwoPlayerGame();
    const std::string target = home.file("precious.txt");
    // Each work name is tried with a link to a real file and with a dangling link.
    for (const char* work : {"TempGame.tmp", "TempGame2.tmp"}) {
        for (bool dangling : {false, true}) {
            testsupport::writeBytes(target, "not a game");
            const std::string link = data.gamesFolder() + "/" + work;
            const std::string pointsAt = dangling ? home.file("nothing-here") : target;
            ASSERT_EQ(::symlink(pointsAt.c_str(), link.c_str()), 0);
            // Clearing FileName makes each pass a new game with its own number, so each pass
            // writes a fresh golden file.
            gtypGame.FileName.clear();
            const std::string path = gfSaveScoreData();
            ASSERT_NE(path, "") << work;
            EXPECT_EQ(readBytes(path), kGoldenFile) << work;
            // The link is not followed: the real file keeps its bytes, the dangling target is not
            // created, and symlink_status shows that the link itself is gone.
            EXPECT_EQ(readBytes(target), "not a game") << work;
            EXPECT_FALSE(std::filesystem::exists(home.file("nothing-here"))) << work;
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link))) << work;
        }
    }
}

TEST_F(GameFileTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
    forms::doubles::TestDesktop desk;
    setUpTwoPlayerGame();
    const std::string path = gfSaveScoreData();
    ASSERT_EQ(readBytes(path), kGoldenFile);
    // With the packs cleared, any write that reached the game file would change it, so an
    // unchanged golden file proves that the failed save left it alone.
    gtypScorePacks.clear(); // what a failed save must not reach the file

    const std::string work = data.gamesFolder() + "/TempGame.tmp", test = data.gamesFolder() + "/TempGame2.tmp";
    // Each case makes one step of the save fail, picked by kind and by the part of the path it
    // hits, and gives the reason and path the box must show.
    struct Case {
        const char* what;
        files::fault::Kind kind;
        const char* pathPart;
        std::string why; // the reason and the path the box gives
    } cases[] = {
        {"the work file cannot be written", files::fault::Kind::WriteAfterBytes, "TempGame.tmp",
         "ディスクの空き容量が不足しています。\r\n" + work},
        {"the work file cannot be flushed", files::fault::Kind::Flush, "TempGame.tmp", "Input/output error\r\n" + work},
        {"the test copy fails", files::fault::Kind::Copy, "TempGame2.tmp", "Input/output error\r\n" + test},
        {"the test copy cannot be deleted", files::fault::Kind::Remove, "TempGame2.tmp",
         "書き込みできません。\r\n" + test},
        {"the game file cannot be replaced", files::fault::Kind::Rename, "game00001.lmg",
         "書き込みできません。\r\n" + path},
    };
    for (const Case& c : cases) {
        desk.boxes.clear();
        files::fault::arm(c.kind, 10, 1, c.pathPart);
        // A failed save returns an empty path.
        EXPECT_EQ(gfSaveScoreData(), "") << c.what;
        // The fault is cleared before the checks, so reading the game file back cannot trip it.
        files::fault::clear();
        EXPECT_EQ(readBytes(path), kGoldenFile) << c.what;
        ASSERT_EQ(desk.messages().size(), 1u) << c.what;
        EXPECT_EQ(desk.lastMessage().prompt, "スコア・データの保存に失敗しました。\r\n" + c.why);
        EXPECT_EQ(desk.lastMessage().flags, forms::vbOKOnly);
        EXPECT_EQ(desk.lastMessage().title, "System error");
        // The game already had its number, so a failure does not take its FileName away.
        EXPECT_EQ(gtypGame.FileName, "game00001.lmg");
    }

    // The next save goes through, whatever a failed one left behind.
    EXPECT_EQ(gfSaveScoreData(), path);
    // This save holds the cleared packs, so the file is no longer the golden one.
    EXPECT_NE(readBytes(path), kGoldenFile);
    EXPECT_FALSE(files::fileExists(data.gamesFolder() + "/TempGame.tmp"));
    EXPECT_FALSE(files::fileExists(data.gamesFolder() + "/TempGame2.tmp"));
}

TEST_F(GameFileTest, AReadOnlyGameFileIsKeptAndTheSaveFails) {
    forms::doubles::TestDesktop desk;
    setUpTwoPlayerGame();
    const std::string path = gfSaveScoreData();
    ASSERT_EQ(readBytes(path), kGoldenFile);
    ::chmod(path.c_str(), 0444);
    gtypScorePacks.clear();

    EXPECT_EQ(gfSaveScoreData(), "");
    EXPECT_EQ(readBytes(path), kGoldenFile);
    ASSERT_EQ(desk.messages().size(), 1u);
    EXPECT_EQ(desk.lastMessage().prompt, "スコア・データの保存に失敗しました。\r\n書き込みできません。\r\n" + path);
    ::chmod(path.c_str(), 0644);
}

TEST_F(GameFileTest, AFolderWhereAWorkFileGoesIsNamedAndLeftAlone) {
    forms::doubles::TestDesktop desk;
    setUpTwoPlayerGame();
    const std::string path = gfSaveScoreData();
    ASSERT_EQ(readBytes(path), kGoldenFile);
    gtypScorePacks.clear();
    for (const char* name : {"TempGame.tmp", "TempGame2.tmp"}) {
        SCOPED_TRACE(name);
        const std::string folder = data.gamesFolder() + "/" + name;
        // A folder with something inside sits where the work file would go; the save must fail,
        // name the folder in its box, and leave the folder and its contents in place.
        ASSERT_TRUE(files::makeFolder(folder + "/inside"));
        desk.boxes.clear();
        EXPECT_EQ(gfSaveScoreData(), "");
        EXPECT_EQ(readBytes(path), kGoldenFile);
        ASSERT_EQ(desk.messages().size(), 1u);
        EXPECT_EQ(desk.lastMessage().prompt,
                  "スコア・データの保存に失敗しました。\r\n同じ名前のフォルダがあります。\r\n" + folder);
        EXPECT_TRUE(files::folderExists(folder + "/inside"));
        // The folder is removed before the next name, so each pass has just one name blocked.
        std::filesystem::remove_all(folder);
    }
}

TEST_F(GameFileTest, AFailedNewGameUsesUpItsNumber) {
    forms::doubles::TestDesktop desk;
    data.writeManager("11");

    // The counter cannot be raised: nothing is taken, nothing written.
    files::fault::arm(files::fault::Kind::WriteAfterBytes, 0, 1, "manager.dat");
    EXPECT_EQ(gfSaveScoreData(), "");
    EXPECT_EQ(gtypGame.FileName, "");
    EXPECT_EQ(gfReadIniFile(gstrManagerFile, "Management", "MaxGameNo"), "11");

    // The counter was raised, then the game file failed: the number stays used.
    files::fault::arm(files::fault::Kind::WriteAfterBytes, 0, 1, "TempGame.tmp");
    EXPECT_EQ(gfSaveScoreData(), "");
    EXPECT_EQ(gtypGame.FileName, "game00012.lmg");
    EXPECT_EQ(gfReadIniFile(gstrManagerFile, "Management", "MaxGameNo"), "12");
    EXPECT_FALSE(files::fileExists(data.gamePath(12)));
    // There is one box for each of the two failures.
    EXPECT_EQ(desk.messages().size(), 2u);

    // As with a deleted file above, a FileName with no file behind it takes a new number, 13.
    EXPECT_EQ(gfSaveScoreData(), data.gamePath(13));
}
