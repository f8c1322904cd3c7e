/*
 * Implements the three container controls. Each setter stores a value and pushes one Prop through
 * changed() only when the value differs. copyFrom carries a kind's own fields after the base ones.
 * A user control records the boxes and texts painted on it as a list that Cls clears.
 */
#include "platform/forms/Containers.h"

#include "platform/forms/Form.h"

#include <algorithm>

namespace forms {

double innerSize(double outer, int16_t borderStyle) {
    // A fixed single border takes 2 pixels on each side, 4 in all. If TwipsPerPixel were 15, an
    // outer 1000 would give 940. Any non-zero style counts as bordered, and the result is clamped
    // at 0 so a tiny box never reports a negative size.
    return std::max(0.0, borderStyle == 0 ? outer : outer - 4 * TwipsPerPixel);
}

Frame::Frame(Container& parent, ControlName name, int index)
    : Control(ControlKind::Frame, parent, std::move(name), index), Container(&parent.hostForm()) {}

void Frame::setCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    changed(Prop::Caption);
}

void Frame::setBorderStyle(int16_t v) {
    if (v == borderStyle_) return;
    borderStyle_ = v;
    changed(Prop::Appearance);
}

void Frame::copyFrom(const Control& source) {
    Control::copyFrom(source);
    // The cast relies on source being of the same kind; the base fields are copied first.
    const auto& s = static_cast<const Frame&>(source);
    caption_ = s.caption_;
    borderStyle_ = s.borderStyle_;
}

PictureBox::PictureBox(Container& parent, ControlName name, int index)
    : Control(ControlKind::PictureBox, parent, std::move(name), index), Container(&parent.hostForm()) {}

void PictureBox::setBorderStyle(int16_t v) {
    if (v == borderStyle_) return;
    borderStyle_ = v;
    changed(Prop::Appearance);
}

void PictureBox::setPicture(std::string path) {
    if (path == picture_) return;
    picture_ = std::move(path);
    changed(Prop::Picture);
}

void PictureBox::copyFrom(const Control& source) {
    Control::copyFrom(source);
    const auto& s = static_cast<const PictureBox&>(source);
    borderStyle_ = s.borderStyle_;
    // The surface is not copied: it stays with the box it was attached to.
    autoRedraw_ = s.autoRedraw_;
    picture_ = s.picture_;
}

UserControl::UserControl(Container& parent, ControlName name, int index)
    : Control(ControlKind::UserControl, parent, std::move(name), index), Container(&parent.hostForm()) {
    // A user control is made of a handful of controls at least (a row view
    // of a grid has nine before its cells): room for them in one step.
    reserveChildren(16);
}

UserControl::~UserControl() = default;

// Every painting pushes a Picture change, so a shown widget learns of each one.
void UserControl::FillBox(double x1, double y1, double x2, double y2, Color color) {
    painted_.push_back({x1, y1, x2, y2, color});
    changed(Prop::Picture);
}

void UserControl::PaintText(double x1, double y1, double x2, double y2, std::string text, const Font& font, Color color,
                            int16_t alignment) {
    // A text painting stores the index its words are about to take in texts_ (the current size
    // before the push_back). PaintedWords reads it back.
    painted_.push_back({x1, y1, x2, y2, color, static_cast<int32_t>(texts_.size())});
    texts_.push_back({std::move(text), font, alignment});
    changed(Prop::Picture);
}

void UserControl::Cls() {
    // Skipping when nothing is painted avoids a Picture push for a surface that is already blank.
    if (painted_.empty()) return;
    painted_.clear();
    texts_.clear();
    changed(Prop::Picture);
}

void UserControl::geometryChanged(bool sizeChanged) {
    // Only a change of size raises UserControl_Resize; a move alone does not.
    if (sizeChanged) UserControl_Resize();
}

} // namespace forms
