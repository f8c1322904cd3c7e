/*
 * Tests the print-range dialog. Each test shows it modally on a test desktop for a page count set
 * through frmPpPrintSetup::gintPageMax, and a script drives its controls with simulated clicks,
 * keys, typing and pastes. The chosen pages and copies are then read back from the dialog's static
 * fields, and the outcome from the shared gintDlgRet. That value is -1 while the dialog is open or
 * after a cancel, and 0 after an accept.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "platform/forms/Services.h"
#include "preview/frmPpPrintSetup.h"
#include "support/forms/Simulation.h"
#include "support/forms/TestDesktop.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sim = forms::sim;

namespace {

class PrintRange : public testing::Test {
protected:
    PrintRange() {
        // Zeroing both pages means a later 1, 3 or 12 can only have come from the dialog.
        resetSharedGlobals();
        frmPpPrintSetup::gintStartPage = frmPpPrintSetup::gintEndPage = 0;
    }
    // Shows the dialog for `pages` pages with `script`.
    void show(int16_t pages, const std::function<void(frmPpPrintSetup&)>& script) {
        // The page count reaches the dialog only through this static, set before the dialog is
        // created.
        frmPpPrintSetup::gintPageMax = pages;
        frmPpPrintSetup d;
        desk.runModal(d, [&] { script(d); });
        // A script that stops without pressing a closing button leaves the dialog loaded;
        // unloading it here keeps it from outliving the call.
        if (d.Loaded()) d.Unload();
    }
    // Gathers every entry so a whole list can be compared in one assertion.
    static std::vector<std::string> items(const forms::ComboBox& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
        return out;
    }

    // Records the message boxes and beeps the tests assert on.
    forms::doubles::TestDesktop desk;
};

TEST_F(PrintRange, OffersEveryPageWithTheWholeReportAndOneCopyChosen) {
    show(12, [](frmPpPrintSetup& d) {
        EXPECT_EQ(d.cobStartPage.ListCount(), 12);
        // Indexes are zero-based, so entry 4 is page 5, and ItemData holds the page number itself.
        EXPECT_EQ(d.cobStartPage.List(4), " 5 ﾍﾟｰｼﾞ");
        EXPECT_EQ(d.cobEndPage.List(11), " 12 ﾍﾟｰｼﾞ");
        EXPECT_EQ(d.cobEndPage.ItemData(11), 12);
        // With the first page as start and the last as end, an untouched OK prints the whole
        // report: pages 1 to 12.
        EXPECT_EQ(d.cobStartPage.ListIndex(), 0);
        EXPECT_EQ(d.cobEndPage.ListIndex(), 11);
        EXPECT_EQ(d.txtCopy.Text(), "1");
        EXPECT_EQ(d.txtCopy.IMEMode(), forms::vbIMEOff);
        EXPECT_EQ(gintDlgRet, -1);
        sim::click(d.btnOK);
    });
    EXPECT_EQ(gintDlgRet, 0);
    EXPECT_EQ(frmPpPrintSetup::gintStartPage, 1);
    EXPECT_EQ(frmPpPrintSetup::gintEndPage, 12);
    EXPECT_EQ(frmPpPrintSetup::gintCopy, 1);
}

TEST_F(PrintRange, OnePageIsBothFirstAndLast) {
    show(1, [](frmPpPrintSetup& d) {
        EXPECT_EQ(items(d.cobStartPage), (std::vector<std::string>{" 1 ﾍﾟｰｼﾞ"}));
        EXPECT_EQ(items(d.cobEndPage), (std::vector<std::string>{" 1 ﾍﾟｰｼﾞ"}));
        sim::typeText(d.txtCopy, "3");
        sim::click(d.btnOK);
    });
    EXPECT_EQ(gintDlgRet, 0);
    EXPECT_EQ(frmPpPrintSetup::gintStartPage, 1);
    EXPECT_EQ(frmPpPrintSetup::gintEndPage, 1);
    EXPECT_EQ(frmPpPrintSetup::gintCopy, 3);
}

TEST_F(PrintRange, AFirstPageAfterTheLastIsRefused) {
    show(3, [&](frmPpPrintSetup& d) {
        // Zero-based choices: page 3 as start and page 2 as end, which must be refused.
        sim::chooseItem(d.cobStartPage, 2);
        sim::chooseItem(d.cobEndPage, 1);
        sim::click(d.btnOK);
        EXPECT_EQ(desk.lastMessage().prompt, "開始ﾍﾟｰｼﾞ > 最終ﾍﾟｰｼﾞになってます。");
        EXPECT_EQ(desk.lastMessage().title, "エラー");
        EXPECT_TRUE(d.Loaded());
        sim::chooseItem(d.cobEndPage, 2); // the same page is fine
        sim::click(d.btnOK);
        EXPECT_FALSE(d.Loaded());
    });
    EXPECT_EQ(frmPpPrintSetup::gintStartPage, 3);
    EXPECT_EQ(frmPpPrintSetup::gintEndPage, 3);
}

TEST_F(PrintRange, CopiesAreOneToNineHundredNinetyNine) {
    for (const char* wrong : {"0", "00", "000", ""}) {
        show(2, [&](frmPpPrintSetup& d) {
            // Clearing the recorded boxes makes lastMessage belong to this pass of the loop.
            desk.boxes.clear();
            d.txtCopy.setText(wrong);
            sim::click(d.btnOK);
            EXPECT_EQ(desk.lastMessage().prompt, "部数は1～999を指定してください。") << wrong;
            EXPECT_EQ(d.ActiveControl(), &d.txtCopy) << wrong;
            EXPECT_EQ(d.txtCopy.Text(), wrong); // nothing is corrected
            sim::click(d.btnCancel);
        });
        // A refused OK keeps the dialog open, so only the cancel ends it, with -1.
        EXPECT_EQ(gintDlgRet, -1);
    }
    show(2, [](frmPpPrintSetup& d) {
        // Leading zeros are accepted as long as the value is in range.
        sim::typeText(d.txtCopy, "007");
        sim::click(d.btnOK);
    });
    EXPECT_EQ(frmPpPrintSetup::gintCopy, 7);
}

TEST_F(PrintRange, TheCopiesBoxTakesThreeDigitsOnly) {
    show(2, [&](frmPpPrintSetup& d) {
        const long beeps = desk.beeps();
        // Only "1", "2" and "3" are kept; of the four characters left out, just two count as
        // beeps.
        sim::typeText(d.txtCopy, "1a-2345");
        EXPECT_EQ(d.txtCopy.Text(), "123");
        EXPECT_EQ(desk.beeps() - beeps, 2);
        sim::click(d.btnCancel);
    });
}

// A paste of copies is taken whole or refused whole: "1.9" never prints 19
// copies, nor "2147483648" 214. The box's text is selected on entry, so a
// paste replaces the "1".
TEST_F(PrintRange, APasteOfCopiesIsTakenWholeOrRefused) {
    // Each pair is the clipboard text and the box's text after Ctrl+V. A refused paste leaves the
    // "1"; a line break ends what is taken, so "3\r\n4" gives "3" with no beep.
    const std::pair<const char*, const char*> cases[] = {
        {"12", "12"}, {"999", "999"}, {"1.9", "1"},  {"2147483648", "1"},
        {"7x", "1"},  {"-2", "1"},    {"１２", "1"}, {"3\r\n4", "3"},
    };
    for (const auto& [clipboard, after] : cases) {
        SCOPED_TRACE(clipboard);
        show(2, [&](frmPpPrintSetup& d) {
            sim::focus(d.txtCopy);
            forms::Clipboard::SetText(clipboard);
            const long beeps = desk.beeps();
            sim::pressKey(d.txtCopy, 'V', forms::vbCtrlMask);
            EXPECT_EQ(d.txtCopy.Text(), after);
            // A beep comes exactly when the paste is refused and the box still shows "1".
            EXPECT_EQ(desk.beeps() - beeps, std::string(after) == "1" ? 1 : 0);
            sim::click(d.btnOK);
        });
        EXPECT_EQ(frmPpPrintSetup::gintCopy, std::stoi(after));
    }
}

TEST_F(PrintRange, NoPagesLeaveOnlyCancel) {
    show(0, [&](frmPpPrintSetup& d) {
        EXPECT_FALSE(d.cobStartPage.Enabled());
        EXPECT_FALSE(d.cobEndPage.Enabled());
        EXPECT_FALSE(d.btnOK.Enabled());
        // F8 accepts elsewhere, but with OK disabled it does nothing and shows no message.
        sim::pressKey(d, forms::vbKeyF8);
        EXPECT_TRUE(d.Loaded());
        EXPECT_TRUE(desk.messages().empty());
        sim::pressKey(d, forms::vbKeyEscape);
        EXPECT_FALSE(d.Loaded());
    });
    EXPECT_EQ(gintDlgRet, -1);
}

TEST_F(PrintRange, KeysAcceptAndCancel) {
    // The key pressed, whether focus sits in the copies box rather than the start list, and the
    // gintDlgRet expected afterwards.
    struct Case {
        int16_t key;
        bool inCopies;
        int16_t result;
    } cases[] = {{forms::vbKeyReturn, true, 0},
                 {forms::vbKeyF8, false, 0},
                 {forms::vbKeyEscape, true, -1},
                 {forms::vbKeyF9, false, -1},
                 {forms::vbKeyF12, true, -1}};
    for (const Case& c : cases) {
        show(2, [&](frmPpPrintSetup& d) {
            if (c.inCopies) sim::focus(d.txtCopy);
            else sim::focus(d.cobStartPage);
            // The key goes to the form, not the focused control: Return and F8 accept, and Escape,
            // F9 and F12 cancel.
            sim::pressKey(d, c.key);
            EXPECT_FALSE(d.Loaded()) << c.key;
        });
        EXPECT_EQ(gintDlgRet, c.result) << c.key;
    }
}

} // namespace
