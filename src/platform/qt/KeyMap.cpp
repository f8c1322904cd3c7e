/*
 * Translates Qt keyboard and mouse events into form-style values: modifier masks, button numbers,
 * key codes and the text a key stroke types. keyStrokeOf combines shiftOf and the private codeOf,
 * then picks the typed text. A key's code is always set, but its typed text stays empty for Tab,
 * Delete, Alt combinations, Ctrl with anything but a letter, and unprintable characters.
 */
#include "platform/qt/KeyMap.h"

#include "platform/forms/Types.h"

#include <QKeyEvent>

namespace qtui {

using namespace forms;

// Only Shift, Ctrl and Alt count; any other modifier, such as the keypad flag, adds nothing.
int16_t shiftOf(Qt::KeyboardModifiers m) {
    int16_t s = 0;
    if (m & Qt::ShiftModifier) s |= vbShiftMask;
    if (m & Qt::ControlModifier) s |= vbCtrlMask;
    if (m & Qt::AltModifier) s |= vbAltMask;
    return s;
}

// A single button becomes one form button value; any other button gives 0.
int16_t buttonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

// The set of pressed buttons becomes a mask of the three form button values.
int16_t buttonsOf(Qt::MouseButtons b) {
    int16_t out = 0;
    if (b & Qt::LeftButton) out |= vbLeftButton;
    if (b & Qt::RightButton) out |= vbRightButton;
    if (b & Qt::MiddleButton) out |= vbMiddleButton;
    return out;
}

namespace {

int16_t codeOf(int key, bool keypad) {
    // Qt's codes for A to Z are the upper-case ASCII codes, so they pass through as they are.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<int16_t>(key);
    // Keypad digits go to 96 plus the digit (keypad 5 is 101); top-row digits keep their ASCII
    // codes, 48 to 57.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<int16_t>(keypad ? 96 + (key - Qt::Key_0) : key);
    // F3 gives vbKeyF1 + 2.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<int16_t>(vbKeyF1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return vbKeyDelete;
    // Keypad operators get their own codes, distinct from the same characters on the main
    // keyboard.
    case Qt::Key_Asterisk: return keypad ? 106 : 186;
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Greater: return 190;
    case Qt::Key_Question: return 191;
    case Qt::Key_At:
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
    case Qt::Key_yen: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    case Qt::Key_AsciiCircum: return 222;
    default: return 229; // a key without a code of its own (as the input method's)
    }
}

} // namespace

KeyStroke keyStrokeOf(const QKeyEvent& e) {
    KeyStroke k;
    const int key = e.key();
    const Qt::KeyboardModifiers mods = e.modifiers();
    k.shift = shiftOf(mods);
    // The keypad flag decides whether digits and operators take their keypad codes.
    k.code = codeOf(key, mods & Qt::KeypadModifier);
    // These keys type a fixed control character, or nothing, whatever the modifiers.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: k.typed = "\r"; return k;
    case Qt::Key_Backspace: k.typed = "\b"; return k;
    case Qt::Key_Escape: k.typed = "\x1b"; return k;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return k;
    default: break;
    }
    const bool ctrl = mods & Qt::ControlModifier, alt = mods & Qt::AltModifier;
    if (alt) return k; // Alt combinations belong to menus and access keys
    if (ctrl) {
        // Ctrl+letter types the control codes 1–26 (Ctrl+V is 22).
        if (key >= Qt::Key_A && key <= Qt::Key_Z) k.typed = std::string(1, static_cast<char>(key - Qt::Key_A + 1));
        return k;
    }
    QString text = e.text();
    // When Qt gives no text for a printable key, the character is rebuilt from the key code, lower
    // case unless Shift is held, so plain A types "a".
    if (text.isEmpty() && key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
        QChar ch(key);
        text = (mods & Qt::ShiftModifier) ? QString(ch) : QString(ch.toLower());
    }
    // Other control characters type nothing.
    if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F) k.typed = text.toStdString();
    return k;
}

} // namespace qtui
