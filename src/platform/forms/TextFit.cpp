/*
 * Fits a line into a width in three stages, in order: shrink the size, then condense the font,
 * then cut the text with an ellipsis and fit the cut. The size steps down a pixel at a time to a
 * floor, the stretch steps down 5 percent at a time to Font::LeastStretch, and the cut length is
 * found by binary search over character counts. Widths come from TextWidth or from passed-in
 * measuring functions, so the same searches work under any metric.
 */
#include "platform/forms/TextFit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/forms/Services.h"
#include "platform/text/Strings.h"

namespace forms {

namespace {

constexpr double FitFloorSize = 7.5; // points (10 pixels)
constexpr double FitStep = 0.75;     // points: one pixel at 96 dpi
constexpr int StretchStep = 5;       // percent
constexpr double CutSizeStep = 0.25; // points: how a cut too wide even condensed is made smaller

// Both the ASCII space and the ideographic space U+3000 count as blanks.
bool isBlank(std::string_view c) { return c == " " || c == "　"; }

} // namespace

FittedText fitOneLine(const Font& given, const std::string& text, double width) {
    Font font = given;
    // The size steps down one pixel, clamped at the floor: 9, then 8.25, then 7.5, and the loop
    // breaks after trying 7.5. A font already at or below the floor is tried only at its own size.
    for (;; font.Size = std::max(FitFloorSize, font.Size - FitStep)) {
        if (TextWidth(font, text) <= width) return {font, text};
        if (font.Size <= FitFloorSize) break;
    }
    // Condensing keeps the floor size and starts 5 percent below the given stretch: from 100 it
    // tries 95, 90, 85, 80 and 75.
    for (font.Stretch -= StretchStep; font.Stretch >= Font::LeastStretch; font.Stretch -= StretchStep)
        if (TextWidth(font, text) <= width) return {font, text};
    // The cut is measured in the given font, not the shrunk one, and cutFont then fits it from
    // that font.
    std::string shown = elided(text, width, [&](std::string_view s) { return TextWidth(given, s); });
    return {cutFont(given, shown, width, [](const Font& f, std::string_view s) { return TextWidth(f, s); }),
            std::move(shown)};
}

int condensedStretch(const Font& font, std::string_view text, double full, double width, const WidthIn& widthIn) {
    // Gives up without measuring when width is below LeastStretch percent of full: with full 1000
    // and width 740, 74000 < 75000 gives 0.
    if (width <= 0 || width * 100 < full * Font::LeastStretch) return 0;
    Font condensed = font;
    // The first guess scales the stretch in proportion: stretch 100, full 1000 and width 850 give
    // 85, then it goes down 1 at a time until the measured width fits.
    for (condensed.Stretch = static_cast<int>(std::floor(font.Stretch * width / full));
         condensed.Stretch >= Font::LeastStretch; --condensed.Stretch)
        if (widthIn(condensed, text) <= width) return condensed.Stretch;
    return 0;
}

std::string elided(std::string_view text, double width, const WidthOf& widthOf, std::string_view ending) {
    // Every candidate is measured with the ellipsis and ending attached, so the ending always fits
    // along with the cut.
    const std::string after = "…" + std::string(ending);
    const auto shown = [&](long n) { return text::Left(text, n) + after; };
    const auto blankAt = [&](long n) { return isBlank(text::Mid(text, n, 1)); }; // 1-based
    const long length = text::Len(text);
    long least = 1; // the first character that is not a blank; 0 when there is none
    while (least <= length && blankAt(least)) ++least;
    // When the text is empty or all blanks, least is 0, so the result can be "…" and the ending
    // alone.
    if (least > length) least = 0;
    long low = least, high = length; // the answer lies in [low, high]
    while (low < high) {
        // Rounding up keeps low = mid making progress: with low 3 and high 4, mid is 4, not 3.
        const long mid = (low + high + 1) / 2;
        if (widthOf(shown(mid)) <= width) low = mid;
        else high = mid - 1;
    }
    while (low > least && blankAt(low)) --low;
    // At least `least` characters remain even when they do not fit, and cutFont is left to make
    // them fit.
    return shown(low);
}

Font cutFont(const Font& font, std::string_view shown, double width, const WidthIn& widthIn) {
    const double full = widthIn(font, shown);
    // With no width left there is nothing to fit into, so the font comes back unchanged.
    if (full <= width || width <= 0) return font;
    Font fitted = font;
    fitted.Stretch = condensedStretch(font, shown, full, width, widthIn);
    if (fitted.Stretch != 0) return fitted;
    fitted.Stretch = Font::LeastStretch;
    // From the size the widths suggest, a step smaller at a time.
    fitted.Size = std::floor(font.Size * width / widthIn(fitted, shown) / CutSizeStep) * CutSizeStep;
    while (fitted.Size > CutSizeStep && widthIn(fitted, shown) > width) fitted.Size -= CutSizeStep;
    // The shrinking loop stops once the size is down to one 0.25-point step, even if the text is
    // still too wide there.
    return fitted;
}

} // namespace forms
