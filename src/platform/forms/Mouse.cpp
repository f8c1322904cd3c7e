// Mouse input and the other input of controls and windows: the press moves
// the focus first, the pressed control keeps the mouse until release, and a
// double click is press, release, Click, DblClick, release.
#include "platform/forms/Boundary.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Containers.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListControls.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

bool isCancelButton(const Control& c) {
    // Only a command button can count as a Cancel button.
    return c.kind() == ControlKind::CommandButton && static_cast<const CommandButton&>(c).Cancel();
}

// Coordinates are relative to the control; its right and bottom edges are outside.
bool inside(const Control& c, double x, double y) { return x >= 0 && y >= 0 && x < c.Width() && y < c.Height(); }

// Both checks take the form into account, so a hidden or disabled container blocks its controls.
bool usable(const Control& c) { return c.visibleOnForm() && c.enabledOnForm(); }

} // namespace

// What a left-button release inside the pressed control does. For a check box, a grayed value
// becomes checked.
void Form::clickAction(Control& c) {
    switch (c.kind()) {
    case ControlKind::CheckBox: {
        auto& box = static_cast<CheckBox&>(c);
        box.setValue(box.Value() == vbChecked ? vbUnchecked : vbChecked);
        break;
    }
    case ControlKind::OptionButton: static_cast<OptionButton&>(c).setValue(true); break;
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar:
    case ControlKind::TabStrip:
    case ControlKind::Menu:
    case ControlKind::Line:
    case ControlKind::Shape:
    // For these kinds, Click comes from their own choice handling, so a release must not raise a
    // second one.
    case ControlKind::Timer: break; // their Click is a choice, or they have none
    default: raise(c.Click); break;
    }
}

void Form::dispatchMouseDown(Control& c, int16_t Button, int16_t Shift, double X, double Y, int clicks) {
    detail::boundary([&] {
        // Clears the state of any earlier press, so a lost or double press does not leak into this
        // one.
        pressLost_ = secondClick_ = false;
        captured_ = nullptr;
        if (!usable(c)) return;
        // A Cancel button is pressed without taking the focus, so the focused
        // box's LostFocus validation does not run.
        if (takesFocus(c.kind()) && !isCancelButton(c) && !focusForInput(c)) {
            pressLost_ = true; // the focus was kept elsewhere: the press is lost
            return;
        }
        captured_ = &c;
        // The second press of a double click raises DblClick instead of MouseDown. A command
        // button takes it as an ordinary press, so two quick presses give two Clicks.
        if (clicks >= 2 && c.kind() != ControlKind::CommandButton) {
            secondClick_ = true;
            raise(c.DblClick);
        } else {
            raise(c.MouseDown, Button, Shift, X, Y);
        }
    });
}

void Form::dispatchMouseMove(Control& c, int16_t Button, int16_t Shift, double X, double Y) {
    detail::boundary([&] {
        // While captured, moves go to the pressed control even outside its bounds.
        Control* target = captured_ ? captured_ : &c;
        if (usable(*target)) raise(target->MouseMove, Button, Shift, X, Y);
    });
}

void Form::dispatchMouseUp(Control& c, int16_t Button, int16_t Shift, double X, double Y) {
    detail::boundary([&] {
        // The release of a lost press raises nothing at all.
        if (pressLost_) {
            pressLost_ = false;
            return;
        }
        Control* target = captured_ ? captured_ : &c;
        captured_ = nullptr;
        if (!usable(*target)) return;
        raise(target->MouseUp, Button, Shift, X, Y);
        // The release that ends a double click raises no Click.
        if (secondClick_) {
            secondClick_ = false;
            return;
        }
        // Usability is checked again because the MouseUp handler may have hidden or disabled the
        // control. Only a left-button release inside the pressed control clicks it.
        if (Button == vbLeftButton && inside(*target, X, Y) && usable(*target)) clickAction(*target);
    });
}

void Form::dispatchChoose(ListControl& list, int index, int16_t Shift) {
    detail::boundary([&] {
        // A list choice first needs the focus, and an index outside the list is ignored.
        if (!usable(list) || !focusForInput(list)) return;
        if (index >= 0 && index < list.ListCount()) list.choose(index, Shift);
    });
}

void Form::dispatchListDblClick(ListControl& list, int index) {
    detail::boundary([&] {
        if (!usable(list) || !focusForInput(list)) return;
        if (index >= 0 && index < list.ListCount()) list.choose(index, 0);
        // DblClick is raised even for an index outside the list, such as a double click below the
        // last item, and after the choice's Click.
        raise(list.DblClick);
    });
}

void Form::dispatchTopIndex(ListBox& list, int index) {
    // There is no usability check here; setTopIndex clamps the value.
    detail::boundary([&] { list.setTopIndex(index); });
}

void Form::dispatchSelection(Control& box, long start, long length) {
    detail::boundary([&] {
        if (box.kind() == ControlKind::TextBox) {
            auto& t = static_cast<TextBox&>(box);
            // The selection is set directly, with no property change reported.
            t.edit().select(start, length);
        } else if (box.kind() == ControlKind::ComboBox) {
            static_cast<ComboBox&>(box).edit().select(start, length);
        }
    });
}

void Form::dispatchScroll(ScrollBar& bar, int value) {
    detail::boundary([&] {
        if (!usable(bar)) return;
        // Min may be greater than Max. Example: Min 100, Max 0 and value 150 give 100.
        const int low = std::min(bar.Min(), bar.Max()), high = std::max(bar.Min(), bar.Max());
        bar.setValue(static_cast<int16_t>(std::clamp(value, low, high)));
    });
}

void Form::dispatchTab(TabStrip& strip, int tab) {
    detail::boundary([&] {
        if (!usable(strip) || !focusForInput(strip)) return;
        // Tabs are numbered from 1.
        if (tab >= 1 && tab <= strip.TabsCount()) strip.SelectTab(tab);
    });
}

void Form::dispatchMenu(Menu& menu) {
    detail::boundary([&] {
        if (usable(menu)) raise(menu.Click);
    });
}

void Form::dispatchTimer(Timer& timer) {
    detail::boundary([&] {
        if (timer.running()) raise(timer.Tick);
    });
}

void Form::dispatchClose(int16_t unloadMode) {
    detail::boundary([&] { unloadWith(unloadMode); });
}

void Form::dispatchActivate() {
    detail::boundary([&] {
        if (visible_) activate();
    });
}

void Form::dispatchResize(double clientWidth, double clientHeight) {
    detail::boundary([&] {
        if (clientWidth == clientWidth_ && clientHeight == clientHeight_) return;
        // Maximising says nothing of the size asked for the normal window,
        // nor does coming back to the size it gave.
        const auto pixels = [](double twips) { return std::lround(twips / TwipsPerPixel); };
        const bool backToAsked =
            pixels(clientWidth) == pixels(askedClient_.first) && pixels(clientHeight) == pixels(askedClient_.second);
        // The asked outer size is forgotten only when a normal window gets a size other than the
        // one it asked for.
        if (windowState_ == vbNormal && !backToAsked) outerAsked_.reset();
        clientWidth_ = clientWidth;
        clientHeight_ = clientHeight;
        // Before load, the size is recorded without raising Form_Resize.
        if (loaded_) Form_Resize();
    });
}

void Form::dispatchMoved(double left, double top) {
    // Only the stored position changes: there is no boundary and no event.
    left_ = left;
    top_ = top;
}

void Form::dispatchWindowState(int16_t state) {
    detail::boundary([&] {
        if (state == windowState_) return;
        windowState_ = state;
        if (loaded_) Form_Resize();
    });
}

} // namespace forms
