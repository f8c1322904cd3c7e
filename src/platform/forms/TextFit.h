#pragma once
// Fitting one line of text into a width: the fonts of this machine are wider
// than the ones the windows were laid out for, and a text cut at a box's
// edges ("00H(10x10" for "120H(12x10)", "Aコー" for "Aコース:") reads as
// something else.
#include <functional>
#include <string>
#include <string_view>

#include "platform/forms/Types.h"

namespace forms {

struct FittedText {
    Font font;         // the font to draw it in
    std::string shown; // the text to draw
};

// `text` in `font` when it fits `width` twips; otherwise drawn smaller, one
// pixel of font size at a time, down to a floor, and at the floor condensed
// a little (course names such as "Aコース" fit there or just past it, and all
// of them read whole alike). A text too long for any of that (a long name)
// shows its start followed by "…" (see elided), in the font unless even its
// first character and "…" are too wide (see cutFont).
FittedText fitOneLine(const Font& font, const std::string& text, double width);

// A text's width in twips, in the font and by the metric of its place.
using WidthOf = std::function<double(std::string_view)>;
// A text's width in twips in a font, by the metric of its place.
using WidthIn = std::function<double(const Font&, std::string_view)>;

// The stretch at which `text`, `full` twips wide in `font`, fits `width`
// condensed just enough: tried from what the widths suggest down to
// Font::LeastStretch; 0 when it does not fit even there.
int condensedStretch(const Font& font, std::string_view text, double full, double width, const WidthIn& widthIn);

// The longest start of `text` that fits `width` with "…" and then `ending`
// after it, followed by them: what shows of a text too long for its place
// when its end (a name after a title) must show whole. A cut never says
// nothing: the start goes at least to the text's first character that is
// not a blank, even where that and what follows it are too wide (cutFont
// then fits them); and no blank (U+0020 or U+3000) is left before "…".
std::string elided(std::string_view text, double width, const WidthOf& widthOf, std::string_view ending = {});

// The font in which `shown`, a text cut by elided, fits `width`: `font` when
// it fits in it; otherwise condensed just enough, down to
// Font::LeastStretch; and where even that is too wide (a first character and
// "…" in a cell hardly wider than "…"), condensed that far and made smaller
// just enough as well. `font` when no width is left at all.
Font cutFont(const Font& font, std::string_view shown, double width, const WidthIn& widthIn);

} // namespace forms
