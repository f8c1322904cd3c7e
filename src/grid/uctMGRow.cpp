/*
 * One row view of the grid: per-column cell settings, their painting, a check box, and for a
 * header whose columns can be resized, a pair of drag strips at each column border. gsCreateRows
 * sizes the view for a column count and clears it; the cell setters then write through cellAt and
 * store. gsClear blanks the view but keeps its column count. Strips are loaded only when gsSetKind
 * makes the view a resizable header, and are unloaded by the next gsCreateRows.
 */
#include "grid/uctMGRow.h"

#include "platform/forms/Services.h"
#include "platform/text/Numbers.h"
#include "platform/text/RuntimeError.h"

#include <cmath>
#include <utility>

using namespace forms;

namespace {
// The design of a cell: its width and font are every cell's defaults.
constexpr int32_t DesignCellWidth = 1155;
constexpr double DesignFontSize = 11.25;
constexpr double DesignRowWidth = 3015, DesignRowHeight = 375;
constexpr double CheckBoxWidth = 255, CheckBoxHeight = 225;
} // namespace

// Sizes the view to its design size and hides element 0 of each strip array and the check box. It
// then hooks the events and sets the margins, and zeroes mlngCols before gsClear so that the clear
// starts with no columns.
uctMGRow::uctMGRow(Container& parent, ControlName name, int index)
    : UserControl(parent, std::move(name), index), lblBarOfColMoveL(*this, "lblBarOfColMoveL", {0}),
      lblBarOfColMoveR(*this, "lblBarOfColMoveR", {0}),
      chkObj(*this, "chkObj"), cellFont_{"ＭＳ Ｐゴシック", DesignFontSize} {
    Move(0, 0, DesignRowWidth, DesignRowHeight);
    setBackColor(vbWhite);

    for (auto* bars : {&lblBarOfColMoveL, &lblBarOfColMoveR}) {
        Label& bar = (*bars)(0);
        bar.setBackStyle(0);
        bar.setMousePointer(vbSizeWE);
        bar.setVisible(false);
    }
    chkObj.Move(0, 0, CheckBoxWidth, CheckBoxHeight);
    chkObj.setTabStop(false);
    chkObj.setVisible(false);

    // Handlers.
    MouseDown = [this](int16_t b, int16_t s, double x, double y) { UserControl_MouseDown(b, s, x, y); };
    Click = [this] { UserControl_Click(); };
    DblClick = [this] { UserControl_DblClick(); };
    chkObj.Click = [this] { chkObj_Click(); };

    // Creation.
    mlngMarginX = text::CLng(Screen::TwipsPerPixelX * 3.0);
    mlngMarginY = text::CLng(Screen::TwipsPerPixelY * 3.0);
    mlngDefaultWidth = DesignCellWidth;
    mvarDefaultFontSize = DesignFontSize;
    mblnResizing = false;
    mlngCols = 0;
    gsClear();
}

// Snaps down to a whole pixel: at 15 twips per pixel, 1160 becomes 1155.
double uctMGRow::pfSnapToPixelX(double v) const {
    const double px = Screen::TwipsPerPixelX;
    return std::floor(v / px) * px;
}

void uctMGRow::gsClear() {
    // -1: the view shows no data row.
    mlngRowOfCellData = -1;
    mlngLeftIndexOfCols = 0;
    mintKind = MGRowKindBody;
    // Every cell goes back to the default width and font size with its check state at 0. fill
    // keeps the vector's size, so the column count survives a clear.
    const typRowCell cleared{0, mlngDefaultWidth, "", 0, vbWhite, vbBlack, mvarDefaultFontSize, false, 0, true};
    auto clearLabel = [](Label& l) {
        l.setCaption("");
        l.setVisible(false);
        l.setEnabled(false);
    };
    std::fill(mtypRowCells.begin(), mtypRowCells.end(), cleared);
    for (ColumnPaint& c : columns_) c.textAt = -1;
    for (int32_t i = 0; i < stripCols(); ++i) {
        clearLabel(lblBarOfColMoveL(i));
        clearLabel(lblBarOfColMoveR(i));
    }
    // A white surface: whatever was painted is gone.
    setBackColor(vbWhite);
    // Cls comes after the white back colour, so the cleared surface is white.
    Cls();
    mblnUsedNow = false;
    mblnChanged = false;
    mlngMouseX = 0;
    mblnResizing = false;
    chkObj.setVisible(false);
    chkObj.setEnabled(false);
    chkObj.setCaption("");
    chkObj.setBackColor(vbWhite);
    mintSettingCheck = 0;
    checkBoxCol_ = -1;
    rendersSinceClear_ = 0;
}

// When the view renders as new, this resets the mouse, drag and check-setting state and returns
// true; otherwise it leaves them untouched and returns false.
bool uctMGRow::takeAsRendered() {
    if (!rendersAsNew()) return false;
    mlngMouseX = 0;
    mblnResizing = false;
    mintSettingCheck = 0;
    return true;
}

void uctMGRow::gsCreateRows(int32_t lngCols) {
    // Fewer than one column raises the subscript error before anything is changed.
    if (lngCols < 1) text::raise(text::err::Subscript);
    mtypRowCells.clear();
    if (stripsLoaded_) {
        // Runs while mlngCols still holds the old count, so every strip loaded for the old columns
        // is unloaded. Element 0 of each array belongs to the design and stays.
        for (int32_t i = 1; i < mlngCols; ++i) {
            lblBarOfColMoveL.Unload(i);
            lblBarOfColMoveR.Unload(i);
        }
    }
    stripsLoaded_ = false;
    mtypRowCells.resize(static_cast<size_t>(lngCols));
    columns_.assign(static_cast<size_t>(lngCols), ColumnPaint{});
    // A body row's render paints a background, a text and a right border
    // per cell, and the bottom line (a header's lines take more room once).
    reservePainting(3 * static_cast<size_t>(lngCols) + 1, static_cast<size_t>(lngCols));
    // mlngCols is set before gsClear, so the clear covers the new columns.
    mlngCols = lngCols;
    gsClear();
}

void uctMGRow::gsSetKind(int16_t intKind) {
    // The strips are loaded before the kind is stored, so a resizable header always has its
    // strips.
    if (intKind == MGRowKindHeaderResizable) loadDragStrips();
    store(mintKind, intKind);
}

// The strips come to the top as a header renders them.
void uctMGRow::loadDragStrips() {
    if (stripsLoaded_) return;
    // The strips are wired the first time the view becomes a header whose
    // columns can be resized: only such a header shows them, and most views
    // never are one.
    if (!barsWired_) {
        wireStrips(lblBarOfColMoveL, &uctMGRow::lblBarOfColMoveL_MouseDown, &uctMGRow::lblBarOfColMoveL_MouseMove,
                   &uctMGRow::lblBarOfColMoveL_MouseUp);
        wireStrips(lblBarOfColMoveR, &uctMGRow::lblBarOfColMoveR_MouseDown, &uctMGRow::lblBarOfColMoveR_MouseMove,
                   &uctMGRow::lblBarOfColMoveR_MouseUp);
        barsWired_ = true;
    }
    // Two strips per border between columns: 5 columns reserve 8 children.
    reserveChildren(2 * static_cast<size_t>(std::max(mlngCols - 1, 0)));
    lblBarOfColMoveL.reserve(mlngCols);
    lblBarOfColMoveR.reserve(mlngCols);
    for (int32_t i = 1; i < mlngCols; ++i) {
        lblBarOfColMoveL.Load(i);
        lblBarOfColMoveR.Load(i);
    }
    // Keeps the check box above the strips just loaded.
    chkObj.ZOrder(0);
    stripsLoaded_ = true;
}

// Each of the three mouse events of the strip array forwards the strip's index and the event's
// arguments to the given member function.
void uctMGRow::wireStrips(ControlArray<Label>& strips, StripHandler down, StripHandler move, StripHandler up) {
    for (const auto& wired :
         {std::pair{&Control::MouseDown, down}, std::pair{&Control::MouseMove, move}, std::pair{&Control::MouseUp, up}})
        strips.on(wired.first, [this, handler = wired.second](int i, int16_t b, int16_t s, double x, double y) {
            (this->*handler)(i, b, s, x, y);
        });
}

void uctMGRow::gsSetRowOfCellData(int32_t lngRow) { store(mlngRowOfCellData, lngRow); }

void uctMGRow::gsSetColWidth(int32_t lngCol, int32_t lngWidth) {
    // A column for which cellAt gives no cell is ignored, as in every cell setter below.
    if (auto* c = cellAt(lngCol)) store(c->Width, lngWidth);
}

void uctMGRow::gsSetType(int32_t lngCol, int16_t intType) {
    if (auto* c = cellAt(lngCol)) store(c->Type, intType);
}

void uctMGRow::gsSetAlignment(int32_t lngCol, int32_t lngAlignment) {
    if (auto* c = cellAt(lngCol)) store(c->Alignment, lngAlignment);
}

void uctMGRow::gsSetText(int32_t lngCol, const std::string& strText) {
    if (auto* c = cellAt(lngCol)) store(c->Text, strText);
}

void uctMGRow::gsSetValue(int32_t lngCol, int32_t lngValue) {
    if (auto* c = cellAt(lngCol)) store(c->Value, lngValue);
}

void uctMGRow::gsSetEnabled(int32_t lngCol, bool bolEnabled) {
    if (auto* c = cellAt(lngCol)) store(c->Enabled, bolEnabled);
}

void uctMGRow::gsSetTextFontSize(int32_t lngCol, double varFontSize) {
    if (auto* c = cellAt(lngCol)) store(c->FontSize, varFontSize);
}

void uctMGRow::gsSetTextFontBold(int32_t lngCol, bool bolFontBold) {
    if (auto* c = cellAt(lngCol)) store(c->FontBold, bolFontBold);
}

void uctMGRow::gsSetBackColor(int32_t lngCol, Color varColor) {
    if (auto* c = cellAt(lngCol)) store(c->BackColor, varColor);
}

void uctMGRow::gsSetForeColor(int32_t lngCol, Color varColor) {
    if (auto* c = cellAt(lngCol)) store(c->ForeColor, varColor);
}

// The left drag strips of the columns scrolled out (and of the first one
// shown) are hidden: their border lies at or left of the display's edge.
void uctMGRow::gsSetLeftIndexOfCols(int32_t lngCol) {
    // The same column changes nothing, not even the strips.
    if (lngCol == mlngLeftIndexOfCols) return;
    mlngLeftIndexOfCols = lngCol;
    if (mintKind != MGRowKindHeaderResizable) return;
    if (rendersSinceClear_ > 0) rendersSinceClear_ = 2;
    for (int32_t j = 0; j < mlngCols; ++j) {
        Label& bar = lblBarOfColMoveL(j);
        // Example: with lngCol 2, the left strips of columns 0 to 2 are hidden and those from
        // column 3 on are shown.
        const bool shown = j > lngCol;
        bar.setEnabled(shown);
        bar.setVisible(shown);
    }
}
