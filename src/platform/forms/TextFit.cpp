#include "platform/forms/TextFit.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/Services.h"
#include "platform/text/Strings.h"

namespace forms {

namespace {

constexpr double FitFloorSize = 7.5; // points (10 pixels)
constexpr double FitStep = 0.75;     // points: one pixel at 96 dpi
constexpr int StretchStep = 5;       // percent

} // namespace

FittedText fitOneLine(const Font& given, const std::string& text, double width) {
    Font font = given;
    for (;; font.Size = std::max(FitFloorSize, font.Size - FitStep)) {
        if (TextWidth(font, text) <= width) return {font, text};
        if (font.Size <= FitFloorSize) break;
    }
    for (font.Stretch -= StretchStep; font.Stretch >= Font::LeastStretch; font.Stretch -= StretchStep)
        if (TextWidth(font, text) <= width) return {font, text};
    return {given, elided(text, width, [&](std::string_view s) { return TextWidth(given, s); })};
}

int condensedStretch(const Font& font, std::string_view text, double full, double width, const WidthIn& widthIn) {
    if (width <= 0 || width * 100 < full * Font::LeastStretch) return 0;
    Font condensed = font;
    for (condensed.Stretch = static_cast<int>(std::floor(font.Stretch * width / full));
         condensed.Stretch >= Font::LeastStretch; --condensed.Stretch)
        if (widthIn(condensed, text) <= width) return condensed.Stretch;
    return 0;
}

std::string elided(std::string_view text, double width, const WidthOf& widthOf, std::string_view ending) {
    const std::string after = "…" + std::string(ending);
    const auto shown = [&](long n) { return text::Left(text, n) + after; };
    long low = 0, high = text::Len(text); // the answer lies in [low, high]
    while (low < high) {
        const long mid = (low + high + 1) / 2;
        if (widthOf(shown(mid)) <= width) low = mid;
        else high = mid - 1;
    }
    return shown(low);
}

} // namespace forms
