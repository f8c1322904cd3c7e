/*
 * Exercises frmPpPreview end to end. preview builds a game through the report fixture and calls
 * gfPrintEntryList; the preview window it opens is caught by the desktop's modal queue and run by
 * the test's script. Each page is drawn into three bitmaps in the temp folder, at 50, 75 and 100
 * %, named by scale and page, counted by the recorder's pictures, and deleted at closing. Globals
 * link the parts: gintPrintPageNo is the shown page, glngOffsetX and glngOffsetY the page offset
 * in twips, gintPrinting whether a print runs, and ini entries keep the window geometry and the
 * PDF folder. Handlers for PrinterDialog, frmPpPrintSetup and frmPpAdjust are queued with
 * desk.modal.add before the menu click that opens them.
 */
#include <gtest/gtest.h>

#include "platform/files/FileOps.h"
#include "previewFixture.h"

#include "core/globals.h"
#include "core/iniFile.h"
#include "platform/text/RuntimeError.h"
#include "preview/PrinterDialog.h"
#include "preview/frmPpAdjust.h"
#include "preview/frmPpPreview.h"
#include "preview/frmPpPrintSetup.h"
#include "preview/modPpFormBmp.h"
#include "preview/modPpPreview.h"
#include "reports/game/modPfPreparePrint.h"
#include "support/TempHome.h"
#include "support/forms/RecordingPrinter.h"
#include "support/forms/Simulation.h"
#include "support/forms/TestDesktop.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace sim = forms::sim;
namespace fs = std::filesystem;

namespace {

// The recording printer's printable area: A4 less 240 twips all round.
constexpr double AreaWidth = 11906 - 480;

class Preview : public testing::Test {
protected:
    // Opens the preview of an entry list of `pages` pages and runs `script` in it.
    void preview(int pages, const std::function<void(frmPpPreview&)>& script) {
        // The fixture makes a game whose entry list fills the given number of pages.
        reportfixture::makeGame(previewfixture::playersFor(pages));
        bool ran = false;
        // Runs when the preview opens modally; if the script left it loaded, mnuEnd closes it so
        // gfPrintEntryList can return.
        desk.modal.add<frmPpPreview>([&](frmPpPreview& f) {
            ran = true;
            script(f);
            if (f.Loaded()) sim::click(f.mnuEnd);
        });
        // ran can only be true if gfPrintEntryList actually opened the preview.
        EXPECT_FALSE(gfPrintEntryList(0, nullptr));
        EXPECT_TRUE(ran);
    }
    static std::vector<std::string> pageFiles(int page) {
        const std::string n = std::to_string(page);
        // The three picture names of one page, at 50, 75 and 100 %, as compared with
        // folders.pictures().
        return {"tmpPreview050-" + n + ".bmp", "tmpPreview075-" + n + ".bmp", "tmpPreview100-" + n + ".bmp"};
    }
    static bool endsWith(const std::string& s, const std::string& tail) { return s.ends_with(tail); }

    previewfixture::Folders folders;
    forms::doubles::TestDesktop desk;
    forms::doubles::RecordingPrinter rec;
};

TEST_F(Preview, PagesAreDrawnOnceIntoThreePicturesAndDeletedAtClosing) {
    // Leftovers of an earlier run go at opening; other files stay.
    testsupport::writeBytes(gstrTempFolder + "/tmpPreview100-9.bmp", "old");
    testsupport::writeBytes(gstrTempFolder + "/keep.txt", "mine");
    preview(3, [&](frmPpPreview& f) {
        EXPECT_EQ(folders.pictures(), pageFiles(1));
        // Opening draws page 1 at all three scales, 3 pictures. Going to page 2 adds 3 more. Going
        // back to page 1 and switching to 75 % draws nothing new, because those files already
        // exist.
        EXPECT_EQ(rec.pictures, 3);
        EXPECT_EQ(f.mnuPageNo.Caption(), "(1/3)");
        EXPECT_TRUE(endsWith(f.imgForm.Picture(), "/tmpPreview100-1.bmp"));

        sim::click(f.mnuNPage);
        EXPECT_EQ(gintPrintPageNo, 2);
        EXPECT_EQ(f.mnuPageNo.Caption(), "(2/3)");
        EXPECT_EQ(rec.pictures, 6);
        EXPECT_TRUE(endsWith(f.imgForm.Picture(), "/tmpPreview100-2.bmp"));

        sim::click(f.mnuBPage); // page 1 again: its pictures are still there
        sim::click(f.mnu75Per);
        EXPECT_EQ(rec.pictures, 6);
        EXPECT_EQ(gintPrintPageNo, 1);
        EXPECT_TRUE(endsWith(f.imgForm.Picture(), "/tmpPreview075-1.bmp"));
    });
    EXPECT_TRUE(folders.pictures().empty());
    EXPECT_TRUE(fs::exists(gstrTempFolder + "/keep.txt"));
    // The report window is never left loaded.
    EXPECT_TRUE(forms::Form::loadedForms().empty());
}

TEST_F(Preview, ClosingSavesTheNormalGeometry) {
    preview(1, [](frmPpPreview& f) {
        // Move sets left, top, width and height. Maximising, resizing and moving afterwards must
        // not overwrite these normal bounds; the state is saved as 2, vbMaximized.
        f.Move(300, 450, 9000, 6000);
        // Maximised by the user: the window grows, its normal bounds stay.
        f.dispatchWindowState(forms::vbMaximized);
        f.dispatchResize(28000, 15000);
        f.dispatchMoved(0, 0);
    });
    EXPECT_EQ(folders.setting("Preview_WindowState"), "2");
    EXPECT_EQ(folders.setting("Preview_Width"), "9000");
    EXPECT_EQ(folders.setting("Preview_Height"), "6000");
    EXPECT_EQ(folders.setting("Preview_Top"), "450");
    EXPECT_EQ(folders.setting("Preview_Left"), "300");
}

TEST_F(Preview, SavedGeometryAppliesOnlyWithAWidthAndIsCappedToTheScreen) {
    const double screenW = forms::Screen::Width(), screenH = forms::Screen::Height();
    // An expected size of -1 means the design size. The 999999 row is held to the screen size. A
    // width of 15 also falls back to the design width, while its height of 8000 still applies.
    struct Case {
        const char *width, *height, *state;
        double expectWidth, expectHeight;
        int16_t expectState;
    } cases[] = {
        {"", "5000", "2", -1, -1, forms::vbNormal},         // no width: nothing applies
        {"0", "5000", "2", -1, -1, forms::vbNormal},        // a width of 0 neither
        {"8000", "5000", "1", 8000, 5000, forms::vbNormal}, // minimised opens normal
        {"8000", "0", "2", 8000, -1, forms::vbMaximized},   {"999999", "999999", "", screenW, screenH, forms::vbNormal},
        {"-3000", "-3000", "", -1, -1, forms::vbNormal}, // no inner area: the design size
        {"15", "8000", "", -1, 8000, forms::vbNormal},
    };
    double designWidth = 0, designHeight = 0;
    {
        // A fresh form gives the design size the cases compare against; it is destroyed at the end
        // of the block, before the loop.
        frmPpPreview design;
        designWidth = design.Width();
        designHeight = design.Height();
    }
    for (const Case& c : cases) {
        gfWriteIniFile(gstrIniFile, "WindowSize", "Preview_Width", c.width);
        gfWriteIniFile(gstrIniFile, "WindowSize", "Preview_Height", c.height);
        gfWriteIniFile(gstrIniFile, "WindowSize", "Preview_WindowState", c.state);
        preview(1, [&](frmPpPreview& f) {
            EXPECT_EQ(f.Width(), c.expectWidth < 0 ? designWidth : c.expectWidth) << c.width;
            EXPECT_EQ(f.Height(), c.expectHeight < 0 ? designHeight : c.expectHeight) << c.width;
            EXPECT_EQ(f.WindowState(), c.expectState) << c.width;
            // Whatever the saved size, the window stays within the screen across its width.
            EXPECT_GE(f.Left(), 0);
            EXPECT_LE(f.Left() + f.Width(), screenW);
        });
    }
}

TEST_F(Preview, AOnePageReportHasNoPagingAndIgnoresF8AndF9) {
    for (int16_t closeKey : {forms::vbKeyEscape, forms::vbKeyF12}) {
        preview(1, [&](frmPpPreview& f) {
            // With one page, the paging menus and their separators are hidden, and the adjustment
            // and printer-setup menus are hidden and disabled. F8 and F9 then do nothing and show
            // no message.
            for (forms::Menu* m : {&f.mnuSpace1, &f.mnuBPage, &f.mnuNPage, &f.mnuSpace2, &f.mnuPageNo})
                EXPECT_FALSE(m->Visible()) << m->Name();
            EXPECT_FALSE(f.mnuPrintAdjust.Visible() || f.mnuPrintAdjust.Enabled());
            EXPECT_FALSE(f.mnuPrinterSetup.Visible() || f.mnuPrinterSetup.Enabled());
            sim::pressKey(f, forms::vbKeyF8);
            sim::pressKey(f, forms::vbKeyF9);
            EXPECT_TRUE(desk.messages().empty());
            EXPECT_TRUE(f.Loaded());
            sim::pressKey(f, closeKey);
            EXPECT_FALSE(f.Loaded());
        });
    }
}

TEST_F(Preview, PagingStopsAtBothEndsWithAMessage) {
    preview(3, [&](frmPpPreview& f) {
        EXPECT_TRUE(f.mnuBPage.Visible() && f.mnuPageNo.Visible());
        // F8 and mnuBPage page back, F9 and mnuNPage page forward. On page 1, going back shows a
        // message and stays put; two F9s reach page 3 silently, and one more step forward gives
        // the second message.
        sim::pressKey(f, forms::vbKeyF8);
        EXPECT_EQ(desk.lastMessage().prompt, "前ページはありません。");
        EXPECT_EQ(desk.lastMessage().title, "ﾌﾟﾚﾋﾞｭｰ");
        EXPECT_EQ(gintPrintPageNo, 1);
        sim::pressKey(f, forms::vbKeyF9);
        sim::pressKey(f, forms::vbKeyF9);
        EXPECT_EQ(desk.messages().size(), 1u);
        sim::click(f.mnuNPage);
        EXPECT_EQ(desk.lastMessage().prompt, "次ページはありません。");
        EXPECT_EQ(gintPrintPageNo, 3);
        EXPECT_EQ(f.mnuPageNo.Caption(), "(3/3)");
    });
}

TEST_F(Preview, ThePageIsCentredAcrossThePrintableWidthAndMovedTenMillimetresDown) {
    preview(2, [&](frmPpPreview& f) {
        // X is half the printable width the page leaves spare, so it depends on the printer's
        // area; in the printer-change test below it becomes 0.
        EXPECT_EQ(glngOffsetY, 567);
        EXPECT_EQ(glngOffsetX, 58); // (11426 - 11310) / 2
        EXPECT_EQ(f.imgForm.Left(), 58);
        EXPECT_EQ(f.imgForm.Top(), 567);
        EXPECT_EQ(f.picPrintArea.Left(), 240);
        EXPECT_EQ(f.picPrintArea.Width(), AreaWidth);
        // Red strokes run outward from the corners, halfway to the edge.
        EXPECT_EQ(f.linMark[1].X2(), 120);
        EXPECT_EQ(f.linMark[1].Y2(), 240);
        EXPECT_EQ(f.linMark[1].BorderColor(), forms::RGB(255, 0, 0));
        sim::click(f.mnu50Per);
        sim::click(f.mnuNPage); // the offsets hold on every page
        // At 50 % every position halves: 58 becomes 29, 567 becomes 283.5, and the paper width
        // becomes 11906 / 2.
        EXPECT_EQ(f.imgForm.Left(), 29);
        EXPECT_EQ(f.imgForm.Top(), 283.5);
        EXPECT_EQ(f.picPaper.Width(), 11906 / 2.0);
    });
}

TEST_F(Preview, ScrollBarsShowOnlyWhenThePaperDoesNotFit) {
    preview(1, [&](frmPpPreview& f) {
        // The design window at 50 %: the paper fits, centred, without bars.
        sim::click(f.mnu50Per);
        EXPECT_FALSE(f.VScroll1.Visible());
        EXPECT_FALSE(f.HScroll1.Visible());
        EXPECT_FALSE(f.picCorner.Visible());
        // At 50 % the half-width paper is centred in the design window's width of 12390, and with
        // nothing to scroll its top is 0.
        EXPECT_EQ(f.picPaper.Left(), (12390 - 11906 / 2.0) / 2);
        EXPECT_EQ(f.picPaper.Top(), 0);

        // At 100 % in a small window both bars and the corner show.
        sim::click(f.mnu100Per);
        f.dispatchResize(6000, 4000);
        ASSERT_TRUE(f.VScroll1.Visible() && f.HScroll1.Visible());
        EXPECT_TRUE(f.picCorner.Visible());
        // The corner sits 255 twips in from the bottom-right corner. Each bar's Max is the paper
        // size less the window size less 255, for example 16838 - 3745 for the height.
        EXPECT_EQ(f.picCorner.Left(), 6000 - 255);
        EXPECT_EQ(f.picCorner.Top(), 4000 - 255);
        EXPECT_EQ(f.picPaper.Left(), 0);
        EXPECT_EQ(f.VScroll1.Max(), 16838 - (4000 - 255));
        EXPECT_EQ(f.HScroll1.Max(), 11906 - (6000 - 255));
        EXPECT_EQ(f.VScroll1.LargeChange(), 1333);
        sim::scroll(f.VScroll1, 700);
        sim::scroll(f.HScroll1, 300);
        // A scroll value moves the paper by the same amount in the opposite direction, in twips.
        EXPECT_EQ(f.picPaper.Top(), -700);
        EXPECT_EQ(f.picPaper.Left(), -300);

        // Grown again, the paper fits in width: centred, the bar goes.
        f.dispatchResize(13000, 4000);
        EXPECT_FALSE(f.HScroll1.Visible());
        EXPECT_FALSE(f.picCorner.Visible());
        // Once the width fits, the paper is centred in the width left beside the vertical bar, and
        // the vertical scroll of 700 is kept.
        EXPECT_EQ(f.picPaper.Left(), (13000 - 255 - 11906) / 2.0);
        EXPECT_EQ(f.picPaper.Top(), -700);
        // A window with no client area changes nothing.
        f.dispatchResize(0, 0);
        EXPECT_TRUE(f.VScroll1.Visible());
    });
}

TEST_F(Preview, AnotherPrinterRedrawsTheShownPageForItsArea) {
    rec.printers = {"Office", "recording"};
    preview(3, [&](frmPpPreview& f) {
        sim::click(f.mnuNPage);
        ASSERT_EQ(rec.pictures, 6);
        // The same printer changes nothing.
        desk.modal.add<PrinterDialog>([](PrinterDialog& d) {
            EXPECT_EQ(d.lstPrinter.ListIndex(), 1);
            sim::click(d.btnOK);
        });
        sim::click(f.mnuPrint_Setup);
        EXPECT_EQ(rec.pictures, 6);
        EXPECT_EQ(folders.pictures().size(), 6u);

        desk.modal.add<PrinterDialog>([&](PrinterDialog& d) {
            sim::chooseItem(d.lstPrinter, 0);
            // The printable width changes inside the dialog, before OK, so the preview uses the
            // new area after the choice. It deletes all the pictures, redraws only the shown page
            // 2 and keeps the page number.
            rec.printableWidth = 11000; // the new printer's area
            sim::click(d.btnOK);
        });
        sim::click(f.mnuPrint_Setup);
        EXPECT_EQ(rec.name, "Office");
        EXPECT_EQ(folders.pictures(), pageFiles(2));
        EXPECT_EQ(rec.pictures, 9);
        EXPECT_EQ(gintPrintPageNo, 2);
        EXPECT_EQ(f.mnuPageNo.Caption(), "(2/3)");
        EXPECT_EQ(f.areaWidth(), 11000);
        EXPECT_EQ(f.picPrintArea.Width(), 11000);
        // An area narrower than the page leaves no spare width to centre in, so the offset is 0.
        EXPECT_EQ(glngOffsetX, 0); // a narrower area scales the page to its width
    });
}

// Asking the desktop for its printers can take a moment: the hourglass shows
// while they are listed, the user chooses with the usual pointer, and the
// usual pointer is back afterwards, also when the listing fails.
TEST_F(Preview, ThePrintersAreListedUnderTheHourglass) {
    // Records the mouse pointer at the moment the printers are listed, and can be told to fail
    // with FileNotFound.
    struct NotingPrinter : forms::doubles::RecordingPrinter {
        std::vector<std::string> printerNames() override {
            pointers.push_back(forms::Screen::MousePointer());
            if (fails) text::raise(text::err::FileNotFound);
            return RecordingPrinter::printerNames();
        }
        std::vector<int16_t> pointers;
        bool fails = false;
    } noting;
    preview(1, [&](frmPpPreview& f) {
        desk.modal.add<PrinterDialog>([](PrinterDialog& d) {
            EXPECT_EQ(forms::Screen::MousePointer(), forms::vbDefault);
            sim::click(d.btnCancel);
        });
        sim::click(f.mnuPrint_Setup);
        // The hourglass shows once, while the printers are listed. The dialog itself sees the
        // default pointer, and the default is back afterwards.
        EXPECT_EQ(noting.pointers, std::vector<int16_t>{forms::vbHourglass});
        EXPECT_EQ(forms::Screen::MousePointer(), forms::vbDefault);

        noting.fails = true;
        sim::click(f.mnuPrint_Setup);
        // A failed listing is reported with the menu handler's name and the error text, and the
        // pointer still returns to the default.
        EXPECT_EQ(desk.lastMessage().prompt, "mnuPrint_Setup_Click(): ファイルが見つかりません。");
        EXPECT_EQ(desk.lastMessage().title, "エラー");
        EXPECT_EQ(forms::Screen::MousePointer(), forms::vbDefault);
        EXPECT_EQ(desk.modal.pending(), 0u);
    });
}

TEST_F(Preview, PrintingARangeGoesThroughTheRangeDialogAndKeepsThePage) {
    preview(3, [&](frmPpPreview& f) {
        sim::click(f.mnuNPage);
        desk.modal.add<frmPpPrintSetup>([](frmPpPrintSetup& d) {
            // The end-page list has one entry per page. Cancelling the range dialog prints
            // nothing.
            EXPECT_EQ(d.cobEndPage.ListCount(), 3);
            sim::click(d.btnCancel);
        });
        sim::click(f.mnuPrint_Print);
        EXPECT_EQ(rec.documents, 0);

        desk.modal.add<frmPpPrintSetup>([](frmPpPrintSetup& d) {
            // Start index 1 is page 2, and typing "2\r" enters two copies. Two documents follow,
            // each with pages 2 and 3, whose titles are collected from the drawings made after
            // drawnBefore.
            sim::chooseItem(d.cobStartPage, 1);
            sim::typeText(d.txtCopy, "2\r");
        });
        const size_t drawnBefore = rec.drawings.size();
        sim::click(f.mnuPrint_Print);
        EXPECT_EQ(rec.documents, 2);
        std::vector<std::string> titles;
        for (size_t i = drawnBefore; i < rec.drawings.size(); ++i)
            if (rec.drawings[i].text.starts_with("参加一覧")) titles.push_back(rec.drawings[i].text);
        EXPECT_EQ(titles, (std::vector<std::string>{"参加一覧（2/3）", "参加一覧（3/3）", "参加一覧（2/3）",
                                                    "参加一覧（3/3）"}));
        // Printing leaves the preview on page 2, with gintPrinting back at 0 and page 2's 100 %
        // picture shown.
        EXPECT_EQ(gintPrintPageNo, 2);
        EXPECT_EQ(gintPrinting, 0);
        EXPECT_TRUE(endsWith(f.imgForm.Picture(), "/tmpPreview100-2.bmp"));
    });
}

// Each print into a PDF file asks for its file with the save dialog, in the
// documents folder at first, proposing the report's name and its first title
// line as a name not taken yet. An existing file is replaced only after a
// question (No goes back to the dialog); a cancel prints nothing and is no
// error.
TEST_F(Preview, EachPrintIntoAPdfFileAsksForItsFile) {
    const std::string docs = folders.home.file("Documents");
    rec.choosePdf(folders.home.file("out/chosen.pdf"));
    // A file already under the proposed name pushes the proposal to its "(2)" variant.
    const std::string taken = docs + "/参加一覧 - 秋季リーグ 青空コース.pdf";
    testsupport::writeBytes(taken, "an earlier print");
    const auto& asked = desk.fileDialogs.requests();
    preview(1, [&](frmPpPreview& f) {
        const auto print = [&] {
            desk.modal.add<frmPpPrintSetup>([](frmPpPrintSetup& d) { sim::click(d.btnOK); });
            sim::click(f.mnuPrint_Print);
        };
        // A cancelled save dialog prints no document and shows no message.
        desk.fileDialogs.cancel();
        print();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, "PDF ファイルに印刷");
        EXPECT_EQ(asked[0].proposed, docs + "/参加一覧 - 秋季リーグ 青空コース (2).pdf");
        EXPECT_EQ(asked[0].filter, "PDF ファイル (*.pdf)");
        EXPECT_EQ(rec.documents, 0);
        EXPECT_TRUE(desk.messages().empty());

        // Answers are taken in order: the taken name, No to the replace question, the same name
        // again, then Yes. That makes two save dialogs and two questions for this print, three
        // dialogs in all.
        desk.fileDialogs.answer(taken);
        desk.boxes.answer(forms::vbNo);
        desk.fileDialogs.answer(taken);
        desk.boxes.answer(forms::vbYes);
        print();
        ASSERT_EQ(asked.size(), 3u);
        EXPECT_EQ(asked[2].proposed, taken); // back in the dialog with the name refused
        ASSERT_EQ(desk.messages().size(), 2u);
        EXPECT_EQ(desk.lastMessage().prompt, taken + "\r\nこのファイルは既にあります。置き換えますか？");
        // The question's default button is the second one, No.
        EXPECT_EQ(desk.lastMessage().flags, forms::vbYesNo | forms::vbExclamation | forms::vbDefaultButton2);
        EXPECT_EQ(rec.documents, 1);
        EXPECT_EQ(rec.chosenPdf(), taken);
    });

    // A printer asks nothing.
    rec.choosePrinter("Office");
    const std::size_t before = asked.size();
    preview(1, [&](frmPpPreview& f) {
        desk.modal.add<frmPpPrintSetup>([](frmPpPrintSetup& d) { sim::click(d.btnOK); });
        sim::click(f.mnuPrint_Print);
    });
    EXPECT_EQ(asked.size(), before);
    EXPECT_EQ(rec.documents, 2);
}

// The next save dialog opens in the folder of the last print written whole:
// a print that failed, or was cancelled, leaves it where it was.
TEST_F(Preview, OnlyAPrintWrittenWholeMovesTheSaveDialogsFolder) {
    const std::string out = folders.home.file("out"), other = folders.home.file("other");
    fs::create_directories(out);
    fs::create_directories(other);
    rec.choosePdf(out + "/chosen.pdf");
    const auto& asked = desk.fileDialogs.requests();
    preview(1, [&](frmPpPreview& f) {
        const auto print = [&](const std::string& answer) {
            desk.modal.add<frmPpPrintSetup>([](frmPpPrintSetup& d) { sim::click(d.btnOK); });
            desk.fileDialogs.answer(answer);
            sim::click(f.mnuPrint_Print);
        };
        print(out + "/one.pdf");
        // The failing print into other gives one message and leaves the folder at out; the empty
        // answer, a cancel, leaves it there too.
        rec.jobFails = true;
        print(other + "/two.pdf");
        EXPECT_EQ(desk.messages().size(), 1u); // the failure, with its file
        rec.jobFails = false;
        print("");
        ASSERT_EQ(asked.size(), 3u);
        EXPECT_EQ(fs::path(asked[1].proposed).parent_path(), out);
        EXPECT_EQ(fs::path(asked[2].proposed).parent_path(), out);
    });
    // The folder of the last whole print is stored in the ini under ComDlg_InitDir.
    EXPECT_EQ(gfReadIniFile(gstrIniFile, "ComDlg_InitDir", "PdfFolder"), out);
}

TEST_F(Preview, APrintWhoseOutputCannotBeWrittenWholeSaysSo) {
    // The job fails. The message names the handler, the printer "recording" and the ENOSPC reason;
    // gintPrinting goes back to 0 and the preview stays open.
    rec.jobFails = true;
    preview(2, [&](frmPpPreview& f) {
        desk.modal.add<frmPpPrintSetup>([](frmPpPrintSetup& d) { sim::typeText(d.txtCopy, "1\r"); });
        sim::click(f.mnuPrint_Print);
        // The failed job still counts as one document.
        EXPECT_EQ(rec.documents, 1);
        ASSERT_EQ(desk.messages().size(), 1u);
        EXPECT_EQ(desk.lastMessage().prompt,
                  "mnuPrint_Print_Click(): プリンタ エラーです。\r\nrecording\r\n" + files::describeFailure(ENOSPC));
        EXPECT_EQ(gintPrinting, 0);
        EXPECT_TRUE(f.Loaded());
    });
}

// The temp folder is made at start-up; removed since (a cleaner, the user),
// the preview makes it again, at opening and on a later page.
TEST_F(Preview, AMissingWorkFolderIsMadeAgain) {
    // With the whole temp folder removed before opening and again before paging, the pictures are
    // still written, and no message appears.
    fs::remove_all(gstrTempFolder);
    preview(2, [&](frmPpPreview& f) {
        EXPECT_EQ(folders.pictures(), pageFiles(1));
        fs::remove_all(gstrTempFolder);
        sim::click(f.mnuNPage);
        EXPECT_EQ(folders.pictures(), pageFiles(2));
        EXPECT_TRUE(endsWith(f.imgForm.Picture(), "/tmpPreview100-2.bmp"));
    });
    EXPECT_TRUE(desk.messages().empty()) << desk.lastMessage().prompt;
}

TEST_F(Preview, PicturesThatCannotBeWrittenAreToldOnceAndRedrawnWhenMissing) {
    // Saving fails from the start, so one message shows at opening and no picture is shown. Paging
    // or rescaling afterwards adds no message.
    rec.savesFail = true;
    preview(2, [&](frmPpPreview& f) {
        ASSERT_EQ(desk.messages().size(), 1u);
        EXPECT_TRUE(desk.lastMessage().prompt.starts_with("プレビュー準備に失敗しました。\r\n書き込みできません。"));
        EXPECT_EQ(f.imgForm.Picture(), "");
        sim::click(f.mnuNPage);
        sim::click(f.mnu50Per);
        EXPECT_EQ(desk.messages().size(), 1u);
        EXPECT_EQ(gintPrintPageNo, 2);
        EXPECT_TRUE(f.Loaded());

        // Once pictures can be written again, a missing one is drawn anew.
        rec.savesFail = false;
        sim::click(f.mnu100Per);
        EXPECT_EQ(folders.pictures(), pageFiles(2));
        // Deleting one picture of the shown page makes the 75 % view draw it again.
        fs::remove(gstrTempFolder + "/tmpPreview075-2.bmp");
        sim::click(f.mnu75Per);
        EXPECT_EQ(folders.pictures(), pageFiles(2));
        EXPECT_TRUE(endsWith(f.imgForm.Picture(), "/tmpPreview075-2.bmp"));
    });
}

TEST_F(Preview, TheHiddenAdjustmentMovesThePageForLaterPrints) {
    preview(1, [&](frmPpPreview& f) {
        // The adjustment menu starts hidden and disabled, so it is shown and enabled here to reach
        // it.
        f.mnuPrintAdjust.setVisible(true);
        f.mnuPrintAdjust.setEnabled(true);
        desk.modal.add<frmPpAdjust>([](frmPpAdjust& d) { sim::click(d.btnCancel); });
        sim::click(f.mnuPrintAdjust);
        // Cancelling the adjustment leaves X at the centred 58.
        EXPECT_EQ(glngOffsetX, 58);

        desk.modal.add<frmPpAdjust>([](frmPpAdjust& d) {
            sim::scroll(d.scrYoko, 5);
            sim::scroll(d.scrTate, -10);
            sim::pressKey(d, forms::vbKeyF12);
        });
        sim::click(f.mnu50Per);
        sim::click(f.mnuPrintAdjust);
        // The accepted 5 and -10 millimetres become 283 and -567 twips, in place of the centred 58
        // and the 567 drop; at 50 % the image sits at half those values.
        EXPECT_EQ(glngOffsetX, 283);
        EXPECT_EQ(glngOffsetY, -567);
        EXPECT_EQ(f.imgForm.Left(), 141.5);
        EXPECT_EQ(f.imgForm.Top(), -283.5);
    });
}

} // namespace
