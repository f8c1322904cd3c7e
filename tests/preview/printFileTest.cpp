#include <gtest/gtest.h>

#include "core/globals.h"
#include "platform/files/FileOps.h"
#include "platform/forms/Form.h"
#include "preview/printFile.h"
#include "support/TempHome.h"
#include "support/files/FileFaults.h"
#include "support/forms/RecordingPrinter.h"
#include "support/forms/TestDesktop.h"

#include <cerrno>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The name the save dialog proposes for a report: its own name (the
// window's caption), whose it is when it is one person's, and its first
// title line, as a file name. Cut to length, the title gives way before the
// person's name, and a part of which nothing fits goes with its " - ".
TEST(PrintFile, TheProposedNameSaysWhichReportItIsAndWhose) {
    testsupport::TempHome home;
    forms::doubles::TestDesktop desk;
    forms::doubles::RecordingPrinter rec;
    rec.choosePdf(home.file("Documents/chosen.pdf"));
    const std::string docs = home.file("Documents/"), personal = "個別ゲーム一覧表",
                      named = personal + " - "; // 27 bytes
    const auto times = [](int n, const std::string& s) {
        std::string all;
        while (n-- > 0) all += s;
        return all;
    };
    struct Case {
        std::string report, title, name, whose = "";
    };
    const Case cases[] = {
        {"総合順位表", "2026年 札幌市民リーグ", "総合順位表 - 2026年 札幌市民リーグ.pdf"},
        // Decoration marks go, and with them doubled and edge blanks.
        {"スコア表", "** 秋季リーグ **  青空コース", "スコア表 - 秋季リーグ 青空コース.pdf"},
        {"参加一覧", "　全角の　　空白　", "参加一覧 - 全角の　空白.pdf"},
        // What no file name may hold on any desktop, and line breaks.
        {"参加一覧", "札幌/中央\\東:西?\"南\"<北>|\r\n2戦", "参加一覧 - 札幌_中央_東_西__南__北__ 2戦.pdf"},
        {"通算順位表［ｺｰｽ平均］", "", "通算順位表［ｺｰｽ平均］.pdf"},
        {"", "..隠し", "隠し.pdf"},
        {"", " ** ", "Lumora.pdf"},
        // At most 200 bytes before the number and ".pdf".
        {"個別スコア表", std::string(300, 'x'), "個別スコア表 - " + std::string(200 - 21, 'x') + ".pdf"},
        // One person's report, the name cleaned as the title is.
        {personal, "2026年 札幌市民リーグ", named + "長谷川原 左衛門之助太郎兵衛 - 2026年 札幌市民リーグ.pdf",
         "長谷川原 左衛門之助太郎兵衛"},
        {personal, "** 秋季 **", named + "山田_太郎 _ﾔﾏﾀﾞ_ - 秋季.pdf", "　山田/太郎 \t <ﾔﾏﾀﾞ>  "},
        {personal, "秋季", named + "秋季.pdf", " ** "},
        {personal, std::string(300, 'x'), named + "山田太郎 - " + std::string(200 - 27 - 12 - 3, 'x') + ".pdf",
         "山田太郎"},
        // The name leaves room for " -" only: no title, no dangling dash.
        {personal, "秋季", named + std::string(171, 'y') + ".pdf", std::string(171, 'y')},
        // The name alone is too long: it is cut, the report's name stays,
        // and no character is cut in two.
        {personal, "秋季", named + std::string(173, 'z') + ".pdf", std::string(300, 'z')},
        {personal, "秋季", named + times(57, "長") + ".pdf", times(100, "長")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::Form report("report");
        report.setCaption(c.report);
        report.setPrintedFor(c.whose);
        gstrPrintTitle1 = c.title;
        desk.fileDialogs.cancel();
        EXPECT_FALSE(askPrintFile(report));
        EXPECT_EQ(desk.fileDialogs.requests().back().proposed, docs + c.name);
    }
    EXPECT_EQ(rec.documents, 0);
}

// The save dialog refuses a name no PDF can be written into before it
// closes, naming what is in the way and why, and stays open.
TEST(PrintFile, TheSaveDialogRefusesWhatCannotBeWritten) {
    testsupport::TempHome home;
    forms::doubles::TestDesktop desk;
    forms::doubles::RecordingPrinter rec;
    rec.choosePdf(home.file("Documents/chosen.pdf"));
    const std::string noWrites = home.file("ro"), readOnly = home.file("old.pdf"), folder = home.file("folder.pdf");
    fs::create_directories(noWrites);
    fs::create_directories(folder);
    testsupport::writeBytes(readOnly, "%PDF-1.4");
    // No write bit at all marks a file read-only, for root too.
    fs::permissions(readOnly, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    struct Case {
        std::string answer, prompt;
    };
    const Case cases[] = {
        // Tests run as root: the folder takes no new file through a fault.
        {noWrites + "/順位.pdf",
         "このフォルダには書き込めません。\r\n" + noWrites + "\r\n" + files::describeFailure(EACCES)},
        {readOnly, "この PDF ファイルには書き込めません。\r\n" + readOnly + "\r\n" + files::describeFailure(EACCES)},
        {folder, "この PDF ファイルには書き込めません。\r\n" + folder + "\r\n" + files::describeFailure(EISDIR)},
    };
    files::fault::arm(files::fault::Kind::Open, 0, -1, "/ro/");
    forms::Form report("report");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        desk.boxes.clear();
        desk.fileDialogs.answer(c.answer);
        // Refused, the dialog waits for another name; the person cancels.
        EXPECT_FALSE(askPrintFile(report));
        EXPECT_EQ(desk.messages().size(), 1u);
        EXPECT_EQ(desk.lastMessage().prompt, c.prompt);
        EXPECT_EQ(desk.lastMessage().title, "エラー");
    }
    files::fault::clear();
    EXPECT_TRUE(fs::is_empty(noWrites));
    EXPECT_EQ(testsupport::readBytes(readOnly), "%PDF-1.4");
    EXPECT_EQ(rec.documents, 0);
}

} // namespace
