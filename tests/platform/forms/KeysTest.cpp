#include "AllControls.h"

#include "platform/forms/Keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace forms;

namespace {

struct KeysFixture : ::testing::Test {
    doubles::TestDesktop desk;
    AllControls f;
    void SetUp() override {
        f.Show();
        f.take();
    }
};

TEST_F(KeysFixture, TextFromCodeRaisesChangeOnlyWhenItDiffersAndIsNeverCut) {
    f.txtA.setMaxLength(2);
    f.txtA.setText("100");
    f.txtA.setText("100");
    EXPECT_EQ(f.txtA.Text(), "100"); // MaxLength limits typing only
    EXPECT_EQ(f.take(), (Events{"txtA:Change"}));
}

TEST_F(KeysFixture, TypingHonoursMaxLengthAndCodePage932) {
    f.txtA.setMaxLength(3);
    const long beeps = desk.beeps();
    sim::typeText(f.txtA, "aé1あ2");  // é is not in code page 932
    EXPECT_EQ(f.txtA.Text(), "a1あ"); // "2" is past MaxLength
    EXPECT_EQ(desk.beeps() - beeps, 1);
    sim::pressKey(f.txtA, vbKeyBack);
    sim::typeText(f.txtA, "ｱ"); // half-width katakana is storable
    EXPECT_EQ(f.txtA.Text(), "a1ｱ");
}

TEST_F(KeysFixture, KeyPressCanChangeOrDropTheCharacter) {
    Events pressed;
    f.txtA.KeyPress = [&](int16_t& k) {
        pressed.push_back(std::to_string(k));
        if (k == 'x') k = 0;
        if (k >= 'a' && k <= 'z') k = static_cast<int16_t>(k - 32);
    };
    sim::typeText(f.txtA, "axbあ");
    EXPECT_EQ(f.txtA.Text(), "ABあ");
    // Non-ASCII characters arrive as their code page 932 code.
    EXPECT_EQ(pressed, (Events{"97", "120", "98", std::to_string(static_cast<int16_t>(0x82A0))}));
    EXPECT_EQ(charOfKeyAscii(static_cast<int16_t>(0x82A0)), U'あ');
}

TEST_F(KeysFixture, EditingKeysAndSelection) {
    f.txtA.setText("abcd");
    f.txtA.setSelStart(1);
    f.txtA.setSelLength(2);
    EXPECT_EQ(f.txtA.SelText(), "bc");
    sim::typeText(f.txtA, "X"); // replaces the selection
    EXPECT_EQ(f.txtA.Text(), "aXd");
    sim::pressKey(f, vbKeyHome);
    sim::pressKey(f, vbKeyRight, vbShiftMask);
    sim::pressKey(f, vbKeyDelete);
    EXPECT_EQ(f.txtA.Text(), "Xd");
    sim::pressKey(f, vbKeyEnd);
    sim::pressKey(f, vbKeyBack);
    EXPECT_EQ(f.txtA.Text(), "X");
}

// A paste goes through KeyPress character by character, as typed, and is
// taken whole or refused whole: a filter that drops one of its characters,
// a character code page 932 cannot store or a paste past MaxLength leaves
// the box as it was, with one beep. Ctrl+V pastes even where KeyPress
// takes digits only: the shortcut presses no control code.
TEST_F(KeysFixture, APasteIsTakenWholeOrRefusedWholeWithOneBeep) {
    f.txtA.KeyPress = [](int16_t& k) {
        if (k < '0' || k > '9') k = 0; // digits only
    };
    f.txtA.setMaxLength(4);
    struct Case {
        const char* box;
        int selStart, selLength;
        const char* clipboard;
        const char* after;
    };
    const Case cases[] = {
        {"", 0, 0, "12\r\n3", "12"},                          // the first line only
        {"1", 1, 0, "1.9", "1"},                              // not 119
        {"", 0, 0, "2147483648", ""},                         // not 2147
        {"", 0, 0, "7x", ""},         {"", 0, 0, "１２", ""}, // full-width digits are not digits
        {"12", 0, 2, "345", "345"},                           // in place of the selection
        {"123", 3, 0, "45", "123"},                           // past MaxLength
        {"123", 3, 0, "4", "1234"},   {"", 0, 0, "", ""},     // an empty clipboard does nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        f.txtA.setText(c.box);
        f.txtA.setSelStart(c.selStart);
        f.txtA.setSelLength(c.selLength);
        Clipboard::SetText(c.clipboard);
        const bool pasted = std::string(c.after) != c.box;
        const bool refused = !pasted && *c.clipboard;
        f.take();
        const long beeps = desk.beeps();
        sim::pressKey(f.txtA, 'V', vbCtrlMask);
        EXPECT_EQ(f.txtA.Text(), c.after);
        EXPECT_EQ(desk.beeps() - beeps, refused ? 1 : 0);
        EXPECT_EQ(std::count(f.events.begin(), f.events.end(), "txtA:Change"), pasted ? 1 : 0);
    }
    // Without a filter only code page 932 and the length limit refuse.
    f.txtA.KeyPress = nullptr;
    f.txtA.setText("");
    Clipboard::SetText("aéb");
    sim::pressKey(f.txtA, 'V', vbCtrlMask);
    EXPECT_EQ(f.txtA.Text(), "");
    Clipboard::SetText("ａ1.5");
    sim::pressKey(f.txtA, 'V', vbCtrlMask);
    EXPECT_EQ(f.txtA.Text(), "ａ1.5");
    sim::inputText(f.txtA, "x9"); // an input-method commit: character by character, cut at MaxLength
    EXPECT_EQ(f.txtA.Text(), "ａ1.5");
}

TEST_F(KeysFixture, APasteFromTheEditMenuPressesNoKeyButEachCharacterGoesThroughKeyPress) {
    f.txtA.KeyPress = [this](int16_t& k) {
        f.events.push_back("txtA:KeyPress " + std::to_string(k));
        if (k < '0' || k > '9') k = 0; // digits only: a Ctrl+V key would be dropped too
    };
    f.txtA.setText("");
    Clipboard::SetText("78\r\n9");
    f.take();
    sim::paste(f.txtA);
    EXPECT_EQ(f.txtA.Text(), "78");
    EXPECT_EQ(f.take(), (Events{"txtA:KeyPress 55", "txtA:KeyPress 56", "txtA:Change"}));
    Clipboard::SetText("7a8");
    sim::paste(f.txtA);
    EXPECT_EQ(f.txtA.Text(), "78");
    EXPECT_EQ(f.take(), (Events{"txtA:KeyPress 55", "txtA:KeyPress 97"}));
    f.txtB.SetFocus();
    f.take();
    f.dispatchEditCommand(f.txtA, EditCommand::Paste); // only into the focused box
    f.dispatchEditCommand(f.btnOK, EditCommand::Paste);
    EXPECT_EQ(f.txtA.Text(), "78");
    EXPECT_EQ(f.take(), Events{});
}

// The edit menu's shortcuts act in every edit box, also where KeyPress
// drops every control code; KeyDown still sees the key first and may take it.
TEST_F(KeysFixture, CtrlShortcutsAreTheEditMenusCommands) {
    f.txtA.KeyPress = [](int16_t& k) {
        if (k < '0' || k > '9') k = 0;
    };
    sim::typeText(f.txtA, "123");
    sim::pressKey(f.txtA, 'A', vbCtrlMask);
    EXPECT_EQ(f.txtA.SelStart(), 0);
    EXPECT_EQ(f.txtA.SelLength(), 3);
    sim::typeText(f.txtA, "4"); // typing replaces the whole text
    EXPECT_EQ(f.txtA.Text(), "4");
    sim::pressKey(f.txtA, 'A', vbCtrlMask);
    sim::pressKey(f.txtA, 'C', vbCtrlMask);
    EXPECT_EQ(Clipboard::GetText(), "4");
    sim::pressKey(f.txtA, 'X', vbCtrlMask);
    EXPECT_EQ(f.txtA.Text(), "");
    sim::pressKey(f.txtA, 'Z', vbCtrlMask);
    EXPECT_EQ(f.txtA.Text(), "4");
    sim::pressKey(f.txtA, 'V', vbCtrlMask | vbAltMask); // not a shortcut
    EXPECT_EQ(f.txtA.Text(), "4");
    // In a drop-down combo's edit too.
    sim::typeText(f.cobEdit, "ab");
    sim::pressKey(f.cobEdit, 'A', vbCtrlMask);
    sim::typeText(f.cobEdit, "c");
    EXPECT_EQ(f.cobEdit.Text(), "c");
    // A KeyDown handler that takes the key keeps it from the box.
    f.txtA.KeyDown = [](int16_t& KeyCode, int16_t) {
        if (KeyCode == 'A') KeyCode = 0;
    };
    sim::pressKey(f.txtA, vbKeyEnd);
    sim::pressKey(f.txtA, 'A', vbCtrlMask);
    EXPECT_EQ(f.txtA.SelLength(), 0);
}

// The Change events among the events since the last look.
Events changes(AllControls& f) {
    Events all = f.take();
    std::erase_if(all, [](const std::string& e) { return !e.ends_with(":Change"); });
    return all;
}

// One undo step: the state before a person's last edit. A run of typing or
// of deleting is one step, a caret move ends a run, a second undo takes the
// first back, and a change from code forgets the step.
TEST_F(KeysFixture, CtrlZUndoesThePersonsLastEdit) {
    const auto undo = [this] {
        sim::pressKey(f.txtA, 'Z', vbCtrlMask);
        return f.txtA.Text();
    };
    sim::typeText(f.txtA, "abc");
    f.take();
    EXPECT_EQ(undo(), "");
    EXPECT_EQ(changes(f), Events{"txtA:Change"});
    EXPECT_EQ(undo(), "abc");
    sim::pressKey(f, vbKeyBack);
    sim::pressKey(f, vbKeyBack);
    EXPECT_EQ(undo(), "abc");
    EXPECT_EQ(f.txtA.SelStart(), 3);
    sim::pressKey(f, vbKeyHome);
    sim::typeText(f.txtA, "xy");
    sim::pressKey(f, vbKeyEnd);
    sim::typeText(f.txtA, "z");
    EXPECT_EQ(undo(), "xyabc");
    EXPECT_EQ(undo(), "xyabcz");
    f.txtA.setText("code");
    f.take();
    EXPECT_EQ(undo(), "code");
    EXPECT_EQ(changes(f), Events{});
}

// The edit menu's commands press no key, so a KeyPress that drops control
// codes does not stop them; a paste still goes through the filter and is
// one undo step.
TEST_F(KeysFixture, EditMenuCommandsActWithoutAKeyAndPasteIsFilteredAndOneStep) {
    f.txtA.KeyPress = [this](int16_t& k) {
        f.events.push_back("txtA:KeyPress " + std::to_string(k));
        if (k < '0' || k > '9') k = 0; // digits only: Ctrl+Z and Ctrl+V as keys are dropped too
    };
    f.txtA.setMaxLength(5);
    sim::typeText(f.txtA, "12");
    Clipboard::SetText("345\r\n8");
    sim::editMenu(f.txtA, EditCommand::Paste);
    EXPECT_EQ(f.txtA.Text(), "12345");
    f.take();
    sim::editMenu(f.txtA, EditCommand::Undo);
    EXPECT_EQ(f.txtA.Text(), "12");
    EXPECT_EQ(f.take(), Events{"txtA:Change"});
    sim::editMenu(f.txtA, EditCommand::SelectAll);
    EXPECT_EQ(f.txtA.SelLength(), 2);
    sim::editMenu(f.txtA, EditCommand::Cut);
    EXPECT_EQ(f.txtA.Text(), "");
    EXPECT_EQ(Clipboard::GetText(), "12");
    sim::editMenu(f.txtA, EditCommand::Undo);
    EXPECT_EQ(f.txtA.Text(), "12");
    f.txtA.setSelStart(1);
    f.txtA.setSelLength(1);
    sim::editMenu(f.txtA, EditCommand::Copy);
    sim::editMenu(f.txtA, EditCommand::Delete);
    EXPECT_EQ(f.txtA.Text(), "1");
    EXPECT_EQ(Clipboard::GetText(), "2");
    EXPECT_EQ(changes(f), (Events{"txtA:Change", "txtA:Change", "txtA:Change"}));
}

TEST_F(KeysFixture, SendTabMovesAfterTheHandlerReturns) {
    f.txtA.KeyPress = [&](int16_t& k) {
        if (k == 13) {
            k = 0;
            f.sendTab();
            f.events.push_back("handler done");
        }
    };
    sim::typeText(f.txtA, "\r");
    EXPECT_EQ(f.take(), (Events{"txtA:KeyDown 13", "handler done", "txtA:LostFocus", "txtB:GotFocus"}));
}

TEST_F(KeysFixture, TabSkipsHiddenDisabledAndNonTabStopControls) {
    f.txtB.setVisible(false);
    f.cobList.setEnabled(false);
    f.cobEdit.setTabStop(false);
    f.fraTwo.setEnabled(false); // its options with it
    f.optOne[1].setValue(true); // only the selected option of a group is a stop
    std::vector<std::string> order;
    for (int i = 0; i < 8; ++i) {
        sim::pressKey(f, vbKeyTab);
        order.push_back(nameOf(*f.ActiveControl()));
    }
    EXPECT_EQ(order, (Events{"lstSingle", "lstMulti", "chkA", "optOne(1)", "btnOK", "btnCancel", "picBox", "hscA"}));
    sim::pressKey(f, vbKeyTab, vbShiftMask);
    EXPECT_EQ(f.ActiveControl(), &f.picBox);
}

TEST_F(KeysFixture, EnterAndSpaceOnAFocusedButtonClickIt) {
    sim::pressKey(f.btnOK, vbKeyReturn);
    sim::pressKey(f.btnOK, vbKeySpace);
    const Events e = f.take();
    EXPECT_EQ(std::count(e.begin(), e.end(), "btnOK:Click"), 2);
}

TEST_F(KeysFixture, EscClicksTheCancelButtonAndEnterTheDefaultOne) {
    sim::typeText(f.txtA, "\x1b");
    EXPECT_EQ(f.take(), (Events{"btnCancel:Click"})); // no key events, no focus change
    sim::typeText(f.txtA, "\r");                      // no Default button: the box gets the key
    EXPECT_EQ(f.take(), (Events{"txtA:KeyDown 13", "txtA:KeyPress 13"}));
    f.btnOK.setDefault(true);
    sim::typeText(f.txtA, "\r");
    EXPECT_EQ(f.take(), (Events{"btnOK:Click"}));
}

TEST_F(KeysFixture, KeyPreviewShowsKeysToTheFormFirstAndCanConsumeThem) {
    f.setKeyPreview(true);
    f.onKeyDown = [](int16_t& k, int16_t) {
        if (k == vbKeyF12) k = 0;
    };
    sim::pressKey(f.txtA, vbKeyF12);
    sim::typeText(f.txtA, "a");
    EXPECT_EQ(f.take(), (Events{"Form:KeyDown 123", "Form:KeyDown 65", "txtA:KeyDown 65", "Form:KeyPress 97",
                                "txtA:KeyPress 97", "txtA:Change"}));
}

TEST_F(KeysFixture, SpaceTogglesCheckBoxesAndSelectsOptions) {
    sim::pressKey(f.chkA, vbKeySpace);
    EXPECT_EQ(f.chkA.Value(), vbChecked);
    sim::pressKey(f.optOne[0], vbKeySpace);
    EXPECT_TRUE(f.optOne[0].Value());
}

TEST_F(KeysFixture, ArrowsWalkAnOptionGroupRoundTheEndAndChooseTheOptionReached) {
    f.optOne[0].setValue(true);
    f.optTwo[0].setValue(true);
    sim::focus(f.optOne[0]);
    f.take();
    sim::pressKey(f, vbKeyDown);
    EXPECT_EQ(f.ActiveControl(), &f.optOne[1]);
    EXPECT_TRUE(f.optOne[1].Value());
    EXPECT_FALSE(f.optOne[0].Value());
    EXPECT_TRUE(f.optTwo[0].Value()); // another frame is another group
    const Events e = f.take();
    EXPECT_NE(std::find(e.begin(), e.end(), "optOne(1):GotFocus"), e.end());
    EXPECT_NE(std::find(e.begin(), e.end(), "optOne(1):Click"), e.end());
    sim::pressKey(f, vbKeyRight); // past the last: the first again
    EXPECT_EQ(f.ActiveControl(), &f.optOne[0]);
    EXPECT_TRUE(f.optOne[0].Value());
    sim::pressKey(f, vbKeyUp);
    EXPECT_TRUE(f.optOne[1].Value());
    f.optOne[0].setEnabled(false); // the only other option cannot take the focus
    sim::pressKey(f, vbKeyLeft);
    EXPECT_EQ(f.ActiveControl(), &f.optOne[1]);
    EXPECT_TRUE(f.optOne[1].Value());
}

TEST_F(KeysFixture, LeftAndRightOnATabStripChooseTheNeighbouringTabAndStopAtTheEnds) {
    for (const char* caption : {"一", "二", "三"}) f.tabBody.TabsAdd(0, caption);
    sim::focus(f.tabBody);
    f.take();
    sim::pressKey(f, vbKeyRight);
    EXPECT_EQ(f.tabBody.SelectedIndex(), 2);
    EXPECT_EQ(f.take(), (Events{"tabBody:KeyDown 39", "tabBody:Click"}));
    sim::pressKey(f, vbKeyRight);
    sim::pressKey(f, vbKeyRight); // already on the last tab
    EXPECT_EQ(f.tabBody.SelectedIndex(), 3);
    sim::pressKey(f, vbKeyLeft);
    sim::pressKey(f, vbKeyLeft);
    sim::pressKey(f, vbKeyLeft); // already on the first tab
    EXPECT_EQ(f.tabBody.SelectedIndex(), 1);
    EXPECT_EQ(f.ActiveControl(), &f.tabBody);
}

} // namespace
