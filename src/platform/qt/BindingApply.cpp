// The model into the widget: each property push reads the new value from
// the model and sets it on the widget with the widget's signals blocked, so
// nothing comes back as input.
#include "platform/qt/Binding.h"

#include "platform/forms/Buttons.h"
#include "platform/forms/Containers.h"
#include "platform/forms/ListControls.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/Convert.h"

#include <QComboBox>
#include <QItemSelection>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>

namespace qtui {

using forms::ControlKind;
using forms::Prop;

namespace {

Qt::Alignment horizontal(int16_t alignment) {
    return alignment == forms::vbRightJustify ? Qt::AlignRight
           : alignment == forms::vbCenter     ? Qt::AlignHCenter
                                              : Qt::AlignLeft;
}

// Background and text colours as palette roles; the disabled text keeps the
// palette's grey.
void setColors(QWidget* w, QPalette::ColorRole backRole, QPalette::ColorRole foreRole, const forms::Control& c) {
    QPalette p = w->palette();
    p.setColor(backRole, toQColor(c.BackColor()));
    const QColor fore = toQColor(c.ForeColor());
    p.setColor(QPalette::Active, foreRole, fore);
    p.setColor(QPalette::Inactive, foreRole, fore);
    w->setPalette(p);
}

// Brings a stock item view's rows in line with the model's items. Every
// change of the model's items is pushed at once, so the rows differ by one
// append, insert, removal or rename: each is handled without rebuilding.
template <class W>
void syncItems(W* w, const forms::ListControl& model) {
    const int n = model.ListCount(), m = w->count();
    auto text = [&](int i) { return qs(model.List(i)); };
    auto set = [&](int i) {
        if constexpr (std::is_same_v<W, QComboBox>) w->setItemText(i, text(i));
        else w->item(i)->setText(text(i));
    };
    auto insert = [&](int i) {
        if constexpr (std::is_same_v<W, QComboBox>) w->insertItem(i, text(i));
        else w->insertItem(i, text(i));
    };
    auto remove = [&](int i) {
        if constexpr (std::is_same_v<W, QComboBox>) w->removeItem(i);
        else delete w->takeItem(i);
    };
    auto itemText = [&](int i) {
        if constexpr (std::is_same_v<W, QComboBox>) return w->itemText(i);
        else return w->item(i)->text();
    };
    if (n == 0) {
        w->clear();
    } else if (n == m + 1 && model.NewIndex() >= 0 && model.NewIndex() <= m) {
        insert(model.NewIndex());
    } else if (n == m) {
        for (int i = 0; i < n; ++i)
            if (itemText(i) != text(i)) set(i);
    } else if (n == m - 1) {
        int i = 0;
        while (i < n && itemText(i) == text(i)) ++i;
        remove(i);
    } else {
        w->clear();
        for (int i = 0; i < n; ++i) insert(i);
    }
}

// The control's place in its container, whether it shows and takes input:
// the same for every kind.
void applyPlacement(Binding& b, Prop what) {
    forms::Control& c = *b.control;
    switch (what) {
    case Prop::Geometry: b.widget->setGeometry(px(c.Left()), px(c.Top()), px(c.Width()), px(c.Height())); break;
    case Prop::Visible: b.widget->setVisible(c.Visible()); break;
    case Prop::Enabled: b.widget->setEnabled(c.Enabled()); break;
    case Prop::ZOrder: {
        // Under the widget of the next control of the container that has one.
        const auto& kids = c.parent().children();
        auto it = std::find(kids.begin(), kids.end(), &c);
        for (++it; it != kids.end(); ++it) {
            if (Binding* above = bindingOf(**it)) {
                b.widget->stackUnder(above->widget);
                return;
            }
        }
        b.widget->raise();
        break;
    }
    default: break; // the model keeps the tab order
    }
}

void applyFont(Binding& b) {
    b.widget->setFont(toQFont(b.control->font()));
    b.widget->update();
}

void applyPointer(Binding& b) {
    const int16_t pointer = b.control->MousePointer();
    Qt::CursorShape shape;
    if (b.widget == b.inner) b.inner->setOwnPointer(pointer); // its items may show their own
    else if (toCursor(pointer, shape)) b.widget->setCursor(shape);
    else b.widget->unsetCursor();
}

// The back and fore colours, which are applied together.
void applyColors(Binding& b) {
    forms::Control& c = *b.control;
    QWidget* w = b.widget;
    switch (c.kind()) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox: {
        const QSignalBlocker block(w);
        setColors(w, QPalette::Base, QPalette::Text, c);
        break;
    }
    case ControlKind::CheckBox: setColors(w, QPalette::Window, QPalette::WindowText, c); break;
    case ControlKind::OptionButton: {
        const QSignalBlocker block(w);
        w->setAutoFillBackground(true);
        setColors(w, QPalette::Window, QPalette::WindowText, c);
        break;
    }
    case ControlKind::Frame:
        static_cast<FrameWidget*>(w)->setColors(toQColor(c.ForeColor()), toQColor(c.BackColor()));
        break;
    case ControlKind::PictureBox: static_cast<BoxWidget*>(w)->setBackground(toQColor(c.BackColor())); break;
    case ControlKind::UserControl: static_cast<PictureWidget*>(w)->setBackground(toQColor(c.BackColor())); break;
    default: break;
    }
}

// A drop-down combo has an edit field that shows the model's text; the
// other styles have none.
void applyComboStyle(Binding& b) {
    auto* w = static_cast<QComboBox*>(b.widget);
    const bool editable = static_cast<forms::ComboBox&>(*b.control).Style() == forms::vbComboDropdown;
    if (w->isEditable() == editable) return;
    const QSignalBlocker block(w);
    w->setEditable(editable);
    if (editable) {
        w->setInsertPolicy(QComboBox::NoInsert);
        w->setCompleter(nullptr);
        // Qt would choose the item matching the edit's text when the
        // edit loses the focus, as if a person had chosen it, and so
        // pull the focus back: what is typed stays the model's text.
        QObject::disconnect(w->lineEdit(), &QLineEdit::editingFinished, w, nullptr);
        connectEdit(b, w->lineEdit());
    }
    b.apply(Prop::Behaviour);
    b.apply(Prop::Items);
}

// A check or option box justified to the right has its box on the right.
Qt::LayoutDirection boxSide(int16_t alignment) {
    return alignment == forms::vbRightJustify ? Qt::RightToLeft : Qt::LeftToRight;
}

// Alignment, borders, and whether a combo has an edit field.
void applyAppearance(Binding& b) {
    forms::Control& c = *b.control;
    QWidget* w = b.widget;
    switch (c.kind()) {
    case ControlKind::TextBox: {
        const QSignalBlocker block(w);
        static_cast<QLineEdit*>(w)->setAlignment(horizontal(static_cast<forms::TextBox&>(c).Alignment()) |
                                                 Qt::AlignVCenter);
        break;
    }
    case ControlKind::ComboBox: applyComboStyle(b); break;
    case ControlKind::CheckBox: w->setLayoutDirection(boxSide(static_cast<forms::CheckBox&>(c).Alignment())); break;
    case ControlKind::OptionButton: {
        const QSignalBlocker block(w);
        w->setLayoutDirection(boxSide(static_cast<forms::OptionButton&>(c).Alignment()));
        break;
    }
    case ControlKind::Frame:
        static_cast<FrameWidget*>(w)->setBorder(static_cast<forms::Frame&>(c).BorderStyle() != 0);
        break;
    case ControlKind::PictureBox:
        static_cast<BoxWidget*>(w)->setBorder(static_cast<forms::PictureBox&>(c).BorderStyle() != 0);
        break;
    default: break;
    }
}

// The captions of buttons, check and option boxes and frames.
void applyCaption(Binding& b) {
    forms::Control& c = *b.control;
    switch (c.kind()) {
    case ControlKind::CheckBox:
        static_cast<CheckBoxWidget*>(b.widget)->setText(qs(static_cast<forms::CheckBox&>(c).Caption()));
        break;
    case ControlKind::OptionButton: {
        const QSignalBlocker block(b.widget);
        static_cast<QRadioButton*>(b.widget)->setText(qs(static_cast<forms::OptionButton&>(c).Caption()));
        break;
    }
    case ControlKind::CommandButton:
        static_cast<QPushButton*>(b.widget)->setText(qs(static_cast<forms::CommandButton&>(c).Caption()));
        break;
    case ControlKind::Frame:
        static_cast<FrameWidget*>(b.widget)->setCaption(qs(static_cast<forms::Frame&>(c).Caption()));
        break;
    default: break;
    }
}

// The model's selection, and its text when that changed, into an edit field.
template <class Model>
void showEdit(QLineEdit* edit, const Model& m, Prop what) {
    if (what == Prop::Text) edit->setText(qs(m.Text()));
    if (m.SelLength() > 0) edit->setSelection(static_cast<int>(m.SelStart()), static_cast<int>(m.SelLength()));
    else edit->setCursorPosition(static_cast<int>(m.SelStart()));
}

// The text and selection of text boxes and of drop-down combos' edit fields.
void applyEdit(Binding& b, Prop what) {
    forms::Control& c = *b.control;
    if (c.kind() == ControlKind::TextBox) {
        auto* w = static_cast<QLineEdit*>(b.widget);
        const QSignalBlocker block(w);
        showEdit(w, static_cast<forms::TextBox&>(c), what);
    } else if (c.kind() == ControlKind::ComboBox) {
        auto& m = static_cast<forms::ComboBox&>(c);
        if (m.Style() != forms::vbComboDropdown) return;
        auto* w = static_cast<QComboBox*>(b.widget);
        const QSignalBlocker block(w), blockEdit(w->lineEdit());
        showEdit(w->lineEdit(), m, what);
    }
}

void applyComboItems(Binding& b, Prop what) {
    if (what != Prop::Items && what != Prop::ListIndex) return;
    auto& m = static_cast<forms::ComboBox&>(*b.control);
    auto* w = static_cast<QComboBox*>(b.widget);
    const QSignalBlocker block(w), blockEdit(w->lineEdit());
    if (what == Prop::Items) syncItems(w, m);
    w->setCurrentIndex(m.ListIndex());
    if (m.Style() == forms::vbComboDropdown) b.apply(Prop::Text); // the edit keeps the model's text
}

// The chosen item, or in a list of several choices every selected one.
void showChosen(QListWidget* w, const forms::ListBox& m) {
    if (m.MultiSelect() == forms::vbMultiSelectNone) {
        if (m.ListIndex() < 0) w->clearSelection();
        else w->setCurrentRow(m.ListIndex());
        return;
    }
    // The runs of selected items in one selection: item by item, Qt
    // merges each into the selection, which makes selecting every
    // item of a long list one by one take minutes.
    QItemSelection selection;
    for (int i = 0; i < m.ListCount(); ++i) {
        if (!m.Selected(i)) continue;
        const int first = i;
        while (i + 1 < m.ListCount() && m.Selected(i + 1)) ++i;
        selection.select(w->model()->index(first, 0), w->model()->index(i, 0));
    }
    w->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (m.ListIndex() >= 0) w->setCurrentRow(m.ListIndex(), QItemSelectionModel::NoUpdate);
}

void applyListItems(Binding& b, Prop what) {
    auto& m = static_cast<forms::ListBox&>(*b.control);
    auto* w = static_cast<QListWidget*>(b.widget);
    const QSignalBlocker block(w);
    if (what == Prop::TopIndex) {
        if (m.TopIndex() < w->count()) w->scrollToItem(w->item(m.TopIndex()), QAbstractItemView::PositionAtTop);
        return;
    }
    if (what != Prop::Items && what != Prop::ListIndex) return;
    if (what == Prop::Items) syncItems(w, m);
    showChosen(w, m);
    // Nothing chosen: no current row either (Qt would mark one).
    if (m.ListIndex() < 0) w->selectionModel()->clearCurrentIndex();
    if (m.ListIndex() >= 0) w->scrollToItem(w->item(m.ListIndex()));
    if (what == Prop::Items) b.apply(Prop::TopIndex);
}

void applyTabs(Binding& b) {
    auto& m = static_cast<forms::TabStrip&>(*b.control);
    QTabBar* bar = static_cast<TabStripWidget*>(b.widget)->bar();
    const QSignalBlocker block(bar);
    while (bar->count() > m.TabsCount()) bar->removeTab(bar->count() - 1);
    for (int i = 1; i <= m.TabsCount(); ++i) {
        if (i > bar->count()) bar->addTab(qs(m.TabCaption(i)));
        else bar->setTabText(i - 1, qs(m.TabCaption(i)));
    }
    bar->setCurrentIndex(m.SelectedIndex() - 1);
}

// The items of lists, the chosen ones and the first shown; the tabs of a
// tab strip.
void applyItems(Binding& b, Prop what) {
    switch (b.control->kind()) {
    case ControlKind::ComboBox: applyComboItems(b, what); break;
    case ControlKind::ListBox: applyListItems(b, what); break;
    case ControlKind::TabStrip:
        if (what == Prop::Tabs) applyTabs(b);
        break;
    default: break;
    }
}

void applyScrollBar(Binding& b, Prop what) {
    auto& m = static_cast<forms::ScrollBar&>(*b.control);
    auto* w = static_cast<QScrollBar*>(b.widget);
    const QSignalBlocker block(w);
    if (what == Prop::Range) {
        // Min above Max runs the bar the other way. A scroll bar's
        // controls start inverted (the wheel turned towards the user and
        // the Down key move the thumb down); such a bar turns them back.
        w->setRange(std::min(m.Min(), m.Max()), std::max(m.Min(), m.Max()));
        w->setInvertedAppearance(m.Min() > m.Max());
        w->setInvertedControls(m.Min() <= m.Max());
        w->setSingleStep(m.SmallChange());
        w->setPageStep(m.LargeChange());
    }
    w->setValue(m.Value());
}

// The values of check and option boxes; a scroll bar's range and value.
void applyValue(Binding& b, Prop what) {
    forms::Control& c = *b.control;
    switch (c.kind()) {
    case ControlKind::CheckBox: {
        if (what != Prop::Value) break;
        const int16_t value = static_cast<forms::CheckBox&>(c).Value();
        static_cast<CheckBoxWidget*>(b.widget)->setCheckState(value == forms::vbChecked  ? Qt::Checked
                                                              : value == forms::vbGrayed ? Qt::PartiallyChecked
                                                                                         : Qt::Unchecked);
        break;
    }
    case ControlKind::OptionButton: {
        if (what != Prop::Value) break;
        const QSignalBlocker block(b.widget);
        static_cast<QRadioButton*>(b.widget)->setChecked(static_cast<forms::OptionButton&>(c).Value());
        break;
    }
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar: applyScrollBar(b, what); break;
    default: break;
    }
}

void applyPicture(Binding& b) {
    forms::Control& c = *b.control;
    if (c.kind() == ControlKind::PictureBox)
        static_cast<BoxWidget*>(b.widget)->inner()->setPicture(qs(static_cast<forms::PictureBox&>(c).Picture()));
    else if (c.kind() == ControlKind::UserControl)
        static_cast<PictureWidget*>(b.widget)->showPainting(&static_cast<const forms::UserControl&>(c));
}

// How the control takes input: the input method of edit fields, one choice
// or several in a list.
void applyBehaviour(Binding& b) {
    forms::Control& c = *b.control;
    switch (c.kind()) {
    case ControlKind::TextBox: {
        auto* w = static_cast<QLineEdit*>(b.widget);
        const QSignalBlocker block(w);
        const int16_t ime = static_cast<forms::TextBox&>(c).IMEMode();
        w->setAttribute(Qt::WA_InputMethodEnabled, ime != forms::vbIMEDisable);
        w->setInputMethodHints(ime == forms::vbIMEOff ? Qt::ImhPreferLatin : Qt::ImhNone);
        break;
    }
    case ControlKind::ComboBox: {
        auto& m = static_cast<forms::ComboBox&>(c);
        auto* w = static_cast<QComboBox*>(b.widget);
        const QSignalBlocker block(w);
        if (m.Style() == forms::vbComboDropdown)
            w->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, m.IMEMode() != forms::vbIMEDisable);
        break;
    }
    case ControlKind::ListBox: {
        auto* w = static_cast<QListWidget*>(b.widget);
        const QSignalBlocker block(w);
        const bool multi = static_cast<forms::ListBox&>(c).MultiSelect() != forms::vbMultiSelectNone;
        w->setSelectionMode(multi ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
        break;
    }
    default: break;
    }
}

} // namespace

void Binding::applyAll() {
    for (Prop p : {Prop::Geometry, Prop::Font, Prop::BackColor, Prop::Appearance, Prop::Behaviour, Prop::Caption,
                   Prop::Items, Prop::Text, Prop::Range, Prop::Value, Prop::Tabs, Prop::Picture, Prop::MousePointer,
                   Prop::Enabled, Prop::Visible})
        apply(p);
}

void Binding::apply(Prop what) {
    switch (what) {
    case Prop::Geometry:
    case Prop::Visible:
    case Prop::Enabled:
    case Prop::ZOrder:
    case Prop::TabOrder: applyPlacement(*this, what); break;
    case Prop::Font: applyFont(*this); break;
    case Prop::ForeColor:
    case Prop::BackColor: applyColors(*this); break;
    case Prop::Appearance: applyAppearance(*this); break;
    case Prop::MousePointer: applyPointer(*this); break;
    case Prop::Caption: applyCaption(*this); break;
    case Prop::Text:
    case Prop::Selection: applyEdit(*this, what); break;
    case Prop::Items:
    case Prop::ListIndex:
    case Prop::TopIndex:
    case Prop::Tabs: applyItems(*this, what); break;
    case Prop::Value:
    case Prop::Range: applyValue(*this, what); break;
    case Prop::Picture: applyPicture(*this); break;
    case Prop::Behaviour: applyBehaviour(*this); break;
    }
}

} // namespace qtui
