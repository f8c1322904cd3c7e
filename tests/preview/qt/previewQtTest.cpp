// The preview as a real window over real page pictures: pictures for people
// to look at (LUMORA_SCREENSHOTS=<folder>), and printing a range from it
// into one PDF file read back with pdftotext.
#include "../previewFixture.h"
#include "platform/files/FileOps.h"
#include "support/CommandOutput.h"
#include "support/TmpfsMount.h"

#include "core/teamRanking.h"
#include "platform/forms/Services.h"
#include "platform/qt/QtPrintService.h"
#include "preview/PrinterDialog.h"
#include "preview/frmPpAdjust.h"
#include "preview/frmPpPreview.h"
#include "preview/frmPpPrintSetup.h"
#include "reports/game/modPfPreparePrint.h"
#include "support/forms/Simulation.h"
#include "support/forms/TestDesktop.h"
#include "support/qt/QtDesktop.h"
#include "support/qt/Screenshot.h"

#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

using qtui::testing::QtDesktop;
namespace sim = forms::sim;

namespace {

using testsupport::run;
using testsupport::squeezed;

// Installs the print service for as long as this object lives and clears it when destroyed.
struct Installed {
    explicit Installed(forms::PrintService& s) { forms::setPrintService(&s); }
    ~Installed() { forms::setPrintService(nullptr); }
};

// The members are built in declaration order: folders, then the PDF path in home, then a service
// that prints into that file, then its installation. They are destroyed in reverse, so the service
// is uninstalled before it is destroyed.
class PreviewQt : public ::testing::Test {
protected:
    PreviewQt() { qtui::testing::application(); }
    previewfixture::Folders folders;
    std::string pdf = folders.home.file("preview.pdf");
    qtui::QtPrintService service{pdf};
    Installed installed{service};
};

TEST_F(PreviewQt, Pictures) {
    QtDesktop desk;
    reportfixture::makeGame(previewfixture::playersFor(2));
    bool shown = false;
    // The lambda runs when the report opens its preview. The report's call below returns only
    // after f.Unload().
    PreviewWindowScope preview([&](forms::Form*) {
        frmPpPreview f;
        ASSERT_TRUE(desk.show(f));
        shown = true;
        // The pictures are real bitmaps of the printable area at screen resolution.
        const QImage full(QString::fromStdString(pfBmpFileName(0, 1))),
            half(QString::fromStdString(pfBmpFileName(2, 1)));
        // At 96 dpi one pixel is 15 twips, so 11426 / 15 = 761.7, which rounds to 762.
        EXPECT_EQ(full.width(), 762);  // 11426 twips
        // At 50 %, 16358 twips becomes 8179 twips, and 8179 / 15 = 545.3, which rounds to 545.
        EXPECT_EQ(half.height(), 545); // 16358 twips at 50 %
        // At 100 % the page is taller than the window, so the scrollbar shows. At 50 % it fits and
        // the scrollbar hides (checked below).
        EXPECT_TRUE(f.VScroll1.Visible());
        qtui::saveScreenshotIfAsked(f, "frmPpPreview-100");
        sim::click(f.mnu75Per);
        qtui::saveScreenshotIfAsked(f, "frmPpPreview-075");
        // Real keys page: F9 to the next page.
        QtDesktop::key(Qt::Key_F9);
        // The page number counts from 1. A two-player entry list has two pages, so F9 goes from
        // page 1 of 2 to page 2 of 2.
        EXPECT_EQ(gintPrintPageNo, 2);
        EXPECT_EQ(f.mnuPageNo.Caption(), "(2/2)");
        sim::click(f.mnu50Per);
        EXPECT_FALSE(f.VScroll1.Visible());
        qtui::saveScreenshotIfAsked(f, "frmPpPreview-050");
        f.Unload();
    });
    EXPECT_FALSE(gfPrintEntryList(0, nullptr));
    EXPECT_TRUE(shown);
    // The page pictures are gone once the preview has closed.
    EXPECT_TRUE(folders.pictures().empty());

    // Sets the range form's last page before it loads, so the screenshot shows a range of five
    // pages.
    frmPpPrintSetup::gintPageMax = 5;
    frmPpPrintSetup range;
    ASSERT_TRUE(desk.show(range));
    qtui::saveScreenshotIfAsked(range, "frmPpPrintSetup");
    range.Unload();
    // The offsets are set before the adjustment form loads, which is when it shows them.
    gintOffsetXmm = 0;
    gintOffsetYmm = 10;
    frmPpAdjust adjust;
    ASSERT_TRUE(desk.show(adjust));
    qtui::saveScreenshotIfAsked(adjust, "frmPpAdjust");
    adjust.Unload();
    PrinterDialog printers;
    ASSERT_TRUE(desk.show(printers));
    qtui::saveScreenshotIfAsked(printers, "PrinterDialog");
    printers.Unload();
}

// Paging and zooming paint the window only where it changed, over what it
// showed: what it shows after each is what drawing it whole shows.
TEST_F(PreviewQt, AfterPagingAndZoomingTheWindowShowsItsWholeDrawing) {
    QtDesktop desk;
    reportfixture::makeGame(previewfixture::playersFor(3));
    bool shown = false;
    PreviewWindowScope preview([&](forms::Form*) {
        frmPpPreview f;
        ASSERT_TRUE(desk.show(f));
        shown = true;
        QWidget* window = QtDesktop::window(f);
        // With three players the report has three pages. F9 twice reaches page 3, and the two F8
        // presses lead back to page 1, as checked after the loop.
        const std::vector<std::pair<const char*, std::function<void()>>> steps = {
            {"next page", [] { QtDesktop::key(Qt::Key_F9); }},
            {"last page", [] { QtDesktop::key(Qt::Key_F9); }},
            {"75 %", [&] { sim::click(f.mnu75Per); }},
            {"previous page at 75 %", [] { QtDesktop::key(Qt::Key_F8); }},
            {"50 %", [&] { sim::click(f.mnu50Per); }},
            {"100 %", [&] { sim::click(f.mnu100Per); }},
            {"previous page at 100 %", [] { QtDesktop::key(Qt::Key_F8); }},
        };
        for (const auto& [what, step] : steps) {
            step();
            // Lets the partial repaints caused by the step reach the screen before the grab.
            QCoreApplication::processEvents();
            // grabWindow reads the pixels actually on screen, built up by partial repaints. grab()
            // renders the widget whole. Both are converted to one format before comparing, since
            // the two images can differ only in pixel format.
            const QImage onScreen = window->screen()->grabWindow(window->winId()).toImage();
            const QImage whole = window->grab().toImage();
            ASSERT_FALSE(onScreen.isNull()) << what;
            EXPECT_EQ(onScreen.convertToFormat(QImage::Format_RGB32), whole.convertToFormat(QImage::Format_RGB32))
                << what;
        }
        EXPECT_EQ(gintPrintPageNo, 1);
        f.Unload();
    });
    EXPECT_FALSE(gfPrintEntryList(0, nullptr));
    EXPECT_TRUE(shown);
}

// With no saved geometry on a screen smaller than the design size, the
// window opens as large as the screen, so its bars and edges stay on it.
TEST_F(PreviewQt, WithNothingSavedTheWindowFitsASmallScreen) {
    QtDesktop desk;
    reportfixture::makeGame(previewfixture::playersFor(1));
    // The screen size is read before the preview exists, for comparison with the fitted window.
    const double screenWidth = forms::Screen::Width(), screenHeight = forms::Screen::Height();
    bool shown = false;
    PreviewWindowScope preview([&](forms::Form*) {
        frmPpPreview f;
        // Without a design wider than the screen, the fitting below would go untested.
        ASSERT_GT(f.Width(), screenWidth) << "the test screen is narrower than the design";
        // Loading is what fits the window to the screen, so the geometry is checked before
        // showing.
        f.Load();
        EXPECT_EQ(f.Width(), screenWidth);
        EXPECT_LE(f.Height(), screenHeight);
        EXPECT_GE(f.Left(), 0);
        EXPECT_GE(f.Top(), 0);
        EXPECT_LE(f.Left() + f.Width(), screenWidth);
        EXPECT_LE(f.Top() + f.Height(), screenHeight);
        ASSERT_TRUE(desk.show(f));
        shown = true;
        qtui::saveScreenshotIfAsked(f, "frmPpPreview-small-screen");
        f.Unload();
    });
    EXPECT_FALSE(gfPrintEntryList(0, nullptr));
    EXPECT_TRUE(shown);
}

// The adjustment's captions read whole in their labels, units and signs
// included.
TEST_F(PreviewQt, TheAdjustmentsCaptionsFitTheirLabels) {
    QtDesktop desk;
    frmPpAdjust adjust;
    ASSERT_TRUE(desk.show(adjust));
    // Label1 has the four captions checked here. Each caption's text width in its label's font
    // must not exceed the label's width.
    for (int i = 0; i < 4; ++i) {
        const forms::Label& label = adjust.Label1[i];
        EXPECT_LE(forms::TextWidth(label.font(), label.Caption()), label.Width()) << label.Caption();
    }
    adjust.Unload();
}

// A preview opened after its work folder was removed shows its page.
TEST_F(PreviewQt, AfterItsWorkFolderWasRemovedThePreviewShowsItsPage) {
    QtDesktop desk;
    reportfixture::makeGame(previewfixture::playersFor(1));
    // The work folder is removed after the game is made and before the preview opens. The preview
    // has to make the folder again before it can write its page picture.
    std::filesystem::remove_all(gstrTempFolder);
    bool shown = false;
    setPreviewWindow([&](forms::Form*) {
        frmPpPreview f;
        ASSERT_TRUE(desk.show(f));
        shown = true;
        const QImage page(QString::fromStdString(pfBmpFileName(0, 1)));
        EXPECT_EQ(page.width(), 762);
        // The image control shows the picture file that was made again, at full width (762 px).
        EXPECT_EQ(f.imgForm.Picture(), pfBmpFileName(0, 1));
        qtui::saveScreenshotIfAsked(f, "frmPpPreview-work-folder-made-again");
        f.Unload();
    });
    EXPECT_FALSE(gfPrintEntryList(0, nullptr));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(desk.boxes().messages().empty()) << desk.boxes().last().prompt;
}

// Ctrl+A selects the whole path, so the path typed next replaces it.
TEST_F(PreviewQt, CtrlAThenTypingReplacesThePdfPath) {
    QtDesktop desk;
    PrinterDialog printers;
    ASSERT_TRUE(desk.show(printers));
    // The fixture's service was given a PDF path, so the last entry, the PDF file, is chosen and
    // its box holds that path.
    ASSERT_EQ(printers.lstPrinter.ListIndex(), printers.lstPrinter.ListCount() - 1); // the PDF file
    ASSERT_EQ(printers.txtPdf.Text(), pdf);
    QtDesktop::click(printers.txtPdf);
    QtDesktop::key(Qt::Key_A, Qt::ControlModifier);
    QtDesktop::type("/tmp/other.pdf");
    EXPECT_EQ(printers.txtPdf.Text(), "/tmp/other.pdf");
    printers.Unload();
}

// Index 1 of the start-page list is page 2 and there are two copies. The result is 2 pages × 2
// copies = 4 pages, in the order 2, 3, 2, 3.
TEST_F(PreviewQt, PagesTwoToThreeTwiceGoIntoOneFile) {
    forms::doubles::TestDesktop desk;
    reportfixture::makeGame(previewfixture::playersFor(3));
    desk.modal.add<frmPpPreview>([&](frmPpPreview& f) {
        desk.modal.add<frmPpPrintSetup>([](frmPpPrintSetup& d) {
            sim::chooseItem(d.cobStartPage, 1);
            sim::typeText(d.txtCopy, "2");
            // F8 closes the range form in place of btnOK, and the print goes ahead.
            sim::pressKey(d, forms::vbKeyF8);
        });
        sim::click(f.mnuPrint_Print);
        sim::click(f.mnuEnd);
    });
    EXPECT_FALSE(gfPrintEntryList(0, nullptr));
    EXPECT_NE(run("pdfinfo '" + pdf + "'").find("Pages:           4"), std::string::npos);
    const char* titles[] = {"参加一覧（2/3）", "参加一覧（3/3）", "参加一覧（2/3）", "参加一覧（3/3）"};
    for (int n = 1; n <= 4; ++n) {
        const std::string page =
            squeezed(run("pdftotext -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + pdf + "' -"));
        EXPECT_NE(page.find(titles[n - 1]), std::string::npos) << n << "\n" << page;
    }
}

// The entries of a folder, sorted.
std::vector<std::string> entries(const std::filesystem::path& folder) {
    // directory_iterator gives no fixed order, so the names are sorted before comparing.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Two reports printed into PDF files in one run make two whole files: the
// printer dialog chooses a PDF file, and each print then asks for its file
// through the save dialog, proposing first the name typed in the printer
// dialog, then the report's own name in the folder printed into. Choosing
// an existing file asks before replacing it; a cancel prints nothing.
TEST_F(PreviewQt, TwoReportsPrintedIntoPdfFilesMakeTwoFiles) {
    forms::doubles::TestDesktop desk;
    reportfixture::makeGame(previewfixture::playersFor(2));
    // Computes the team standings that gfPrintTeamList prints.
    gsCalTeamList();
    const std::string out = folders.home.file("out");
    std::filesystem::create_directories(out);
    // chooseThePdfFile is captured by value because the handler runs later, inside the print call,
    // after this lambda has returned.
    const auto printFromThePreview = [&](bool chooseThePdfFile) {
        desk.modal.add<frmPpPreview>([&, chooseThePdfFile](frmPpPreview& f) {
            if (chooseThePdfFile) {
                desk.modal.add<PrinterDialog>([&](PrinterDialog& d) {
                    sim::chooseItem(d.lstPrinter, d.lstPrinter.ListCount() - 1);
                    d.txtPdf.setText(out + "/Lumora.pdf");
                    sim::click(d.btnOK);
                });
                sim::click(f.mnuPrint_Setup);
            }
            desk.modal.add<frmPpPrintSetup>([](frmPpPrintSetup& d) { sim::click(d.btnOK); });
            sim::click(f.mnuPrint_Print);
            sim::click(f.mnuEnd);
        });
    };
    printFromThePreview(true);
    EXPECT_FALSE(gfPrintEntryList(0, nullptr));
    printFromThePreview(false);
    EXPECT_FALSE(gfPrintTeamList(0, nullptr));
    EXPECT_TRUE(desk.messages().empty()) << desk.lastMessage().prompt;

    // asked is a reference, so the later size check sees requests added by the third print.
    const auto& asked = desk.fileDialogs.requests();
    const std::string first = out + "/Lumora.pdf", second = out + "/チーム一覧表 - 秋季リーグ 青空コース.pdf";
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].proposed, first);
    EXPECT_EQ(asked[1].proposed, second);
    EXPECT_EQ(entries(out), (std::vector<std::string>{std::filesystem::path(first).filename().string(),
                                                      std::filesystem::path(second).filename().string()}));
    EXPECT_NE(run("pdfinfo '" + first + "'").find("Pages:           2"), std::string::npos);
    EXPECT_NE(squeezed(run("pdftotext '" + first + "' -")).find("参加一覧（2/2）"), std::string::npos);
    EXPECT_NE(squeezed(run("pdftotext '" + second + "' -")).find("チーム一覧表"), std::string::npos);

    // Queued answers for the third print: the dialog picks the existing first file, the replace
    // question gets No, and the next dialog is canceled. The first file keeps its bytes, the print
    // still returns false, and the two dialog requests bring the total to 4.
    const std::string firstBytes = testsupport::readBytes(first);
    desk.fileDialogs.answer(first);
    desk.boxes.answer(forms::vbNo);
    desk.fileDialogs.cancel();
    printFromThePreview(false);
    EXPECT_FALSE(gfPrintTeamList(0, nullptr));
    ASSERT_EQ(desk.messages().size(), 1u);
    EXPECT_EQ(desk.lastMessage().prompt, first + "\r\nこのファイルは既にあります。置き換えますか？");
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_EQ(testsupport::readBytes(first), firstBytes);
    EXPECT_EQ(entries(out).size(), 2u);
}

// A PDF file that cannot be written: the print says which file and the
// system's reason after its usual beginning, once, and leaves no file.
TEST(PreviewPdfTargets, AnUnwritableFileIsNamedWithTheReasonAndNothingIsLeft) {
    namespace fs = std::filesystem;
    qtui::testing::application();
    previewfixture::Folders folders;
    const fs::path home = folders.home.path();
    // A regular file makes any path below it fail with ENOTDIR.
    testsupport::writeBytes((home / "note.txt").string(), "not a folder");
    for (const char* folder : {"folder.pdf", "ro", "full"}) fs::create_directories(home / folder);
    // A read-only tmpfs over ro gives EROFS. An 8 KiB tmpfs over full runs out of space while the
    // PDF is written, giving ENOSPC.
    const testsupport::TmpfsMount readOnly((home / "ro").string(), MS_RDONLY, "");
    const testsupport::TmpfsMount full((home / "full").string(), 0, "size=8k");
    reportfixture::makeGame(previewfixture::playersFor(1));
    // Failures found when the file is opened get the drawing prefix. The full disk shows only at
    // the end of the print, so it gets the ending prefix.
    const std::string drawing = "プリンタ印刷に失敗しました。\r\nErrorCode=482\r\n";
    const std::string ending = "mnuPrint_Print_Click(): プリンタ エラーです。\r\n";
    struct Case {
        const char* what;
        std::string pdf;
        // A reference is enough because drawing and ending outlive the cases.
        const std::string& message;
        // Under /proc the error may differ between systems, so only a reason of some kind is
        // required.
        int reason; // the system's error; 0: any
        const testsupport::TmpfsMount* mount;
    };
    const Case cases[] = {
        {"below a file", (home / "note.txt/report.pdf").string(), drawing, ENOTDIR, nullptr},
        {"in a missing folder", (home / "missing/report.pdf").string(), drawing, ENOENT, nullptr},
        {"a folder", (home / "folder.pdf").string(), drawing, EISDIR, nullptr},
        {"under /proc", "/proc/lumora-report.pdf", drawing, 0, nullptr},
        {"in a read-only folder", (home / "ro/report.pdf").string(), drawing, EROFS, &readOnly},
        {"on a full disk", (home / "full/report.pdf").string(), ending, ENOSPC, &full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A mount that failed, for example for lack of privilege, skips only its own case.
        if (c.mount && !c.mount->ok()) {
            std::cout << "[ SKIPPED  ] " << c.what << ": no tmpfs (" << c.mount->why() << ")\n";
            continue;
        }
        // The test's folders hold nothing new afterwards (/proc changes by itself).
        const fs::path folder = fs::path(c.pdf).parent_path();
        // Only an existing folder under home is compared. The missing folder and /proc are left
        // out.
        const bool ours = c.pdf.starts_with(home.string()) && fs::is_directory(folder);
        const auto before = ours ? entries(folder) : std::vector<std::string>{};
        // Each case gets its own service aimed at its path, uninstalled at the end of the
        // iteration.
        qtui::QtPrintService service{c.pdf};
        Installed installed{service};
        forms::doubles::TestDesktop desk;
        desk.modal.add<frmPpPreview>([&](frmPpPreview& f) {
            desk.modal.add<frmPpPrintSetup>([](frmPpPrintSetup& d) { sim::click(d.btnOK); });
            sim::click(f.mnuPrint_Print);
            sim::click(f.mnuEnd);
        });
        EXPECT_FALSE(gfPrintEntryList(0, nullptr));
        ASSERT_EQ(desk.messages().size(), 1u) << desk.lastMessage().prompt;
        const std::string& prompt = desk.lastMessage().prompt;
        // The expected message is the prefix, then the path and CRLF, then the system's reason.
        // For EISDIR it is drawing + home/folder.pdf + "\r\n" + describeFailure(EISDIR).
        const std::string named = c.message + c.pdf + "\r\n";
        EXPECT_TRUE(prompt.starts_with(named)) << prompt;
        if (c.reason) {
            EXPECT_EQ(prompt, named + files::describeFailure(c.reason));
        } else {
            EXPECT_GT(prompt.size(), named.size()) << "a reason follows";
        }
        if (ours) {
            EXPECT_EQ(entries(folder), before);
        }
        // A failed print leaves no regular file at the path.
        EXPECT_FALSE(fs::is_regular_file(c.pdf));
    }
}

} // namespace
