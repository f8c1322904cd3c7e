/*
 * Builds a test form holding one of each control kind and turns every event it raises into a
 * string in `events`, so a test can compare exact event sequences. The constructor wires single
 * controls through log and control arrays through logArray, adds the Change and Tick handlers,
 * sets a few styles and gives the controls one common position and size. take hands the collected
 * log to the test and empties it, so each check sees only what happened since the last call. The
 * form's own handlers log first and then call the optional hooks a test may set.
 */
#pragma once
#include "platform/forms/Forms.h"
#include "support/forms/Simulation.h"
#include "support/forms/TestDesktop.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A test-only window holding every kind of control. Every event of every
// control is written to `events` as "name:Event" ("name(i):Event" for array
// elements), so a test reads the order in which the layer raised them.
class AllControls : public forms::Form {
public:
    AllControls();

    std::vector<std::string> events;
    // std::exchange returns the collected log and leaves `events` empty, so a second take right
    // after the first returns nothing.
    std::vector<std::string> take() { return std::exchange(events, {}); }

    forms::Menu mnuFile{*this, "mnuFile"};
    forms::Menu mnuFile_Exit{mnuFile, "mnuFile_Exit"};
    forms::TextBox txtA{*this, "txtA"};
    forms::TextBox txtB{*this, "txtB"};
    forms::ComboBox cobList{*this, "cobList"};
    forms::ComboBox cobEdit{*this, "cobEdit"};
    forms::ListBox lstSingle{*this, "lstSingle"};
    forms::ListBox lstMulti{*this, "lstMulti"};
    forms::CheckBox chkA{*this, "chkA"};
    forms::Frame fraOne{*this, "fraOne"};
    // The two option arrays sit in different frames; FocusMouseTest relies on this to show that
    // options group by container.
    forms::ControlArray<forms::OptionButton> optOne{fraOne, "optOne", 2};
    forms::Frame fraTwo{*this, "fraTwo"};
    forms::ControlArray<forms::OptionButton> optTwo{fraTwo, "optTwo", 2};
    forms::CommandButton btnOK{*this, "btnOK"};
    forms::CommandButton btnCancel{*this, "btnCancel"};
    forms::PictureBox picBox{*this, "picBox"};
    forms::Label lblA{*this, "lblA"};
    // The array starts with elements 0 and 3 only, so index 1 is a gap: reading it raises error
    // 340 and loading index 3 again raises 360.
    forms::ControlArray<forms::Label> lblArr{*this, "lblArr", {0, 3}};
    forms::Image imgA{*this, "imgA"};
    forms::Line linA{*this, "linA"};
    forms::Shape shpA{*this, "shpA"};
    forms::HScrollBar hscA{*this, "hscA"};
    forms::VScrollBar vscA{*this, "vscA"};
    forms::Timer timA{*this, "timA"};
    forms::TabStrip tabBody{*this, "tabBody"};

    // Optional behaviour of the form's own handlers.
    std::function<void()> onLoad;
    // A hook that sets Cancel to nonzero refuses the unload; the close box, in FormLifeTest, is
    // refused this way.
    std::function<void(int16_t& Cancel, int16_t UnloadMode)> onQueryUnload;
    std::function<void(int16_t& KeyCode, int16_t Shift)> onKeyDown;

protected:
    void Form_Load() override;
    void Form_Activate() override { events.push_back("Form:Activate"); }
    void Form_Resize() override { events.push_back("Form:Resize"); }
    void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
    void Form_Unload(int16_t&) override { events.push_back("Form:Unload"); }
    void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;
    void Form_KeyPress(int16_t& KeyAscii) override { events.push_back("Form:KeyPress " + std::to_string(KeyAscii)); }

private:
    void log(forms::Control& c);
    template <class T>
    void logArray(forms::ControlArray<T>& array);
};

// A negative Index marks a control outside any array; element 2 of "lblCell" gives "lblCell(2)",
// and a plain "txtA" stays "txtA".
inline std::string nameOf(const forms::Control& c) {
    return c.Index() < 0 ? c.Name() : c.Name() + "(" + std::to_string(c.Index()) + ")";
}

inline void AllControls::log(forms::Control& c) {
    forms::Control* p = &c;
    // The name is built each time the event fires, from the control p points to.
    auto add = [this, p](const std::string& e) { events.push_back(nameOf(*p) + ":" + e); };
    // Plain assignment replaces any handler already on the control, so a test that later assigns
    // its own handler removes this logging for that event.
    c.Click = [add] { add("Click"); };
    c.DblClick = [add] { add("DblClick"); };
    c.GotFocus = [add] { add("GotFocus"); };
    c.LostFocus = [add] { add("LostFocus"); };
    // KeyDown and KeyPress log the key code as received and leave it unchanged.
    c.KeyDown = [add](int16_t& k, int16_t) { add("KeyDown " + std::to_string(k)); };
    c.KeyPress = [add](int16_t& k) { add("KeyPress " + std::to_string(k)); };
    c.MouseDown = [add](int16_t, int16_t, double, double) { add("MouseDown"); };
    c.MouseUp = [add](int16_t, int16_t, double, double) { add("MouseUp"); };
}

// Wired through ControlArray::on, so elements loaded later log too.
template <class T>
void AllControls::logArray(forms::ControlArray<T>& array) {
    using forms::Control;
    // The array's one name is read from its lowest element, so the array must hold at least one
    // element when it is wired.
    const std::string name = array[array.LBound()].Name();
    // The name is captured by value and the index comes from the call, so an element loaded or
    // unloaded later still logs as "name(i)".
    auto add = [this, name](int Index, const std::string& e) {
        events.push_back(name + "(" + std::to_string(Index) + "):" + e);
    };
    array.on(&Control::Click, [add](int i) { add(i, "Click"); });
    array.on(&Control::DblClick, [add](int i) { add(i, "DblClick"); });
    array.on(&Control::GotFocus, [add](int i) { add(i, "GotFocus"); });
    array.on(&Control::LostFocus, [add](int i) { add(i, "LostFocus"); });
    array.on(&Control::KeyDown, [add](int i, int16_t& k, int16_t) { add(i, "KeyDown " + std::to_string(k)); });
    array.on(&Control::KeyPress, [add](int i, int16_t& k) { add(i, "KeyPress " + std::to_string(k)); });
    array.on(&Control::MouseDown, [add](int i, int16_t, int16_t, double, double) { add(i, "MouseDown"); });
    array.on(&Control::MouseUp, [add](int i, int16_t, int16_t, double, double) { add(i, "MouseUp"); });
}

inline AllControls::AllControls() : Form("AllControls") {
    // The client area is 9000 by 6000 before the form is loaded.
    setClientSize(9000, 6000);
    // The frames, timer, line, shape and top menu are left out, so none of their mouse or focus
    // events reach the log.
    for (forms::Control* c :
         std::vector<forms::Control*>{&txtA, &txtB, &cobList, &cobEdit, &lstSingle, &lstMulti, &chkA, &btnOK,
                                      &btnCancel, &picBox, &lblA, &imgA, &hscA, &vscA, &tabBody, &mnuFile_Exit})
        log(*c);
    logArray(optOne);
    logArray(optTwo);
    logArray(lblArr);
    // Only these three controls log Change; changing txtB or any other control's value adds
    // nothing to `events`.
    txtA.Change = [this] { events.push_back("txtA:Change"); };
    cobEdit.Change = [this] { events.push_back("cobEdit:Change"); };
    hscA.Change = [this] { events.push_back("hscA:Change"); };
    timA.Tick = [this] { events.push_back("timA:Timer"); };
    cobList.setStyle(forms::vbComboDropdownList);
    lstMulti.setMultiSelect(forms::vbMultiSelectExtended);
    btnCancel.setCancel(true);
    // Each listed control gets the same 1200 by 330 rectangle at the top left of its container;
    // the option buttons get it in the loop below.
    for (forms::Control* c :
         std::vector<forms::Control*>{&txtA, &txtB, &cobList, &cobEdit, &lstSingle, &lstMulti, &chkA, &fraOne, &fraTwo,
                                      &btnOK, &btnCancel, &picBox, &lblA, &imgA, &hscA, &vscA, &tabBody})
        c->Move(0, 0, 1200, 330);
    // Iterating an array visits only the elements present at that moment, here 0 and 1 of each.
    for (auto* array : {&optOne, &optTwo})
        for (auto& o : *array) o.Move(0, 0, 1200, 330);
}

inline void AllControls::Form_Load() {
    // The entry is pushed before onLoad runs, so it is in the log even when onLoad throws.
    events.push_back("Form:Load");
    if (onLoad) onLoad();
}

inline void AllControls::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
    // The mode shows the source: FormLifeTest sees 0 from the close box, 1 from Unload in code and
    // 2 at session end.
    events.push_back("Form:QueryUnload " + std::to_string(UnloadMode));
    // Cancel is passed by reference, so a value the hook sets reaches the caller of
    // Form_QueryUnload.
    if (onQueryUnload) onQueryUnload(Cancel, UnloadMode);
}

inline void AllControls::Form_KeyDown(int16_t& KeyCode, int16_t Shift) {
    events.push_back("Form:KeyDown " + std::to_string(KeyCode));
    if (onKeyDown) onKeyDown(KeyCode, Shift);
}

using Events = std::vector<std::string>;
