/*
 * Keeps the tab captions in a vector and a 1-based selected index beside it, with 0 meaning no
 * tab. Each change to the tabs reports Prop::Tabs so a shown form can redraw, and only SelectTab
 * raises Click. Reading, renaming or selecting a tab outside 1..TabsCount raises error 380 through
 * checkTab.
 */
#include "platform/forms/TabStrip.h"

#include "platform/text/RuntimeError.h"

#include <algorithm>

namespace forms {

TabStrip::TabStrip(Container& parent, ControlName name, int index)
    : Control(ControlKind::TabStrip, parent, std::move(name), index) {}

void TabStrip::checkTab(int index) const {
    if (index < 1 || index > TabsCount()) text::raise(380);
}

void TabStrip::TabsClear() {
    tabs_.clear();
    // With the selection at 0, the next TabsAdd selects the tab it adds.
    selected_ = 0;
    changed(Prop::Tabs);
}

void TabStrip::TabsAdd(int index, std::string caption) {
    // Both 0 and TabsCount()+1 append: with 3 tabs, 0 and 4 insert at position 4, while 5 raises.
    if (index < 0 || index > TabsCount() + 1) text::raise(380);
    const int at = index == 0 ? TabsCount() + 1 : index;
    tabs_.insert(tabs_.begin() + (at - 1), std::move(caption));
    // Inserting at or before the selected tab shifts the index, so the same tab stays selected:
    // with tab 2 selected, an insert at 1 moves the selection to 3.
    if (selected_ == 0) selected_ = 1; // the first tab is selected, silently
    else if (at <= selected_) ++selected_;
    changed(Prop::Tabs);
}

const std::string& TabStrip::TabCaption(int index) const {
    checkTab(index);
    return tabs_[static_cast<size_t>(index - 1)];
}

void TabStrip::setTabCaption(int index, std::string caption) {
    checkTab(index);
    tabs_[static_cast<size_t>(index - 1)] = std::move(caption);
    changed(Prop::Tabs);
}

void TabStrip::SelectTab(int index) {
    checkTab(index);
    selected_ = index;
    changed(Prop::Tabs);
    // Click is raised even when index was already the selected tab.
    raise(Click);
}

double TabStrip::ClientWidth() const { return std::max(0.0, Width() - 2 * FrameInset); }
// Clamped at zero, so a strip smaller than its frame reports no client area: Height 300 gives 300
// − 360 − 60, which becomes 0.
double TabStrip::ClientHeight() const { return std::max(0.0, Height() - TabRowHeight - 2 * FrameInset); }

void TabStrip::copyFrom(const Control& source) {
    Control::copyFrom(source);
    // Precondition: source is a TabStrip, because the static_cast assumes it.
    const auto& s = static_cast<const TabStrip&>(source);
    tabs_ = s.tabs_;
    selected_ = s.selected_;
}

} // namespace forms
