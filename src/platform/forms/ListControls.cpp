/*
 * Lists of string items, each with an ItemData value and a selected flag, plus the chosen
 * ListIndex and the position of the last added item. Bad positions raise run-time errors with the
 * codes below. Every change of the chosen item calls the virtual selectionMoved hook before Click
 * is raised. ComboBox uses that hook to keep its edit text in step with the chosen item, and
 * ListBox uses it to keep TopIndex inside the list. ListBox also keeps an anchor for extended
 * multi-select.
 */
#include "platform/forms/ListControls.h"

#include "platform/text/RuntimeError.h"

#include <algorithm>

namespace forms {

namespace {
constexpr int InvalidCall = 5;         // RemoveItem / AddItem position outside the list
constexpr int InvalidValue = 380;      // ListIndex outside the list
constexpr int InvalidArrayIndex = 381; // List / ItemData / Selected outside the list
constexpr int ReadOnlyText = 383;      // Text of a drop-down list that matches no item
} // namespace

ListControl::ListControl(ControlKind kind, Container& parent, ControlName name, int index)
    : Control(kind, parent, std::move(name), index) {
    setBackColor(vbWindowBackground);
    setForeColor(vbWindowText);
}

// Valid positions are 0 to ListCount()-1, so an empty list rejects every index.
void ListControl::checkItem(int index, int error) const {
    if (index < 0 || index >= ListCount()) text::raise(error);
}

void ListControl::AddItem(std::string_view item, int index) {
    // Both -1 and ListCount() append. Example: with 3 items, AddItem("x", 1) inserts at 1 and a
    // ListIndex of 2 becomes 3.
    if (index < -1 || index > ListCount()) text::raise(InvalidCall);
    const int at = index < 0 ? ListCount() : index;
    items_.insert(items_.begin() + at, Item{std::string(item)});
    newIndex_ = at;
    // Keeps ListIndex on the same item, including when the item sits exactly at the insert
    // position. No selectionMoved call is needed because the chosen item does not change; -1 stays
    // -1 because at is never negative.
    if (listIndex_ >= at) ++listIndex_;
    changed(Prop::Items);
}

void ListControl::RemoveItem(int index) {
    checkItem(index, InvalidCall);
    items_.erase(items_.begin() + index);
    newIndex_ = -1;
    // Removing the chosen item clears the choice and tells the subclass. Removing an earlier item
    // only shifts the index down, so it still names the same item.
    if (index == listIndex_) {
        listIndex_ = -1;
        selectionMoved();
    } else if (index < listIndex_) {
        --listIndex_;
    }
    changed(Prop::Items);
}

void ListControl::Clear() {
    items_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    selectionMoved();
    changed(Prop::Items);
}

std::string ListControl::List(int index) const {
    // Out of range gives an empty string, not an error; ComboBox::Text relies on this when
    // ListIndex is -1.
    if (index < 0 || index >= ListCount()) return {};
    return items_[static_cast<size_t>(index)].text;
}

void ListControl::setList(int index, std::string_view text) {
    checkItem(index, InvalidArrayIndex);
    items_[static_cast<size_t>(index)].text = std::string(text);
    changed(Prop::Items);
}

int32_t ListControl::ItemData(int index) const {
    checkItem(index, InvalidArrayIndex);
    return items_[static_cast<size_t>(index)].data;
}

void ListControl::setItemData(int index, int32_t value) {
    checkItem(index, InvalidArrayIndex);
    // Reports no change, because ItemData is not shown.
    items_[static_cast<size_t>(index)].data = value;
}

void ListControl::setListIndex(int index) {
    // -1 is accepted and deselects. Setting the current index again returns before any Click.
    if (index < -1 || index >= ListCount()) text::raise(InvalidValue);
    if (index == listIndex_) return;
    listIndex_ = index;
    selectionMoved();
    changed(Prop::ListIndex);
    raise(Click);
}

// Does no bounds check: the caller validates the index. Unlike setListIndex, it raises Click even
// when the same item is chosen again.
void ListControl::choose(int index, int16_t Shift) {
    (void)Shift;
    listIndex_ = index;
    selectionMoved();
    changed(Prop::ListIndex);
    raise(Click);
}

void ListControl::copyFrom(const Control& source) {
    Control::copyFrom(source);
    const auto& s = static_cast<const ListControl&>(source);
    items_ = s.items_;
    listIndex_ = s.listIndex_;
    newIndex_ = s.newIndex_;
}

// ---- ComboBox ----

ComboBox::ComboBox(Container& parent, ControlName name, int index)
    : ListControl(ControlKind::ComboBox, parent, std::move(name), index) {}

void ComboBox::setStyle(int16_t style) {
    style_ = style;
    changed(Prop::Appearance);
}

std::string ComboBox::Text() const {
    // A drop-down list has no edit text of its own, so its text is the chosen item, or empty when
    // nothing is chosen.
    if (style_ == vbComboDropdownList) return List(listIndex_);
    return edit_.text();
}

void ComboBox::setText(std::string_view text) {
    if (style_ == vbComboDropdownList) {
        // Exact, case-sensitive comparison; the first equal item wins. A text that matches no item
        // raises an error and leaves the list as it was.
        const auto found = std::find_if(items_.begin(), items_.end(), [&](const Item& i) { return i.text == text; });
        if (found == items_.end()) text::raise(ReadOnlyText);
        // Goes through setListIndex, so the hook and Click follow, unless that item is already
        // chosen.
        setListIndex(static_cast<int>(found - items_.begin()));
        return;
    }
    // The edit's setText tells whether the text actually differs, which decides whether ListIndex
    // is re-matched and Change is raised.
    editDone(edit_.setText(text));
}

void ComboBox::setSelStart(long v) {
    // Collapses the selection to an empty one at v.
    edit_.select(v, 0);
    changed(Prop::Selection);
}

void ComboBox::setSelLength(long v) {
    // Keeps the current start and changes only the length.
    edit_.select(edit_.selStart(), v);
    changed(Prop::Selection);
}

void ComboBox::setIMEMode(int16_t v) {
    if (v == imeMode_) return;
    imeMode_ = v;
    changed(Prop::Behaviour);
}

// A new edit text (typed or set) points ListIndex at the first equal item,
// or -1, without Click.
void ComboBox::editDone(bool textChanged) {
    if (textChanged) {
        const auto found =
            std::find_if(items_.begin(), items_.end(), [&](const Item& i) { return i.text == edit_.text(); });
        // Example: for items "a", "b", "a" and edit text "a", the match is 0.
        const int match = found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
        if (match != listIndex_) {
            listIndex_ = match;
            changed(Prop::ListIndex);
        }
        changed(Prop::Text);
    }
    // Selection is reported even when the text is unchanged. Change comes last, after ListIndex
    // and Text have been reported.
    changed(Prop::Selection);
    if (textChanged) raise(Change);
}

// The edit part of a drop-down combo shows the chosen item, all selected
// (no Change: a choice raises Click). Losing the selection keeps what was typed.
void ComboBox::selectionMoved() {
    if (style_ == vbComboDropdown && listIndex_ >= 0) {
        if (edit_.setText(List(listIndex_))) changed(Prop::Text);
        edit_.select(0, edit_.length());
        changed(Prop::Selection);
    } else if (style_ == vbComboDropdown && items_.empty()) {
        if (edit_.setText({})) changed(Prop::Text);
    }
}

void ComboBox::copyFrom(const Control& source) {
    ListControl::copyFrom(source);
    const auto& s = static_cast<const ComboBox&>(source);
    style_ = s.style_;
    imeMode_ = s.imeMode_;
    // Copies the edit text only; the edit's selection is left as the edit keeps it.
    edit_.setText(s.edit_.text());
}

// ---- ListBox ----

ListBox::ListBox(Container& parent, ControlName name, int index)
    : ListControl(ControlKind::ListBox, parent, std::move(name), index) {}

void ListBox::setMultiSelect(int16_t v) {
    multiSelect_ = v;
    changed(Prop::Behaviour);
}

bool ListBox::Selected(int index) const {
    checkItem(index, InvalidArrayIndex);
    // In a single-select list, Selected is read from ListIndex and the items' flags are ignored.
    if (multiSelect_ == vbMultiSelectNone) return index == listIndex_;
    return items_[static_cast<size_t>(index)].selected;
}

void ListBox::setSelected(int index, bool value) {
    checkItem(index, InvalidArrayIndex);
    if (multiSelect_ == vbMultiSelectNone) {
        // Deselecting an item that is not the chosen one does nothing.
        if (value) setListIndex(index);
        else if (index == listIndex_) setListIndex(-1);
        return;
    }
    auto& item = items_[static_cast<size_t>(index)];
    if (item.selected == value) return;
    item.selected = value;
    // Multi-select raises Click only for a real change and leaves ListIndex where it was.
    changed(Prop::ListIndex);
    raise(Click);
}

int ListBox::SelCount() const {
    if (multiSelect_ == vbMultiSelectNone) return listIndex_ >= 0 ? 1 : 0;
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i.selected; }));
}

void ListBox::setTopIndex(int v) {
    // Example: with 5 items, 9 becomes 4; an empty list gives 0.
    v = std::clamp(v, 0, std::max(0, ListCount() - 1));
    if (v == topIndex_) return;
    topIndex_ = v;
    changed(Prop::TopIndex);
}

// A person's choice: in an extended list a plain click selects only the
// item, Ctrl toggles it and Shift selects the range from the anchor; in a
// simple list a click toggles.
void ListBox::choose(int index, int16_t Shift) {
    if (multiSelect_ == vbMultiSelectNone) {
        ListControl::choose(index, Shift);
        return;
    }
    // The index is assumed valid, because Form::dispatchChoose checks it.
    auto& item = items_[static_cast<size_t>(index)];
    if (multiSelect_ == vbMultiSelectSimple || (Shift & vbCtrlMask)) {
        item.selected = !item.selected;
        anchor_ = index;
    } else if ((Shift & vbShiftMask) && anchor_ >= 0 && anchor_ < ListCount()) {
        const int low = std::min(anchor_, index), high = std::max(anchor_, index);
        for (int i = 0; i < ListCount(); ++i) items_[static_cast<size_t>(i)].selected = i >= low && i <= high;
    } else {
        for (auto& i : items_) i.selected = false;
        item.selected = true;
        anchor_ = index;
    }
    // The chosen item moves without the selectionMoved hook being called.
    listIndex_ = index;
    changed(Prop::ListIndex);
    raise(Click);
}

void ListBox::selectionMoved() {
    // Keeps TopIndex at a valid row after items were removed or cleared.
    if (ListCount() == 0) topIndex_ = 0;
    else topIndex_ = std::min(topIndex_, ListCount() - 1);
}

void ListBox::copyFrom(const Control& source) {
    ListControl::copyFrom(source);
    const auto& s = static_cast<const ListBox&>(source);
    multiSelect_ = s.multiSelect_;
    topIndex_ = s.topIndex_;
}

} // namespace forms
