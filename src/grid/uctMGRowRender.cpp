// Rendering a row view: backgrounds, texts and border lines painted on the
// view's surface, the row's check box, and a header's drag strips.
#include "grid/gridRecords.h"
#include "grid/uctMGRow.h"

#include "platform/forms/Services.h"
#include "platform/forms/TextFit.h"

#include <algorithm>

using namespace forms;

namespace {

// Alignment code = 3 × vertical + horizontal.
constexpr int AlignRight = 1, AlignCentre = 2;
constexpr int AlignMiddle = 0, AlignTop = 1, AlignBottom = 2;

bool validAlignment(int32_t code) { return code >= 0 && code <= 8; }

} // namespace

void uctMGRow::gsUpdate() {
    if (!mblnChanged) return;
    const double px = Screen::TwipsPerPixelX;
    const double SH = ScaleHeight();
    // The whole surface white; each cell then fills its own rectangle, its
    // text goes over that, and the borders over both.
    setBackColor(vbWhite);
    Cls();
    double x = 0;
    for (int32_t i = 0; i < mlngCols; ++i) {
        const typRowCell& cell = mtypRowCells[static_cast<size_t>(i)];
        const double W = cell.Width;
        ColumnPaint& column = columns_[static_cast<size_t>(i)];
        column.left = x;
        column.textAt = -1;
        FillBox(x, 0, x + W, SH, cell.BackColor);

        const double inner = W - 2.0 * mlngMarginX;
        const bool narrow = px > inner;
        if (cell.Type == MGCellTypeLabel) {
            if (!narrow && !cell.Text.empty()) {
                Font font = cellFont_;
                font.Bold = cell.FontBold;
                font.Size = cell.FontSize;
                renderText(i, x, inner, font);
            }
            if (mintKind == MGRowKindHeaderResizable) renderStrips(i, x, narrow);
        } else if (cell.Type == MGCellTypeCheckBox) {
            renderCheckBox(i, x, narrow);
        }
        x = pfSnapToPixelX(x + W);
    }
    paintBorders(SH);
    mblnChanged = false;
    ++renders_;
    if (rendersSinceClear_ < 2) ++rendersSinceClear_;
}

// A body row has grey bottom and right borders; a header is raised, with
// white top and left lines. The cells' bottom borders join into one line
// under them all, which the left lines cross; the right borders cross
// everything.
void uctMGRow::paintBorders(double SH) {
    const double px = Screen::TwipsPerPixelX, py = Screen::TwipsPerPixelY;
    const bool body = mintKind == MGRowKindBody;
    const Color border = body ? vbGrayText : vbBlack;
    auto left = [this](int32_t i) { return columns_[static_cast<size_t>(i)].left; };
    auto width = [this](int32_t i) { return static_cast<double>(mtypRowCells[static_cast<size_t>(i)].Width); };
    // It reaches one pixel past the last cell's right border, into the
    // view's spare pixels.
    if (mlngCols > 0) {
        const double end = left(mlngCols - 1) + width(mlngCols - 1);
        FillBox(0, SH - py, end + px, SH, border);
    }
    if (!body) {
        for (int32_t i = 0; i < mlngCols; ++i) {
            FillBox(left(i), 0, left(i) + width(i), py, vbWhite);
            FillBox(left(i), 0, left(i) + px, SH, vbWhite);
        }
    }
    for (int32_t i = 0; i < mlngCols; ++i) FillBox(left(i) + width(i) - px, 0, left(i) + width(i), SH, border);
}

double uctMGRow::topByAlignment(int32_t alignment, double height) const {
    const double SH = ScaleHeight(), my = mlngMarginY;
    switch (alignment / 3) {
    case AlignTop: return my;
    case AlignBottom: return SH - (height + my);
    case AlignMiddle:
    default: return (SH - height) / 2;
    }
}

// The text one line high inside the cell's margins, placed by the cell's
// alignment code; a code outside 0 to 8 keeps the place and text alignment
// of the column's last text. A text wider than the cell shrinks to fit it,
// or shows its start.
void uctMGRow::renderText(int32_t i, double x, double inner, const Font& font) {
    const typRowCell& cell = mtypRowCells[static_cast<size_t>(i)];
    // Most texts fit as they are, and are painted without a fitted copy.
    FittedText fit;
    const bool fits = TextWidth(font, cell.Text) <= inner;
    if (!fits) fit = fitOneLine(font, cell.Text, inner);
    const Font& shownFont = fits ? font : fit.font;
    const std::string& shown = fits ? cell.Text : fit.shown;

    ColumnPaint& column = columns_[static_cast<size_t>(i)];
    const double h = oneLineHeight(shownFont, shown);
    if (validAlignment(cell.Alignment)) {
        static constexpr int16_t textAlign[3] = {vbLeftJustify, vbRightJustify, vbCenter};
        column.textTop = topByAlignment(cell.Alignment, h);
        column.textAlignment = textAlign[cell.Alignment % 3];
    }
    const double left = x + mlngMarginX;
    column.textAt = static_cast<int32_t>(Painted().size());
    PaintText(left, column.textTop, left + inner, column.textTop + h, shown, shownFont, cell.ForeColor,
              column.textAlignment);
}

// A text's height as the metrics give it. Most cells show one line in one
// of a few fonts: that height is asked once per font.
double uctMGRow::oneLineHeight(const Font& font, const std::string& text) {
    if (text.find_first_of("\r\n") != std::string::npos) return TextHeight(font, text);
    if (!(font == lineFont_) || lineHeight_ < 0) {
        lineFont_ = font;
        lineHeight_ = TextHeight(font, "");
    }
    return lineHeight_;
}

// The drag strips at the column's right border: one just right of it, one
// just inside it (not in a column too narrow for text).
void uctMGRow::renderStrips(int32_t i, double x, bool narrow) {
    const double SH = ScaleHeight(), W = mtypRowCells[static_cast<size_t>(i)].Width, mx = mlngMarginX;
    Label &outside = lblBarOfColMoveL(i), &inside = lblBarOfColMoveR(i);
    outside.Move(x + W, 0, mx, SH);
    inside.Move(x + W - mx, 0, mx, SH);
    if (i != mlngLeftIndexOfCols + 1) {
        outside.setVisible(true);
        outside.setEnabled(true);
        outside.ZOrder(0);
    }
    if (!narrow) {
        inside.setVisible(true);
        inside.setEnabled(true);
        inside.ZOrder(0);
    }
}

void uctMGRow::renderCheckBox(int32_t i, double x, bool narrow) {
    const typRowCell& cell = mtypRowCells[static_cast<size_t>(i)];
    chkObj.setBackColor(cell.BackColor);
    chkObj.setForeColor(cell.ForeColor);
    checkBoxCol_ = i;
    if (narrow) {
        chkObj.setVisible(false);
        chkObj.setEnabled(false);
        return;
    }
    chkObj.setCaption(cell.Text);
    // The box's own change is no user's click: it reports nothing.
    mintSettingCheck = 1;
    chkObj.setValue(cell.Value != 0 ? vbChecked : vbUnchecked);
    mintSettingCheck = 0;
    if (validAlignment(cell.Alignment)) {
        const double W = cell.Width, cw = chkObj.Width(), mx = mlngMarginX;
        double left = x + mx;
        if (cell.Alignment % 3 == AlignRight) left = x + W - (cw + mx);
        else if (cell.Alignment % 3 == AlignCentre) left = x + (W - cw) / 2;
        chkObj.Move(left, topByAlignment(cell.Alignment, chkObj.Height()), cw, chkObj.Height());
    }
    chkObj.setVisible(true);
    chkObj.setEnabled(cell.Enabled);
}

const UserControl::Painting* uctMGRow::TextOf(int32_t col) const {
    if (col < 0 || col >= mlngCols) return nullptr;
    const int32_t at = columns_[static_cast<size_t>(col)].textAt;
    return at < 0 ? nullptr : &Painted()[static_cast<size_t>(at)];
}

std::string uctMGRow::ShownText(int32_t col) const {
    const Painting* text = TextOf(col);
    return text ? PaintedWords(*text).text : std::string();
}
