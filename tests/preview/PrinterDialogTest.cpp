/*
 * Drives PrinterDialog on a test desktop with a recording printer that offers "Office" and "Lab"
 * and records which printer or PDF file is chosen. Each test sets the earlier choice on the
 * recorder, scripts the modal dialog through show, and then checks the recorder and the global
 * gintDlgRet: 0 after OK, -1 after Escape. The PDF cases use a temporary home and an armed
 * file-open fault, so the dialog can be seen refusing paths it cannot write before it closes, and
 * the earlier choice stays.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "platform/files/FileOps.h"
#include "preview/PrinterDialog.h"
#include "support/TempHome.h"
#include "support/files/FileFaults.h"
#include "support/forms/RecordingPrinter.h"
#include "support/forms/Simulation.h"
#include "support/forms/TestDesktop.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace sim = forms::sim;

namespace {

class Printers : public testing::Test {
protected:
    // Every test starts with these two printers; the dialog adds the PDF entry after them as a
    // third item, index 2.
    Printers() { rec.printers = {"Office", "Lab"}; }
    void show(const std::function<void(PrinterDialog&)>& script) {
        PrinterDialog d;
        desk.runModal(d, [&] { script(d); });
        // A script that stops on a failed ASSERT returns without closing the dialog, so the dialog
        // is unloaded here if it is still loaded and the next test starts with none.
        if (d.Loaded()) d.Unload();
    }
    forms::doubles::TestDesktop desk;
    forms::doubles::RecordingPrinter rec;
};

TEST_F(Printers, ListsTheDesktopsPrintersThenThePdfFile) {
    rec.choosePrinter("Lab");
    show([](PrinterDialog& d) {
        ASSERT_EQ(d.lstPrinter.ListCount(), 3);
        EXPECT_EQ(d.lstPrinter.List(2), "PDF ファイル");
        // ListIndex 1 comes from the earlier choosePrinter("Lab"). The PDF name box stays disabled
        // until the PDF item is chosen.
        EXPECT_EQ(d.lstPrinter.ListIndex(), 1);
        EXPECT_FALSE(d.txtPdf.Enabled());
        sim::chooseItem(d.lstPrinter, 0);
        sim::click(d.btnOK);
    });
    EXPECT_EQ(gintDlgRet, 0);
    EXPECT_EQ(rec.chosenPrinter(), "Office");
}

TEST_F(Printers, APdfFileNeedsAName) {
    show([&](PrinterDialog& d) {
        sim::chooseItem(d.lstPrinter, 2);
        EXPECT_TRUE(d.txtPdf.Enabled());
        // A name made only of blanks counts as empty: OK shows the prompt, keeps the dialog open
        // and puts focus back in the name box, so the second OK, with a real path, succeeds.
        d.txtPdf.setText("  ");
        sim::click(d.btnOK);
        EXPECT_EQ(desk.lastMessage().prompt, "PDF ファイルの名前を入力してください。");
        EXPECT_EQ(d.ActiveControl(), &d.txtPdf);
        d.txtPdf.setText("/tmp/out.pdf");
        sim::click(d.btnOK);
    });
    // Choosing a PDF file clears the printer choice.
    EXPECT_EQ(rec.chosenPrinter(), "");
    EXPECT_EQ(rec.chosenPdf(), "/tmp/out.pdf");
}

// A PDF file that cannot be written is refused before the dialog closes,
// with its path and the reason; the choice stays as it was. A name without
// its folder would land wherever the program happens to run: refused too.
TEST_F(Printers, APdfFileThatCannotBeWrittenIsRefusedWithItsReason) {
    testsupport::TempHome home;
    testsupport::writeBytes(home.file("note.txt"), "not a folder");
    std::filesystem::create_directories(home.file("ro"));
    rec.choosePrinter("Lab");
    struct Case {
        std::string path, why;
    };
    // Each case pairs a path with the expected reason: a file used as a folder, a missing folder,
    // a read-only folder, a folder given as the file, and names without a leading "/", which get
    // their own prompt.
    const Case cases[] = {
        {home.file("note.txt/out.pdf"), files::describeFailure(ENOTDIR)},
        {home.file("missing/out.pdf"), files::describeFailure(ENOENT)},
        // read-only: an injected fault, as tests run as root
        {home.file("ro/out.pdf"), files::describeFailure(EACCES)},
        {home.file("ro"), files::describeFailure(EISDIR)},
        {"out.pdf", "フォルダから始まる名前（「/」で始まる名前）を入力してください。"},
        {"~/out.pdf", "フォルダから始まる名前（「/」で始まる名前）を入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Arms the open fault for "ro/out.pdf" before each case and clears it after, so the last
        // show below runs without it.
        files::fault::arm(files::fault::Kind::Open, 0, 1, "ro/out.pdf");
        show([&](PrinterDialog& d) {
            sim::chooseItem(d.lstPrinter, 2);
            d.txtPdf.setText(c.path);
            sim::click(d.btnOK);
            EXPECT_EQ(desk.lastMessage().prompt, "この PDF ファイルには書き込めません。\r\n" + c.path + "\r\n" + c.why);
            EXPECT_EQ(desk.lastMessage().title, "エラー");
            EXPECT_TRUE(d.Visible());
            EXPECT_EQ(d.ActiveControl(), &d.txtPdf);
            sim::click(d.btnCancel);
        });
        files::fault::clear();
        // After each refusal and cancel, the earlier choice of Lab stands.
        EXPECT_EQ(rec.chosenPrinter(), "Lab");
    }
    show([&](PrinterDialog& d) {
        sim::chooseItem(d.lstPrinter, 2);
        d.txtPdf.setText(home.file("ro/out.pdf"));
        sim::click(d.btnOK);
    });
    // With the fault cleared, the read-only folder's path is accepted, and the folder stays empty:
    // checking the path leaves no file behind.
    EXPECT_EQ(rec.chosenPdf(), home.file("ro/out.pdf"));
    EXPECT_TRUE(std::filesystem::is_empty(home.file("ro")));
}

TEST_F(Printers, CancelKeepsTheChoice) {
    rec.choosePdf("/tmp/a.pdf");
    show([](PrinterDialog& d) {
        // An earlier PDF choice opens with its item selected and its path filled in; Escape after
        // changing the selection returns -1 and keeps that choice.
        EXPECT_EQ(d.lstPrinter.ListIndex(), 2);
        EXPECT_EQ(d.txtPdf.Text(), "/tmp/a.pdf");
        sim::chooseItem(d.lstPrinter, 0);
        sim::pressKey(d, forms::vbKeyEscape);
    });
    EXPECT_EQ(gintDlgRet, -1);
    EXPECT_EQ(rec.chosenPdf(), "/tmp/a.pdf");
}

} // namespace
