// Saving the game of the tally window and the check when it closes.
#include "tally/tallyFixture.h"

#include "platform/files/FileOps.h"
#include "support/files/FileFaults.h"

using forms::sim::click;
using forms::sim::closeBox;

namespace {

// The exact prompt of the date check. The tests compare it character for character, line breaks
// included, so it must change together with the window's own text.
const char* const kDateError = "日付入力に誤りがあります。\r\n"
                               "西暦でyyyy/mm/dd, yy/mm/dd形式で入力してください。\r\n"
                               "和暦はM:明治、T:大正、S:昭和、H:平成を先頭に付けて下さい。";

class TallySaveTest : public TallyTest {
protected:
    // Stores game 1 first, then keeps its bytes as the baseline, because a save of the unchanged
    // game must reproduce them exactly.
    TallySaveTest() {
        storeGame();
        stored = testsupport::readBytes(data.gamePath(1));
    }
    // The stored file with a section the program never writes: it goes
    // with the next save.
    void markFile() { testsupport::writeBytes(data.gamePath(1), stored + "[Extra]\r\nKey=1\r\n"); }
    // True once the marker section added by markFile is gone, so it only tells whether a save
    // wrote the file when markFile ran before.
    bool written() const { return fileNow().find("[Extra]") == std::string::npos; }
    // Disarms any file fault a test left armed, so that a failing rename never reaches the next
    // test.
    ~TallySaveTest() override { files::fault::clear(); }
    std::string fileNow() const { return testsupport::readBytes(data.gamePath(1)); }
    std::string stored;
};

} // namespace

TEST_F(TallySaveTest, SaveAlwaysWritesAndClearsTheMark) {
    frmBrenmoor& f = open();
    markFile();
    click(f.btnSave);
    // The marked file is back to the stored bytes, so Save writes even when nothing was changed.
    EXPECT_EQ(fileNow(), stored);
    // gintGameSaved reads 0 after a good save and -1 while changes are unsaved, as the other tests
    // check too.
    EXPECT_EQ(gintGameSaved, 0);
    EXPECT_EQ(f.Caption(), "Lumora - 春季リーグ - 春季第1戦");

    confirmScoreEntry(1);
    // A confirmed score entry marks the game modified, shown by " *" after the caption, and the
    // next save removes it again.
    EXPECT_EQ(f.Caption(), "Lumora - 春季リーグ - 春季第1戦 *");
    click(f.btnSave);
    EXPECT_EQ(f.Caption(), "Lumora - 春季リーグ - 春季第1戦");
    click(f.btnExit);
    EXPECT_TRUE(desk.messages().empty());
    EXPECT_EQ(closes, 1);
}

TEST_F(TallySaveTest, ANewGameShowsItsTitleOnceSaved) {
    newGame(2, {{7, "A"}});
    frmBrenmoor& f = open();
    click(f.btnSave);
    EXPECT_EQ(f.Caption(), "Lumora - 春季リーグ - 秋季第1戦");
    // A new game gets its file name only on its first save, here number 2 padded to five digits.
    EXPECT_EQ(gtypGame.FileName, "game00002.lmg");
    EXPECT_TRUE(files::fileExists(data.gamePath(2)));
    EXPECT_EQ(gintGameSaved, 0);
}

TEST_F(TallySaveTest, AnInvalidDateIsRefusedBySaveAndClose) {
    gtypGame.Date = "2010/02/30";
    frmBrenmoor& f = open();
    EXPECT_EQ(f.lblDate.Caption(), "2010/02/30");
    markFile();
    click(f.btnSave);
    EXPECT_EQ(desk.lastMessage().prompt, kDateError);
    EXPECT_EQ(desk.lastMessage().title, "エラー");
    EXPECT_EQ(desk.lastMessage().flags, forms::vbOKOnly);
    // The refused save leaves the marker in the file, keeps gintGameSaved at -1 and still reports
    // no change on the form.
    EXPECT_FALSE(written());
    EXPECT_EQ(gintGameSaved, -1);
    EXPECT_EQ(f.changed(), 0);

    // A clean game closes all the same; a modified one stays until the date is mended.
    confirmScoreEntry(1);
    // With the boxes cleared, the exit must show just the date error, so the save question is
    // never asked while the date is wrong.
    desk.boxes.clear();
    click(f.btnExit);
    ASSERT_EQ(desk.messages().size(), 1u);
    EXPECT_EQ(desk.lastMessage().prompt, kDateError);
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(closes, 0);
}

TEST_F(TallySaveTest, TheCloseQuestionOfAModifiedGame) {
    struct Case {
        int answer;
        bool failSave;
        bool staysOpen;
        bool written;
        // When true, the case ends the desktop session instead of clicking the close box.
        bool sessionEnds = false; // closed by the end of the desktop session
    };
    // Yes saves and closes, No closes unsaved, and Cancel keeps the window open. A failing save
    // behaves like Cancel, and the session end follows the same answers.
    const Case cases[] = {
        {forms::vbYes, false, false, true},
        {forms::vbNo, false, false, false},
        {forms::vbCancel, false, true, false},
        // A save that fails keeps the window open, so the changes are not lost.
        {forms::vbYes, true, true, false},
        {forms::vbYes, false, false, true, true},
        {forms::vbCancel, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << (c.failSave ? " failing" : "")
                                        << (c.sessionEnds ? " at the session end" : ""));
        // Each case starts from the marked stored file, the first stored game, a zero close count
        // and no pending boxes, so no case depends on the one before.
        markFile();
        gtypGame = gtypGames[0];
        closes = 0;
        desk.boxes.clear();
        frmBrenmoor& f = open();
        confirmScoreEntry(1);
        // A rename fault for game00001 makes the save behind the Yes answer fail.
        if (c.failSave) files::fault::arm(files::fault::Kind::Rename, 0, 1, "game00001");
        desk.boxes.answer(c.answer);
        // endSession reports whether the session may end, which must be true exactly when the
        // window closes.
        if (c.sessionEnds) EXPECT_EQ(forms::Form::endSession(), !c.staysOpen);
        else closeBox(f);
        ASSERT_GE(desk.messages().size(), 1u);
        EXPECT_EQ(desk.messages()[0].prompt, "スコア・データを保存します。よろしいですか？");
        EXPECT_EQ(desk.messages()[0].title, "スコア保存確認");
        EXPECT_EQ(desk.messages()[0].flags, forms::vbYesNoCancel);
        EXPECT_EQ(f.Loaded(), c.staysOpen);
        EXPECT_EQ(closes, c.staysOpen ? 0 : 1);
        EXPECT_EQ(gintGameSaved, c.written ? 0 : -1);
        EXPECT_EQ(written(), c.written);
        if (c.staysOpen) {
            EXPECT_EQ(f.Caption(), "Lumora - 春季リーグ - 春季第1戦 *");
            // A window still open is dismissed with a No answer so that the next case opens a
            // fresh one.
            desk.boxes.answer(forms::vbNo);
            tally->Unload();
        }
        files::fault::clear();
    }
}

TEST_F(TallySaveTest, ASaveThatFailsLeavesTheGameMarkedModified) {
    frmBrenmoor& f = open();
    markFile();
    files::fault::arm(files::fault::Kind::Rename, 0, 1, "game00001");
    click(f.btnSave);
    ASSERT_EQ(desk.messages().size(), 1u);
    // The failure message ends with the full path of the game file under gstrGamesFolder.
    EXPECT_EQ(desk.lastMessage().prompt,
              "スコア・データの保存に失敗しました。\r\n書き込みできません。\r\n" + gstrGamesFolder + "/game00001.lmg");
    EXPECT_FALSE(written());
    EXPECT_EQ(gintGameSaved, -1);
    EXPECT_EQ(f.Caption(), "Lumora - 春季リーグ - 春季第1戦 *");

    // Closing asks, as for any modified game.
    desk.boxes.answer(forms::vbCancel);
    click(f.btnExit);
    EXPECT_EQ(desk.lastMessage().prompt, "スコア・データを保存します。よろしいですか？");
    EXPECT_TRUE(f.Loaded());
}
