/*
 * Exercises the period dialog frmPeriod on a simulated desktop. Each test sets the shared globals
 * gstrDlgParam and gstrDlgParam2 as a caller would, runs the form modally with a script of typing,
 * clicks and keys, then checks the shown texts, the focus, the message boxes the desktop recorded,
 * and what comes back in gintDlgRet and the two parameters. Dates may be typed in Western or era
 * form; they are shown in era form and returned as yyyy/mm/dd. A return code of 0 means OK and -1
 * means the dialog was left without accepting. The last test checks layout and tab order without
 * running the form.
 */
#include "main/frmPeriod.h"

#include "core/globals.h"
#include "support/forms/Simulation.h"
#include "support/forms/TestDesktop.h"

#include <gtest/gtest.h>

namespace sim = forms::sim;

namespace {

// Expected text of the date error box. Both the check on leaving a box and the check run by OK
// show it, so the tests compare prompts against this one constant.
const char* const kDateError = "日付入力に誤りがあります。\r\n"
                               "西暦でyyyy/mm/dd, yy/mm/dd形式で入力してください。\r\n"
                               "和暦はM:明治、T:大正、S:昭和、H:平成を先頭に付けて下さい。";

class frmPeriodTest : public ::testing::Test {
protected:
    // Sets gintDlgRet to 99 after the reset so that the -1 the tests expect while the form is open
    // must have been written by the dialog itself.
    frmPeriodTest() {
        resetSharedGlobals();
        gintDlgRet = 99;
    }
    // The desktop is declared before the form, so it is built first and destroyed after it.
    forms::doubles::TestDesktop desk;
    frmPeriod f;
};

} // namespace

TEST_F(frmPeriodTest, OpensWithTheDatesInEraFormAndTheFocusInTheFirstBox) {
    // The spaces around the date show that the opening trims before converting. The blank second
    // parameter leaves the last box empty.
    gstrDlgParam = " 2010/10/10 ";
    gstrDlgParam2 = "";
    desk.runModal(f, [&] {
        EXPECT_EQ(f.txtFromDate.Text(), "H22/10/10");
        EXPECT_EQ(f.txtToDate.Text(), "");
        EXPECT_EQ(gintDlgRet, -1);
        EXPECT_EQ(f.ActiveControl(), &f.txtFromDate);
        EXPECT_EQ(f.txtFromDate.SelLength(), 9); // the whole text selected
        sim::closeBox(f);
    });
    // Leaving by the close box keeps -1 and leaves the caller's parameter untouched, spaces
    // included.
    EXPECT_EQ(gintDlgRet, -1);
    EXPECT_EQ(gstrDlgParam, " 2010/10/10 "); // left as it came
}

TEST_F(frmPeriodTest, TypedDatesAreShownInEraFormAndReturnedInStorageForm) {
    // Each case gives the text typed, the era form shown after Tab, and the storage form returned
    // after OK.
    struct Case {
        const char* typed;
        const char* shown;
        const char* returned;
    } cases[] = {
        {"h22/10/10", "H22/10/10", "2010/10/10"},
        {"40/1/20", "S15/1/20", "1940/01/20"},
        {" s15/12/3 ", "S15/12/3", "1940/12/03"},
        {"1989/1/8", "H1/1/8", "1989/01/08"},
        {"2019/5/1", "R1/5/1", "2019/05/01"},
        {"9999/12/31", "R7981/12/31", "9999/12/31"}, // an era year of four digits reads back
    };
    // Each case runs a fresh dialog, so no text or focus carries over from the previous case.
    for (const Case& c : cases) {
        frmPeriod dlg;
        desk.runModal(dlg, [&] {
            // The trailing Tab leaves the box, and leaving is what converts the text to era form.
            sim::typeText(dlg.txtFromDate, std::string(c.typed) + "\t");
            EXPECT_EQ(dlg.txtFromDate.Text(), c.shown) << c.typed;
            sim::click(dlg.btnOK);
        });
        EXPECT_EQ(gintDlgRet, 0) << c.typed;
        EXPECT_EQ(gstrDlgParam, c.returned) << c.typed;
        // The last box was never touched, so an empty last date comes back empty.
        EXPECT_EQ(gstrDlgParam2, "") << c.typed;
    }
    // None of the six dates raised a message.
    EXPECT_TRUE(desk.messages().empty());
}

// Month 13 fails the check on leaving. There is exactly one message, the focus stays in the box,
// and the text is neither converted nor cleared.
TEST_F(frmPeriodTest, AWrongDateIsReportedOnceAndKeepsTheFocusWithTheTextAsTyped) {
    desk.runModal(f, [&] {
        sim::typeText(f.txtFromDate, "2010/13/01\t");
        ASSERT_EQ(desk.messages().size(), 1u);
        EXPECT_EQ(desk.lastMessage().prompt, kDateError);
        EXPECT_EQ(desk.lastMessage().title, "エラー");
        EXPECT_EQ(desk.lastMessage().flags, forms::vbOKOnly);
        EXPECT_EQ(f.ActiveControl(), &f.txtFromDate);
        EXPECT_EQ(f.txtFromDate.Text(), "2010/13/01");

        // A click on OK first leaves the box: the same check runs, the click is lost.
        sim::click(f.btnOK);
        // The second message comes from leaving the box toward OK. OK itself does not run, so the
        // form stays visible.
        EXPECT_EQ(desk.messages().size(), 2u);
        EXPECT_TRUE(f.Visible());

        // Blank dates are allowed: the box may stay empty.
        sim::typeText(f.txtFromDate, "\b\t");
        // Once the box is blank, the Tab passes the check without a message and moves on to the
        // next box in tab order.
        EXPECT_EQ(desk.messages().size(), 2u);
        EXPECT_EQ(f.ActiveControl(), &f.txtToDate);
        sim::closeBox(f);
    });
    EXPECT_EQ(gintDlgRet, -1);
}

// Cancel acts even though the focused box holds an invalid date, and the parameter keeps its
// opening value.
TEST_F(frmPeriodTest, CancelLeavesWithoutCheckingTheBoxThatHasTheFocus) {
    gstrDlgParam = "2010/01/01";
    desk.runModal(f, [&] {
        sim::typeText(f.txtFromDate, "2010/13/01");
        sim::click(f.btnCancel);
    });
    EXPECT_TRUE(desk.messages().empty());
    EXPECT_EQ(gintDlgRet, -1);
    EXPECT_EQ(gstrDlgParam, "2010/01/01");

    // From the keyboard: Tab onto the button, then Space.
    frmPeriod again;
    desk.runModal(again, [&] {
        // From the last box, two Tabs reach Cancel. The help button has no tab stop, so focus goes
        // to OK first and then to Cancel.
        sim::typeText(again.txtToDate, "\t\t");
        EXPECT_EQ(again.ActiveControl(), &again.btnCancel);
        // Space presses the focused Cancel button, which closes the dialog with -1.
        sim::pressKey(again, forms::vbKeySpace);
    });
    EXPECT_FALSE(again.Visible());
    EXPECT_EQ(gintDlgRet, -1);
}

TEST_F(frmPeriodTest, OkChecksFirstDateThenLastDateThenTheirOrder) {
    desk.runModal(f, [&] {
        // Texts put in from code do not pass through the boxes' own checks.
        f.txtToDate.setText("abc");
        // OK reports the bad last date and moves the focus into that box.
        sim::click(f.btnOK);
        EXPECT_EQ(desk.lastMessage().prompt, kDateError);
        EXPECT_EQ(f.ActiveControl(), &f.txtToDate);

        f.txtFromDate.setText("xyz");
        sim::click(f.btnOK); // leaving txtToDate reports it first, and keeps the focus there
        EXPECT_EQ(f.ActiveControl(), &f.txtToDate);
        // With the last date fixed, Enter on the focused OK reaches the first date's check, which
        // reports it and moves the focus there.
        f.txtToDate.setText("2010/10/10");
        sim::focus(f.btnOK);
        sim::pressKey(f, forms::vbKeyReturn);
        EXPECT_EQ(desk.lastMessage().prompt, kDateError);
        EXPECT_EQ(f.ActiveControl(), &f.txtFromDate);

        // A period from 2010/10/11 to 2010/10/10 runs backwards. It gets its own message, the
        // focus returns to the first box, and nothing is handed back yet.
        f.txtFromDate.setText("2010/10/11");
        sim::click(f.btnOK);
        EXPECT_EQ(desk.lastMessage().prompt, "前より後ろの方が後の日付になっています。");
        EXPECT_EQ(desk.lastMessage().title, "エラー");
        EXPECT_EQ(f.ActiveControl(), &f.txtFromDate);
        EXPECT_EQ(gintDlgRet, -1);
        EXPECT_EQ(gstrDlgParam, "");

        // The same day as the last date, typed in era form.
        sim::typeText(f.txtFromDate, "h22/10/10");
        sim::click(f.btnOK); // equal dates pass
    });
    EXPECT_EQ(gintDlgRet, 0);
    EXPECT_EQ(gstrDlgParam, "2010/10/10");
    EXPECT_EQ(gstrDlgParam2, "2010/10/10");
}

TEST_F(frmPeriodTest, OpenEndsAreReturnedEmpty) {
    gstrDlgParam = "2009/01/01";
    gstrDlgParam2 = "2009/12/31";
    desk.runModal(f, [&] {
        // Clearing the first box returns it empty, while the untouched last date comes back as it
        // was given.
        sim::typeText(f.txtFromDate, "\b");
        sim::click(f.btnOK);
    });
    EXPECT_EQ(gintDlgRet, 0);
    EXPECT_EQ(gstrDlgParam, "");
    EXPECT_EQ(gstrDlgParam2, "2009/12/31");

    frmPeriod both;
    desk.runModal(both, [&] {
        // Texts cleared from code, with no change of focus, are still accepted by OK as open ends.
        both.txtFromDate.setText("");
        both.txtToDate.setText("");
        sim::click(both.btnOK);
    });
    EXPECT_EQ(gintDlgRet, 0);
    EXPECT_EQ(gstrDlgParam, "");
    EXPECT_EQ(gstrDlgParam2, "");
}

TEST_F(frmPeriodTest, EnterWalksToOkSkippingTheHelpButtonAndEscDoesNothing) {
    gstrDlgParam = "2010/01/01";
    gstrDlgParam2 = "2010/12/31";
    desk.runModal(f, [&] {
        // Escape leaves the form open both before and after the focus reaches OK.
        sim::pressKey(f, forms::vbKeyEscape);
        EXPECT_TRUE(f.Visible());
        // Enter in a date box moves on like Tab and converts the date on the way.
        sim::typeText(f.txtFromDate, "2010/2/1\r");
        EXPECT_EQ(f.txtFromDate.Text(), "H22/2/1");
        EXPECT_EQ(f.ActiveControl(), &f.txtToDate);
        // Enter in the last box skips the help button, which has no tab stop, and lands on OK.
        sim::pressKey(f, forms::vbKeyReturn);
        EXPECT_EQ(f.ActiveControl(), &f.btnOK);
        sim::pressKey(f, forms::vbKeyEscape);
        EXPECT_TRUE(f.Visible());
        // Enter on the focused OK accepts the dialog.
        sim::pressKey(f, forms::vbKeyReturn);
    });
    EXPECT_EQ(gintDlgRet, 0);
    EXPECT_EQ(gstrDlgParam, "2010/02/01");
    EXPECT_TRUE(desk.messages().empty());
}

TEST_F(frmPeriodTest, CancelAfterEditingLeavesTheCallersPeriod) {
    gstrDlgParam = "2010/01/01";
    gstrDlgParam2 = "2010/12/31";
    desk.runModal(f, [&] {
        // Both boxes are edited and left with Tab, so their dates were converted before Cancel
        // discards them.
        sim::typeText(f.txtFromDate, "2010/3/3\t");
        sim::typeText(f.txtToDate, "2010/4/4\t");
        sim::click(f.btnCancel);
    });
    EXPECT_EQ(gintDlgRet, -1);
    EXPECT_EQ(gstrDlgParam, "2010/01/01");
    EXPECT_EQ(gstrDlgParam2, "2010/12/31");
}

TEST_F(frmPeriodTest, HelpExplainsTheDateForms) {
    desk.runModal(f, [&] {
        // The help button shows its text while the dialog stays open, and closing afterwards adds
        // no further box.
        sim::click(f.btnHelpDate);
        sim::closeBox(f);
    });
    ASSERT_EQ(desk.messages().size(), 1u);
    EXPECT_EQ(desk.lastMessage().title, "日付入力ヘルプ");
    EXPECT_EQ(desk.lastMessage().prompt,
              "日付は下記の形式で入力してください。但し入力域は常に西暦に変換表示されます。\r\n"
              "西暦は yyyy/mm/dd, yy/mm/dd 形式で入力してください。例). 1940/1/20 or 40/1/20\r\n"
              "和暦はM:明治、T:大正、S:昭和、H:平成を先頭に付けて下さい。小文字も可です。\r\n"
              "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000例). s15/12/3  （昭和15年12月3日の場合）");
}

// Positions and sizes are in the form's scale units. Tab indexes run from 0 to 4 in the order that
// the Tab and Enter tests rely on.
TEST(frmPeriodLayout, ControlsAndTabOrder) {
    frmPeriod f;
    EXPECT_EQ(f.Caption(), "期間");
    EXPECT_EQ(f.ScaleWidth(), 5205);
    EXPECT_EQ(f.ScaleHeight(), 2145);
    EXPECT_EQ(f.BorderStyle(), forms::vbFixedDialog);
    EXPECT_FALSE(f.MinButton());
    EXPECT_FALSE(f.MaxButton());
    struct Box {
        forms::Control* c;
        double l, t, w, h;
        int tab;
    } boxes[] = {
        {&f.txtFromDate, 600, 480, 1455, 390, 0}, {&f.txtToDate, 2820, 480, 1455, 390, 1},
        {&f.btnHelpDate, 4560, 540, 315, 315, 2}, {&f.btnOK, 1680, 1500, 1455, 435, 3},
        {&f.btnCancel, 3360, 1500, 1455, 435, 4},
    };
    for (const Box& b : boxes) {
        EXPECT_EQ(b.c->Left(), b.l) << b.c->Name();
        EXPECT_EQ(b.c->Top(), b.t) << b.c->Name();
        EXPECT_EQ(b.c->Width(), b.w) << b.c->Name();
        EXPECT_EQ(b.c->Height(), b.h) << b.c->Name();
        EXPECT_EQ(b.c->TabIndex(), b.tab) << b.c->Name();
    }
    // The help button has a tab index but no tab stop, which is why Tab and Enter pass over it.
    EXPECT_FALSE(f.btnHelpDate.TabStop());
    EXPECT_EQ(f.Label1.Caption(), "～");
    EXPECT_EQ(f.txtFromDate.IMEMode(), forms::vbIMEDisable);
    EXPECT_EQ(f.txtToDate.IMEMode(), forms::vbIMEDisable);
    // OK is not the default button, so Enter presses it only when it has the focus, as the Enter
    // test expects.
    EXPECT_FALSE(f.btnOK.Default());
}
