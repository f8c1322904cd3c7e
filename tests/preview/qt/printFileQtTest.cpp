// Printing reports of one game into PDF files as a user does, through the
// program's own print service: the save dialog (answered in advance)
// proposes each report's own name, the printer dialog's PDF box names the
// next file, bad names and folders are refused before anything is printed,
// and the folder printed into last is where the dialog opens after a
// restart.
#include "../../reports/reportPages.h"
#include "../previewFixture.h"

#include "core/iniFile.h"
#include "core/rankOneGame.h"
#include "platform/files/FileOps.h"
#include "platform/qt/QtPrintService.h"
#include "preview/PrinterDialog.h"
#include "reports/game/modPfPreparePrint.h"
#include "support/CommandOutput.h"
#include "support/files/FileFaults.h"
#include "support/forms/Simulation.h"
#include "support/qt/QtDesktop.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

using qtui::testing::QtDesktop;
namespace sim = forms::sim;
namespace fs = std::filesystem;

namespace {

struct Installed {
    explicit Installed(forms::PrintService& s) { forms::setPrintService(&s); }
    ~Installed() { forms::setPrintService(nullptr); }
};

class PrintFileQt : public ::testing::Test {
protected:
    PrintFileQt() {
        qtui::testing::application();
        reportfixture::makeGame(4);
        for (int32_t r = 0; r <= glngScoresMax(); ++r) reportfixture::fillHoles(r, std::to_string(3 + r));
        gsCalPersonalRanking();
    }
    // The printer dialog: the PDF file, with each of `typed` in its box in
    // turn until one is taken (none: the box as it is).
    void choosePdf(std::initializer_list<std::string> typed = {}) {
        PrinterDialog d;
        d.Load();
        sim::chooseItem(d.lstPrinter, d.lstPrinter.ListCount() - 1);
        if (typed.size() == 0) sim::click(d.btnOK);
        for (const std::string& name : typed) {
            if (!d.Loaded()) break;
            d.txtPdf.setText(name);
            sim::click(d.btnOK);
        }
        ASSERT_FALSE(d.Loaded());
    }
    std::string proposed() const { return desk.doubles.fileDialogs.requests().back().proposed; }
    static std::string pdfText(const std::string& file) {
        return testsupport::squeezed(testsupport::run("pdftotext '" + file + "' -"));
    }

    previewfixture::Folders folders;
    QtDesktop desk;
    std::string docs = folders.home.file("Documents"), club = folders.home.file("club");
};

TEST_F(PrintFileQt, ReportsOfOneGameIntoPdfFiles) {
    for (const std::string& folder : {docs, club, folders.home.file("ro")}) fs::create_directories(folder);
    const std::string title = "秋季リーグ 青空コース"; // "** 秋季リーグ **  青空コース" as a name
    {
        qtui::QtPrintService service;
        Installed installed(service);
        choosePdf();

        // Each report proposes its own name; a name taken is numbered.
        ASSERT_FALSE(gfPrintPersonRanking(1, nullptr));
        EXPECT_EQ(proposed(), docs + "/総合順位表 - " + title + ".pdf");
        ASSERT_FALSE(gfPrintScore(1, nullptr));
        EXPECT_EQ(proposed(), docs + "/スコア表 - " + title + ".pdf");
        EXPECT_NE(pdfText(docs + "/総合順位表 - " + title + ".pdf").find("総合順位表（1/1）"), std::string::npos);
        EXPECT_NE(pdfText(docs + "/スコア表 - " + title + ".pdf").find("スコア表（1/1）"), std::string::npos);
        desk.doubles.fileDialogs.cancel();
        ASSERT_FALSE(gfPrintPersonRanking(1, nullptr));
        EXPECT_EQ(proposed(), docs + "/総合順位表 - " + title + " (2).pdf");
        EXPECT_TRUE(desk.boxes().messages().empty()) << desk.boxes().last().prompt;

        // The name typed in the PDF box is what the next print proposes
        // first; a name without its folder is refused there.
        choosePdf({"名簿.pdf", club + "/名簿.pdf"});
        EXPECT_EQ(desk.boxes().last().prompt, "この PDF ファイルには書き込めません。\r\n名簿.pdf\r\n"
                                              "フォルダから始まる名前（「/」で始まる名前）を入力してください。");
        ASSERT_FALSE(gfPrintScore(1, nullptr));
        EXPECT_EQ(proposed(), club + "/名簿.pdf");
        EXPECT_NE(pdfText(club + "/名簿.pdf").find("スコア表（1/1）"), std::string::npos);

        // A folder that takes no file is refused before the dialog closes,
        // by name; the next name chosen is printed into.
        files::fault::arm(files::fault::Kind::Open, 0, -1, "/ro/");
        desk.doubles.fileDialogs.answer(folders.home.file("ro/順位.pdf"));
        desk.doubles.fileDialogs.answer(club + "/順位.pdf");
        ASSERT_FALSE(gfPrintPersonRanking(1, nullptr));
        files::fault::clear();
        EXPECT_EQ(desk.boxes().last().prompt, "このフォルダには書き込めません。\r\n" + folders.home.file("ro") +
                                                  "\r\n" + files::describeFailure(EACCES));
        EXPECT_TRUE(fs::is_empty(folders.home.file("ro")));
        EXPECT_TRUE(fs::exists(club + "/順位.pdf"));

        // A print that fails is not where the next dialog opens.
        files::fault::arm(files::fault::Kind::WriteAfterBytes, 100, -1, "/full/");
        fs::create_directories(folders.home.file("full"));
        desk.doubles.fileDialogs.answer(folders.home.file("full/順位.pdf"));
        EXPECT_TRUE(gfPrintPersonRanking(1, nullptr));
        files::fault::clear();
        EXPECT_NE(desk.boxes().last().prompt.find(files::describeFailure(ENOSPC)), std::string::npos);
        desk.doubles.fileDialogs.cancel();
        ASSERT_FALSE(gfPrintScore(1, nullptr));
        EXPECT_EQ(proposed(), club + "/スコア表 - " + title + ".pdf");
    }

    // A restart: a new print service; the settings file stays.
    EXPECT_EQ(gfReadIniFile(gstrIniFile, "ComDlg_InitDir", "PdfFolder"), club);
    qtui::QtPrintService service;
    Installed installed(service);
    choosePdf();
    ASSERT_FALSE(gfPrintScore(1, nullptr));
    EXPECT_EQ(proposed(), club + "/スコア表 - " + title + ".pdf");
    EXPECT_TRUE(fs::exists(club + "/スコア表 - " + title + ".pdf"));
}

} // namespace
