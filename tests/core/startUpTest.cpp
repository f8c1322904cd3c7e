/*
 * These tests check the start-up routine Main. A first start creates the per-user folder and the
 * documents data tree, fills in missing settings and player-file defaults, keeps the splash up for
 * a minimum time and shows the main window once. When another instance runs, the start writes a
 * rerun file holding the command line and shows nothing. Every failure shows one exclamation box
 * and leaves no form loaded. A normal start also deletes only the program's own leftover temporary
 * files, and only in the folders it writes them in. The fixture replaces the test for another
 * instance and counts main-window showings; the real-lock fixture puts the platform's own test
 * back.
 */
#include "core/startUp.h"
#include "core/frmAbout.h"
#include "core/globals.h"
#include "platform/files/FileOps.h"
#include "platform/files/Folders.h"
#include "support/LockHolder.h"
#include "support/TempHome.h"
#include "support/files/FileFaults.h"
#include "support/forms/Simulation.h"
#include "support/forms/TestDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using forms::doubles::TestDesktop;
using testsupport::readBytes;
using testsupport::writeBytes;

// Fixture giving each test a temporary home, a test desktop, a stubbed instance test and the two
// folder paths.
struct StartUp : ::testing::Test {
    testsupport::TempHome home;
    TestDesktop desk;
    int mainShown = 0;
    bool anotherRuns = false; // what the test of another instance answers
    // The lambda reads anotherRuns on every call, so a test can change the answer between two Main
    // calls.
    PrevInstanceTestScope prevInstance{[this] { return anotherRuns; }};
    // Members are initialised in declaration order, so these paths can only be built because home
    // is declared first.
    std::string userFolder = home.file(".local/share/Quillon Software/Lumora");
    std::string docFolder = home.file("Documents/Quillon Software/Lumora");

    StartUp() {
        setMainWindowShower([this] { ++mainShown; });
    }
    // The shower is reset and faults are cleared so that neither can carry over into the next
    // test.
    ~StartUp() override {
        setMainWindowShower(nullptr);
        files::fault::clear();
    }
};

TEST_F(StartUp, FirstStartBuildsBothTreesAndWritesTheDefaults) {
    Main();
    for (const std::string& folder : {userFolder + "/temp", docFolder + "/data/games"})
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    EXPECT_EQ(gstrManagerFile, docFolder + "/data/games/manager.dat");
    EXPECT_EQ(gstrIniFile, userFolder + "/Lumora.ini");
    // The player file starts with MaxPlayerNo=0. Both files use CRLF line ends.
    EXPECT_EQ(readBytes(docFolder + "/data/playsers.dat"), "[Management]\r\nMaxPlayerNo=0\r\n");
    EXPECT_EQ(readBytes(userFolder + "/Lumora.ini"), "[Setup]\r\nHole=8\r\nRound=3\r\nKeepMemberEntry=1\r\n");
    EXPECT_EQ(mainShown, 1);
    EXPECT_TRUE(desk.messages().empty());
    // The splash stayed up for the minimum time and is gone.
    EXPECT_GE(desk.clock.milliseconds(), 800);
    EXPECT_TRUE(forms::Form::loadedForms().empty());
}

TEST_F(StartUp, PresentValuesAreKeptAndBlankOnesReplaced) {
    // Hole=0 counts as present and stays. Round holds only blanks and gets its default of 3. The
    // unknown key stays, and the missing KeepMemberEntry is appended last.
    writeBytes(userFolder + "/Lumora.ini", "[Setup]\r\nHole=0\r\nRound=   \r\nOther=x\r\n");
    Main();
    EXPECT_EQ(readBytes(userFolder + "/Lumora.ini"),
              "[Setup]\r\nHole=0\r\nRound=3\r\nOther=x\r\nKeepMemberEntry=1\r\n");
}

TEST_F(StartUp, SecondStartHandsOverThroughTheRerunFileAndShowsNothing) {
    anotherRuns = true;
    // The arguments are joined and trimmed, so " ", "a" and "b " become "a b".
    const char* argv[] = {"lumora", " ", "a", "b "};
    forms::App::setCommandLine(4, argv);
    Main();
    // The command line is reset to the program name alone so that later tests start without
    // arguments.
    forms::App::setCommandLine(1, argv);
    EXPECT_EQ(readBytes(userFolder + "/Lumora.rex"), "[ReExecute]\r\nReally=Yes\r\nCommand=a b\r\n");
    EXPECT_EQ(mainShown, 0);
    EXPECT_TRUE(desk.messages().empty());
    // A second start writes no settings file.
    EXPECT_FALSE(files::fileExists(userFolder + "/Lumora.ini"));
}

TEST_F(StartUp, LeftoverRerunFileIsDeleted) {
    writeBytes(userFolder + "/Lumora.rex", "[ReExecute]\r\nReally=Yes\r\n");
    Main();
    // A normal start removes a rerun file left over from an earlier one.
    EXPECT_FALSE(files::fileExists(userFolder + "/Lumora.rex"));
    EXPECT_EQ(mainShown, 1);
}

TEST_F(StartUp, FailureIsReportedAndNoWindowOpens) {
    // A file where the data folder belongs cannot be made into a folder.
    writeBytes(docFolder + "/data", "not a folder");
    Main();
    ASSERT_EQ(desk.messages().size(), 1u);
    EXPECT_EQ(desk.lastMessage().prompt,
              "Lumoraの起動に失敗しました。\r\nパスが見つかりません。\r\n" + docFolder + "/data");
    EXPECT_EQ(desk.lastMessage().title, "システム・エラー");
    EXPECT_EQ(desk.lastMessage().flags, forms::vbExclamation);
    EXPECT_EQ(mainShown, 0);
    EXPECT_TRUE(forms::Form::loadedForms().empty());
}

TEST_F(StartUp, FailedSettingsWriteAfterTheSplashUnloadsItAndSaysWhy) {
    // A settings file that cannot be replaced, or that cannot be read (it is
    // then never replaced by one of the defaults alone).
    writeBytes(userFolder + "/Lumora.ini", "[Setup]\r\nHole=9\r\n");
    for (files::fault::Kind kind : {files::fault::Kind::Rename, files::fault::Kind::Open}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Boxes are cleared on each pass so that each kind of fault is checked for exactly one
        // message.
        desk.boxes.clear();
        files::fault::arm(kind, 0, -1, "Lumora.ini");
        Main();
        files::fault::clear();
        ASSERT_EQ(desk.messages().size(), 1u);
        EXPECT_EQ(desk.lastMessage().prompt,
                  "Lumoraの起動に失敗しました。\r\n書き込みできません。\r\n" + userFolder + "/Lumora.ini");
        EXPECT_EQ(mainShown, 0);
        EXPECT_TRUE(forms::Form::loadedForms().empty());
        // The existing file is left exactly as it was, even though it lacks keys that would
        // normally be filled in.
        EXPECT_EQ(readBytes(userFolder + "/Lumora.ini"), "[Setup]\r\nHole=9\r\n");
    }
}

TEST_F(StartUp, ReadOnlySettingsAreReadAndNeverReplaced) {
    const std::string ini = userFolder + "/Lumora.ini";
    const std::string complete = "[Setup]\r\nHole=9\r\nRound=2\r\nKeepMemberEntry=0\r\n";
    writeBytes(docFolder + "/data/playsers.dat", "[Management]\r\nMaxPlayerNo=4\r\n");
    writeBytes(ini, complete);
    ::chmod(ini.c_str(), 0444);
    Main();
    // A complete read-only file needs no write, so the start goes on.
    EXPECT_EQ(mainShown, 1) << "nothing to write: the start goes on";
    EXPECT_EQ(readBytes(ini), complete);

    const std::string lacking = "[Setup]\r\nHole=9\r\n";
    ::chmod(ini.c_str(), 0644);
    writeBytes(ini, lacking);
    ::chmod(ini.c_str(), 0444);
    Main();
    // The count stays at 1 from the first Main: the failed write shows no second window.
    EXPECT_EQ(mainShown, 1);
    ASSERT_EQ(desk.messages().size(), 1u);
    EXPECT_EQ(desk.lastMessage().prompt, "Lumoraの起動に失敗しました。\r\n書き込みできません。\r\n" + ini);
    EXPECT_EQ(readBytes(ini), lacking);
}

TEST_F(StartUp, LeftoversOfCutShortSavesGoAndNothingElse) {
    const std::string data = docFolder + "/data", games = docFolder + "/data/games";
    // A leftover is named "." + file + ".lumora-" + six letters or digits and sits in the folder
    // where that file is written. The TempGame*.tmp files in the games folder are leftovers too.
    const std::vector<std::string> leftovers = {userFolder + "/.Lumora.ini.lumora-Ab12Cd",
                                                userFolder + "/.Lumora.rex.lumora-000000",
                                                data + "/.playsers.dat.lumora-x1Y2z3",
                                                data + "/.location.dat.lumora-abcdef",
                                                games + "/.manager.dat.lumora-000000",
                                                games + "/.game00001.lmg.lumora-QWERTY",
                                                games + "/.game123456.lmg.lumora-QWERTY",
                                                games + "/TempGame.tmp",
                                                games + "/TempGame2.tmp"};
    // Each kept name breaks the pattern in one way: a wrong suffix length, a hyphen in the suffix,
    // no "lumora-", an empty file name, a game number with too few digits, or the wrong folder.
    const std::vector<std::string> kept = {
        // Files of the user's, and the partial files of copying tools, named
        // like temporary files but not made by the program.
        userFolder + "/notes.txt", data + "/.hidden", userFolder + "/.mynotes.202401", games + "/.game00001.lmg.abcdef",
        userFolder + "/.Lumora.ini.Ab12Cd", data + "/.playsers.dat.lumora-toolong7",
        data + "/.playsers.dat.lumora-ab-12c", games + "/..lumora-abcdef",
        // The program's names in another folder than the program writes them in.
        data + "/.Lumora.ini.lumora-Ab12Cd", games + "/.playsers.dat.lumora-x1Y2z3",
        userFolder + "/.game00001.lmg.lumora-QWERTY", games + "/.game1.lmg.lumora-QWERTY",
        docFolder + "/.playsers.dat.lumora-x1Y2z3", userFolder + "/temp/.x.lumora-AAAAAA"};
    for (const auto& path : leftovers) writeBytes(path, "half");
    for (const auto& path : kept) writeBytes(path, "mine");
    // A link named like a leftover is nobody's leftover: it stays, and so does what it points to.
    ASSERT_EQ(::symlink((userFolder + "/notes.txt").c_str(), (data + "/.group.dat.lumora-LINKED").c_str()), 0);

    // A second start leaves everything to the instance that runs.
    anotherRuns = true;
    // With another instance running, Main returns before any cleaning.
    Main();
    for (const auto& path : leftovers) EXPECT_TRUE(files::fileExists(path)) << path;

    anotherRuns = false;
    Main();
    for (const auto& path : leftovers) EXPECT_FALSE(files::fileExists(path)) << path;
    for (const auto& path : kept) EXPECT_EQ(readBytes(path), "mine") << path;
    // The link itself is kept, not only its target.
    EXPECT_TRUE(std::filesystem::is_symlink(data + "/.group.dat.lumora-LINKED"));
    EXPECT_EQ(mainShown, 1);
}

TEST_F(StartUp, ByteOrderMarkedSettingsAreReadAndKept) {
    writeBytes(userFolder + "/Lumora.ini", "\xEF\xBB\xBF[Setup]\r\nHole=0\r\nRound=2\r\n");
    writeBytes(docFolder + "/data/playsers.dat", "\xEF\xBB\xBF[Management]\r\nMaxPlayerNo=3\r\n");
    Main();
    // The byte-order mark is kept when the missing key is appended. The complete player file is
    // not rewritten.
    EXPECT_EQ(readBytes(userFolder + "/Lumora.ini"),
              "\xEF\xBB\xBF[Setup]\r\nHole=0\r\nRound=2\r\nKeepMemberEntry=1\r\n");
    EXPECT_EQ(readBytes(docFolder + "/data/playsers.dat"), "\xEF\xBB\xBF[Management]\r\nMaxPlayerNo=3\r\n");
}

// The platform's own test takes the lock in the per-user folder.
struct StartUpWithTheRealLock : StartUp {
    // A nested scope given nullptr puts the platform's real instance test back in place of the
    // fixture's stub.
    PrevInstanceTestScope platformTest{nullptr};
    void expectFailure(const std::string& reason) {
        Main();
        ASSERT_EQ(desk.messages().size(), 1u) << reason;
        EXPECT_EQ(desk.lastMessage().prompt, "Lumoraの起動に失敗しました。\r\n" + reason);
        EXPECT_EQ(desk.lastMessage().title, "システム・エラー");
        EXPECT_EQ(desk.lastMessage().flags, forms::vbExclamation);
        EXPECT_EQ(mainShown, 0);
        EXPECT_TRUE(forms::Form::loadedForms().empty());
        // A failed start writes no rerun file.
        EXPECT_FALSE(files::fileExists(userFolder + "/Lumora.rex"));
    }
};

TEST_F(StartUpWithTheRealLock, ALockFileThatCannotBeOpenedFailsLoudly) {
    // A folder sitting at the lock path cannot be opened as a lock file.
    std::filesystem::create_directories(userFolder + "/Lumora.lock");
    expectFailure("ロック・ファイルを開けません。\r\n" + userFolder + "/Lumora.lock");
    std::filesystem::remove(userFolder + "/Lumora.lock");
    desk.boxes.clear();
    files::fault::arm(files::fault::Kind::Open, 0, 1, "Lumora.lock");
    // An injected open fault gives the same message as the folder did.
    expectFailure("ロック・ファイルを開けません。\r\n" + userFolder + "/Lumora.lock");
    // Once it opens, the start goes through.
    desk.boxes.clear();
    Main();
    EXPECT_TRUE(desk.messages().empty());
    EXPECT_EQ(mainShown, 1);
}

TEST_F(StartUpWithTheRealLock, FoldersThatCannotBeFoundOrMadeFailLoudly) {
    writeBytes(home.file("file"), "not a folder");
    ::setenv("XDG_DATA_HOME", home.file("file/share").c_str(), 1);
    expectFailure("パスが見つかりません。\r\n" + home.file("file/share"));

    desk.boxes.clear();
    ::setenv("XDG_DATA_HOME", home.file(".local/share").c_str(), 1);
    // The documents folder comes from user-dirs.dirs with $HOME expanded, and it also points under
    // the regular file.
    writeBytes(home.file(".config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/file/docs\"\n");
    expectFailure("パスが見つかりません。\r\n" + home.file("file/docs"));
}

TEST_F(StartUpWithTheRealLock, OnlyALiveInstanceHoldingTheLockMakesASecondStart) {
    // A live holder of the lock in the per-user folder makes Main a second start.
    testsupport::LockHolder other(userFolder);
    ASSERT_TRUE(other.held());
    Main();
    EXPECT_TRUE(desk.messages().empty());
    EXPECT_EQ(mainShown, 0);
    EXPECT_TRUE(files::fileExists(userFolder + "/Lumora.rex"));
    // The other instance ends: its lock goes with it, and the next start is the instance.
    other.end();
    // With the lock released, Main is the running instance and deletes the rerun file the second
    // start left behind.
    Main();
    EXPECT_TRUE(desk.messages().empty());
    EXPECT_EQ(mainShown, 1);
    EXPECT_FALSE(files::fileExists(userFolder + "/Lumora.rex"));
}

TEST(About, LinkFallsBackToTheClipboardWhenTheBrowserCannotOpen) {
    TestDesktop desk;
    // The opener is made to fail, so clicking the link must fall back to the clipboard.
    desk.opener.succeeds = false;
    frmAbout about;
    desk.runModal(about, [&] {
        forms::sim::click(about.lblURL);
        forms::sim::click(about.btnOK);
    });
    ASSERT_EQ(desk.opener.opened.size(), 1u);
    const std::string url = desk.opener.opened[0];
    // The clipboard holds exactly the address the opener was given.
    EXPECT_EQ(forms::Clipboard::GetText(), url);
    ASSERT_EQ(desk.messages().size(), 1u);
    // The prompt is the address, a CRLF, then the clipboard notice, in a box titled "エラー".
    EXPECT_EQ(desk.lastMessage().prompt,
              url + "\r\nURLをｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました。ご利用のﾌﾞﾗｳｻﾞのｱﾄﾞﾚｽﾊﾞｰに貼り付け(ﾍﾟｲｽﾄ)てください。");
    EXPECT_EQ(desk.lastMessage().title, "エラー");
    // Clicking OK after the box unloads the form.
    EXPECT_FALSE(about.Loaded());
}

// The opener is left to succeed: the link is opened once and no box appears.
TEST(About, LinkThatOpensShowsNoBox) {
    TestDesktop desk;
    frmAbout about;
    desk.runModal(about, [&] {
        forms::sim::click(about.lblURL);
        forms::sim::click(about.btnOK);
    });
    EXPECT_EQ(desk.opener.opened.size(), 1u);
    EXPECT_TRUE(desk.messages().empty());
}

} // namespace
