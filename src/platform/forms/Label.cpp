/*
 * A label's caption and display settings, where each setter does nothing for an unchanged value
 * and otherwise stores it and reports the change through changed(). A change of caption or of
 * AutoSize goes through fitToCaption, which resizes the label only while AutoSize is on. copyFrom
 * copies every label field after the base control's state.
 */
#include "platform/forms/Label.h"

#include "platform/forms/Form.h"
#include "platform/forms/Printing.h"
#include "platform/forms/Services.h"

namespace forms {

Label::Label(Container& parent, ControlName name, int index)
    : Control(ControlKind::Label, parent, std::move(name), index) {}

void Label::setCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    changed(Prop::Caption);
    // Runs after the caption change is reported, so the new text is what gets measured; with
    // AutoSize off it leaves the size alone.
    fitToCaption();
}

void Label::setAlignment(int16_t v) {
    if (v == alignment_) return;
    alignment_ = v;
    changed(Prop::Appearance);
}

void Label::setAutoSize(bool v) {
    if (v == autoSize_) return;
    autoSize_ = v;
    // Turning AutoSize off keeps the current size, since fitToCaption returns at once; this setter
    // reports no property change of its own.
    fitToCaption();
}

void Label::setWordWrap(bool v) {
    if (v == wordWrap_) return;
    wordWrap_ = v;
    changed(Prop::Appearance);
}

void Label::setBackStyle(int16_t v) {
    if (v == backStyle_) return;
    backStyle_ = v;
    changed(Prop::Appearance);
}

void Label::setBorderStyle(int16_t v) {
    if (v == borderStyle_) return;
    borderStyle_ = v;
    changed(Prop::Appearance);
}

// A label sized to its text keeps its right edge when right-aligned and its
// left edge otherwise. Report forms measure as they print.
void Label::fitToCaption() {
    if (!autoSize_) return;
    double w = 0, h = 0;
    if (form().DocumentMetric()) {
        w = documentMetrics().textWidth(font(), caption_);
        h = documentMetrics().textHeight(font(), caption_);
    } else {
        w = TextWidth(font(), caption_);
        h = TextHeight(font(), caption_);
    }
    // Example: right-justified, Left 1000, Width 2000 and measured width 1500 give left 2500, so
    // the right edge stays at 3000.
    const double left = alignment_ == vbRightJustify ? Left() + Width() - w : Left();
    Move(left, Top(), w, h);
}

void Label::copyFrom(const Control& source) {
    Control::copyFrom(source);
    const auto& s = static_cast<const Label&>(source);
    caption_ = s.caption_;
    alignment_ = s.alignment_;
    autoSize_ = s.autoSize_;
    wordWrap_ = s.wordWrap_;
    backStyle_ = s.backStyle_;
    borderStyle_ = s.borderStyle_;
}

} // namespace forms
