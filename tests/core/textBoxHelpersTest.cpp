/*
 * Tests gsKeyNumOnly and gsTextSelectAll on a headless TestDesktop that counts beeps, first on raw
 * key codes and then through NumberDialog driven by simulated typing. NumberDialog passes each key
 * through gsKeyNumOnly, turns a surviving Enter into a Tab, and selects the whole text whenever
 * its number box gets the focus.
 */
#include "core/textBoxHelpers.h"

#include "platform/forms/Forms.h"
#include "support/forms/Simulation.h"
#include "support/forms/TestDesktop.h"

#include <gtest/gtest.h>

namespace {

// A dialog with a digits-only box whose Enter moves on, as the entry dialogs do.
class NumberDialog : public forms::Form {
public:
    NumberDialog() : Form("NumberDialog") {
        txtNumber.KeyPress = [this](int16_t& KeyAscii) { txtNumber_KeyPress(KeyAscii); };
        txtNumber.GotFocus = [this] { gsTextSelectAll(txtNumber); };
    }
    forms::TextBox txtNumber{*this, "txtNumber"};
    forms::CommandButton btnDelete{*this, "btnDelete"};
    forms::TextBox txtNext{*this, "txtNext"};

private:
    void txtNumber_KeyPress(int16_t& KeyAscii) {
        gsKeyNumOnly(KeyAscii);
        // Enter passes the filter, so it is cleared here to keep it out of the box before the
        // focus moves to the next tab stop.
        if (KeyAscii == 13) {
            KeyAscii = 0;
            sendTab();
        }
    }
};

TEST(gsKeyNumOnly, LetsDigitsBackspaceAndEnterThroughAndDropsTheRestWithABeep) {
    forms::doubles::TestDesktop desk;
    const struct {
        int16_t in, out;
    } cases[] = {{'0', '0'}, {'5', '5'}, {'9', '9'}, {8, 8},  {13, 13},
                 {'a', 0},   {'/', 0},   {':', 0},   {22, 0}, {-32096, 0}};
    // Digits, 8 and 13 pass unchanged; every other code in the table, negative ones included,
    // becomes 0 and adds exactly one beep.
    long beeps = 0;
    for (auto c : cases) {
        int16_t k = c.in;
        gsKeyNumOnly(k);
        EXPECT_EQ(k, c.out) << c.in;
        if (c.out == 0) ++beeps;
        EXPECT_EQ(desk.beeps(), beeps) << c.in;
    }
}

TEST(gsKeyNumOnly, TypingIntoANumberBoxKeepsDigitsAndEnterMovesOn) {
    forms::doubles::TestDesktop desk;
    NumberDialog f;
    f.btnDelete.setTabStop(false);
    f.Show();
    // The 'a' is dropped with one beep, and the Enter leaves the box without adding a character.
    forms::sim::typeText(f.txtNumber, "1a2\r");
    EXPECT_EQ(f.txtNumber.Text(), "12");
    EXPECT_EQ(desk.beeps(), 1);
    EXPECT_EQ(f.ActiveControl(), &f.txtNext); // the button is no tab stop
}

TEST(gsTextSelectAll, SelectsTheWholeTextInCharacters) {
    forms::doubles::TestDesktop desk;
    NumberDialog f;
    f.txtNumber.setText("平成22年");
    f.Show(); // the box gets the focus and selects all
    EXPECT_EQ(f.txtNumber.SelStart(), 0);
    // All five characters are selected, so the length counts characters, not bytes; typing then
    // replaces the whole text.
    EXPECT_EQ(f.txtNumber.SelLength(), 5);
    forms::sim::typeText(f.txtNumber, "7");
    EXPECT_EQ(f.txtNumber.Text(), "7");
}

} // namespace
