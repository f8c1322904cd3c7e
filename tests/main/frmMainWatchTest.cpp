// The second-start watch and the menu bar of the main window.
#include "frmMainFixture.h"

#include "core/frmAbout.h"
#include "core/productInfo.h"
#include "platform/forms/Services.h"
#include "support/files/FileFaults.h"

namespace sim = forms::sim;

namespace {

// Another window of the desktop that holds the front until the watch brings
// a window of the program forward.
class OtherWindow : public forms::Form {
public:
    // The window is named "frmOther" so that it is distinct from every window of the program.
    OtherWindow() : Form("frmOther") {}
    int deactivations = 0;

protected:
    // Losing the front is the sign that a window of the program came forward, so the tests count
    // these.
    void Form_Deactivate() override { ++deactivations; }
};

class WatchTest : public MainWindowTest {
protected:
    void rerun(const std::string& really) {
        // This writes the file a second start leaves behind. Only "Really" decides whether the
        // watch answers.
        data.writeIni(gstrReExecFile, {{"ReExecute", {{"Really", really}, {"Command", "x"}}}});
    }
    bool rerunFileThere() const { return files::fileExists(gstrReExecFile); }
    OtherWindow other;
};

} // namespace

TEST_F(WatchTest, ASecondStartBringsTheMainWindowForwardWithinOneTick) {
    open();
    other.Show();
    // With no file in place, the tick brings nothing forward.
    sim::tickTimers(); // nothing to answer
    EXPECT_EQ(other.deactivations, 0);

    // The blanks around "Yes" are accepted. The file is deleted, and the main window takes the
    // front from the other window.
    rerun(" Yes ");
    sim::tickTimers();
    EXPECT_FALSE(rerunFileThere());
    EXPECT_EQ(other.deactivations, 1);

    // A minimised window is restored on that tick, not also raised.
    other.Show();
    f.setWindowState(forms::vbMinimized);
    rerun("Yes");
    sim::tickTimers();
    EXPECT_FALSE(rerunFileThere());
    EXPECT_EQ(f.WindowState(), forms::vbNormal);
    // The deactivation count stays at 1: the minimised window was restored, but the other window
    // kept the front.
    EXPECT_EQ(other.deactivations, 1);
    EXPECT_TRUE(desk.messages().empty());
}

TEST_F(WatchTest, AnythingButYesIsOnlyDeleted) {
    open();
    other.Show();
    f.setWindowState(forms::vbMinimized);
    // Only an exact "Yes", apart from the blanks around it, is answered; case matters. Each file
    // is still deleted on its tick.
    for (const char* really : {"yes", "YES", "", "Yes please"}) {
        SCOPED_TRACE(really);
        rerun(really);
        sim::tickTimers();
        EXPECT_FALSE(rerunFileThere());
    }
    EXPECT_EQ(f.WindowState(), forms::vbMinimized);
    EXPECT_EQ(other.deactivations, 0);
}

TEST_F(WatchTest, WhileAGameIsOpenTheTallyWindowIsTheOneBroughtForward) {
    open();
    clickRow(2);
    sim::click(f.btnOpenGame);
    // While a game is open, the main window is hidden.
    ASSERT_FALSE(f.Visible());
    other.Show();
    rerun("Yes");
    sim::tickTimers();
    EXPECT_EQ(other.deactivations, 1);
    // The tally window takes the front, and the hidden main window is not shown.
    EXPECT_FALSE(f.Visible());

    tally().setWindowState(forms::vbMinimized);
    rerun("Yes");
    sim::tickTimers();
    EXPECT_EQ(tally().WindowState(), forms::vbNormal);
    EXPECT_FALSE(f.Visible());
}

TEST_F(WatchTest, AFileThatCannotBeDeletedIsAnsweredOnce) {
    open();
    other.Show();
    // This fault makes each deletion of Lumora.rex fail, so the file stays in place across the
    // ticks.
    files::fault::arm(files::fault::Kind::Remove, 0, -1, "Lumora.rex");
    rerun("Yes");
    for (int tick = 0; tick < 3; ++tick) {
        sim::tickTimers();
        // Bringing the other window back after each tick shows that later ticks do not raise the
        // program again.
        other.Show(); // the user goes back to the other window
    }
    EXPECT_TRUE(rerunFileThere());
    EXPECT_EQ(other.deactivations, 1);

    files::fault::clear();
    // Once the fault is cleared, the left-over file is deleted on the next tick without a second
    // raise.
    sim::tickTimers();
    EXPECT_FALSE(rerunFileThere());
    EXPECT_EQ(other.deactivations, 1);

    // The next second start is answered again.
    rerun("Yes");
    sim::tickTimers();
    EXPECT_EQ(other.deactivations, 2);
}

TEST_F(WatchTest, BackupOpensTheDataRootOnlyAfterOK) {
    open();
    // Cancel is answered to the question, so the folder must not open.
    desk.boxes.answer(forms::vbCancel);
    sim::click(f.mnuTool_Backup);
    EXPECT_TRUE(desk.opener.opened.empty());
    EXPECT_EQ(
        desk.lastMessage().prompt,
        "Lumoraのデータフォルダを開きます。\r\n"
        "\"data\"フォルダを他の場所（外部ハードディスクやUSBメモリなど）にコピーして保存（退避）してください。\r\n"
        "復元はLumoraを終了させてから、\"data\"フォルダを入れ替えてください。\r\n");
    EXPECT_EQ(desk.lastMessage().flags, forms::vbOKCancel);
    EXPECT_EQ(desk.lastMessage().title, "バックアップ");

    sim::click(f.mnuTool_Backup);
    EXPECT_EQ(desk.opener.opened, std::vector<std::string>{gstrDocFolder});
    // The second click shows its question and then opens the folder, without any further message.
    EXPECT_EQ(desk.messages().size(), 2u);

    desk.opener.succeeds = false;
    sim::click(f.mnuTool_Backup);
    // A failed open reports the folder path. The main window stays shown.
    EXPECT_EQ(desk.lastMessage().prompt, gstrDocFolder + "\r\nフォルダを開けませんでした。");
    EXPECT_TRUE(f.Visible());
}

TEST_F(WatchTest, WebPagesAndTheReadMeFallBackToTheClipboard) {
    open();
    const std::string readme = forms::App::Path() + "/readme.html";
    const struct {
        forms::Menu* item;
        std::string target;
    } cases[] = {
        {&f.mnuHelp_AboutLumora, product::MakerURL},
        {&f.mnuHelp_OnlineHelp, product::OnlineHelpURL},
        {&f.mnuHelp_ReadMe, readme},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        desk.opener.opened.clear();
        // Each case first checks a successful open and then a failed one, so the opener and the
        // message boxes are reset at the start.
        desk.opener.succeeds = true;
        desk.boxes.clear();
        sim::click(*c.item);
        EXPECT_EQ(desk.opener.opened, std::vector<std::string>{c.target});
        EXPECT_TRUE(desk.messages().empty());

        desk.opener.succeeds = false;
        sim::click(*c.item);
        // When the open fails, the target goes to the clipboard and the message asks the user to
        // paste it.
        EXPECT_EQ(forms::Clipboard::GetText(), c.target);
        EXPECT_EQ(desk.lastMessage().prompt,
                  c.target +
                      "\r\nURLをｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました。ご利用のﾌﾞﾗｳｻﾞのｱﾄﾞﾚｽﾊﾞｰに貼り付け(ﾍﾟｲｽﾄ)てください。");
        EXPECT_EQ(desk.lastMessage().title, "エラー");
    }
}

TEST_F(WatchTest, AboutBoxAndExit) {
    open();
    forms::Form* owner = nullptr;
    desk.modal.add<frmAbout>([&](frmAbout& box) {
        owner = box.Owner();
        sim::click(box.btnOK);
    });
    sim::click(f.mnuHelp_About);
    EXPECT_EQ(owner, &f);
    // The About script must have run, which leaves no dialog waiting.
    EXPECT_EQ(desk.modal.pending(), 0u);

    f.Move(300, 600);
    sim::click(f.mnuFile_ExitApp);
    // Exit unloads the main window and saves its position, just as the close box does.
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(setting("Main_Top", "WindowSize"), "600");
    EXPECT_EQ(setting("Main_Left", "WindowSize"), "300");
}
