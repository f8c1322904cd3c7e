#pragma once
#include "platform/forms/Buttons.h"
#include "platform/forms/Containers.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Label.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// One cell as a row view shows it.
struct typRowCell {
    int16_t Type = 0;
    int32_t Width = 0;
    std::string Text;
    int32_t Alignment = 0;
    forms::Color BackColor = forms::vbWhite;
    forms::Color ForeColor = forms::vbBlack;
    double FontSize = 11.25;
    bool FontBold = false;
    int32_t Value = 0;
    bool Enabled = true;
    bool operator==(const typRowCell&) const = default;
};

// Row kinds.
constexpr int16_t MGRowKindBody = 0;            // a body row
constexpr int16_t MGRowKindHeaderResizable = 1; // the fixed header, column borders draggable
constexpr int16_t MGRowKindHeader = 2;          // the fixed header without column resizing

// A row view: one horizontal strip of the grid, the cells of one row side by
// side. It keeps its own copy of the cells and a dirty flag: the setters
// store a value and mark the view dirty only when the value differs, and
// gsUpdate repaints only a dirty view.
//
// A render paints the cells on the view's own surface: each cell's
// background, its text, and its border lines over them. The surface keeps
// them across window repaints until the next render or Clearing wipes them.
// A click on the surface is a click on the cell under the pointer. Only
// what a person handles is a control: the one check box, and on a header the
// drag strips of the column borders, made for the columns after the first
// when the view first becomes a header whose columns can be resized. Most
// views only ever show body rows, and a screenful of views is made whenever
// a window opens, so a view costs a handful of controls whatever its
// columns.
class uctMGRow : public forms::UserControl {
public:
    uctMGRow(forms::Container& parent, forms::ControlName name, int index = -1);

    void gsClear();
    void gsCreateRows(int32_t lngCols);
    void gsSetKind(int16_t intKind);
    void gsSetRowOfCellData(int32_t lngRow);
    void gsSetColWidth(int32_t lngCol, int32_t lngWidth);
    void gsSetType(int32_t lngCol, int16_t intType);
    void gsSetAlignment(int32_t lngCol, int32_t lngAlignment);
    void gsSetText(int32_t lngCol, const std::string& strText);
    void gsSetValue(int32_t lngCol, int32_t lngValue);
    void gsSetEnabled(int32_t lngCol, bool bolEnabled);
    void gsSetTextFontSize(int32_t lngCol, double varFontSize);
    void gsSetTextFontBold(int32_t lngCol, bool bolFontBold);
    double gfGetDefaultFontSize() const { return mvarDefaultFontSize; }
    // Stores a cell's shown values at once, as the setters would one by one:
    // the grid pushes every cell of a row this way.
    void setCellValues(int32_t lngCol, int16_t intType, int32_t lngWidth, int32_t lngAlignment,
                       const std::string& strText, forms::Color back, forms::Color fore, double fontSize,
                       bool fontBold) {
        typRowCell* c = cellAt(lngCol);
        if (!c) return;
        store(c->Type, intType);
        store(c->Width, lngWidth);
        store(c->Alignment, lngAlignment);
        store(c->Text, strText);
        store(c->BackColor, back);
        store(c->ForeColor, fore);
        store(c->FontSize, fontSize);
        store(c->FontBold, fontBold);
    }
    void gsSetLeftIndexOfCols(int32_t lngCol);
    void gsSetUsedNow(bool bolVal) { mblnUsedNow = bolVal; }
    bool gfIsUsedNow() const { return mblnUsedNow; }
    void gsSetBackColor(int32_t lngCol, forms::Color varColor);
    void gsSetForeColor(int32_t lngCol, forms::Color varColor);
    // Renders the row when something shown changed since the last render.
    void gsUpdate();
    // True when the view shows exactly what clearing it and rendering its
    // values anew would: it was rendered once since it was cleared, and
    // nothing but that render changed what it shows.
    bool rendersAsNew() const { return rendersSinceClear_ == 1 && !mblnChanged; }
    // For the grid taking the view again after emptying its pool: when it
    // renders as new, resets its mouse state as Clearing does and returns
    // true (the caller may keep it as it is); otherwise changes nothing.
    bool takeAsRendered();

    // State the grid and the tests read.
    int32_t RowOfCellData() const { return mlngRowOfCellData; }
    // The text a column shows, painted by the last render: nullptr when it
    // shows none (a check box, a narrow or empty cell).
    const Painting* TextOf(int32_t col) const;
    std::string ShownText(int32_t col) const;
    // Renders since the view was made.
    uint64_t Renders() const { return renders_; }
    int16_t Kind() const { return mintKind; }
    int32_t LeftIndexOfCols() const { return mlngLeftIndexOfCols; }
    int32_t Cols() const { return mlngCols; }
    bool Dirty() const { return mblnChanged; }
    const typRowCell& Cell(int32_t col) const { return mtypRowCells.at(static_cast<size_t>(col)); }
    int32_t DefaultWidth() const { return mlngDefaultWidth; }
    int32_t MarginX() const { return mlngMarginX; }

    // Events raised to the grid.
    forms::Event<void(int16_t intMode, int32_t lngColOfCellData, int16_t LorR, int32_t lngMoveXX)> CellResizeCol;
    forms::Event<void(int32_t lngColOfCellData, int32_t lngRowOfCellData)> CellClick;
    forms::Event<void(int32_t lngColOfCellData, int32_t lngRowOfCellData)> CellDblClick;
    forms::Event<void(int32_t lngColOfCellData, int32_t lngRowOfCellData, int32_t lngValue)> CellCheckBoxClick;

    // Child controls: the header's drag strips, for every column only while
    // the view has been a resizable header since its columns were made, and
    // the row's one check box.
    forms::ControlArray<forms::Label> lblBarOfColMoveL, lblBarOfColMoveR;
    forms::CheckBox chkObj;

private:
    template <class T>
    void store(T& field, const T& value) {
        if (field == value) return;
        mblnChanged = true;
        field = value;
    }
    typRowCell* cellAt(int32_t lngCol) {
        if (lngCol < 0 || lngCol >= mlngCols) return nullptr;
        return &mtypRowCells[static_cast<size_t>(lngCol)];
    }
    double pfSnapToPixelX(double v) const;
    int32_t pfGetColIndexOfX(double x) const;
    void loadDragStrips();
    using StripHandler = void (uctMGRow::*)(int Index, int16_t Button, int16_t Shift, double X, double Y);
    // Wires the mouse handlers of one side's drag strips.
    void wireStrips(forms::ControlArray<forms::Label>& strips, StripHandler down, StripHandler move, StripHandler up);
    // The columns that have drag strips: all once loaded, else the design's
    // first.
    int32_t stripCols() const { return stripsLoaded_ ? mlngCols : std::min(mlngCols, 1); }
    void paintBorders(double SH);
    void renderText(int32_t i, double x, double inner, const forms::Font& font);
    double oneLineHeight(const forms::Font& font, const std::string& text);
    void renderStrips(int32_t i, double x, bool narrow);
    void renderCheckBox(int32_t i, double x, bool narrow);
    // The top of something `height` high in the row by the vertical part of
    // an alignment code from 0 to 8.
    double topByAlignment(int32_t alignment, double height) const;

    // Handlers (uctMGRowEvents.cpp).
    void lblObj_Click(int Index);
    void lblObj_DblClick(int Index);
    void UserControl_MouseDown(int16_t Button, int16_t Shift, double X, double Y);
    void UserControl_Click();
    void UserControl_DblClick();
    void chkObj_Click();
    void lblBarOfColMoveL_MouseDown(int Index, int16_t Button, int16_t Shift, double X, double Y);
    void lblBarOfColMoveL_MouseMove(int Index, int16_t Button, int16_t Shift, double X, double Y);
    void lblBarOfColMoveL_MouseUp(int Index, int16_t Button, int16_t Shift, double X, double Y);
    void lblBarOfColMoveR_MouseDown(int Index, int16_t Button, int16_t Shift, double X, double Y);
    void lblBarOfColMoveR_MouseMove(int Index, int16_t Button, int16_t Shift, double X, double Y);
    void lblBarOfColMoveR_MouseUp(int Index, int16_t Button, int16_t Shift, double X, double Y);
    // What the left (LorR 0) and the right (LorR 1) strips share.
    void resizeBarDown(int16_t LorR, int Index, double X);
    void resizeBarMove(int16_t LorR, int Index, double X);
    void resizeBarUp(int16_t LorR, int Index, double X);
    double resizeBarPosition(int16_t LorR, int Index, double X) const;

    std::vector<typRowCell> mtypRowCells;
    int32_t mlngCols = 0;
    int16_t mintKind = MGRowKindBody;
    int32_t mlngRowOfCellData = -1;
    int32_t mlngLeftIndexOfCols = 0;
    bool mblnChanged = false;
    bool mblnUsedNow = false;
    int32_t mlngMarginX = 0, mlngMarginY = 0;
    int32_t mlngDefaultWidth = 0;
    double mvarDefaultFontSize = 0;
    int32_t mlngMouseX = 0;
    bool mblnResizing = false;
    int16_t mintSettingCheck = 0;
    int32_t checkBoxCol_ = -1; // the column whose cell owns the check box
    // The cells' font as the design gives it (their size and boldness are
    // each cell's own).
    forms::Font cellFont_;
    // Per column, as the last render laid it out: where the column starts,
    // where its text lies in Painted() (-1 for none), and the place of its
    // last text that had a valid alignment code.
    struct ColumnPaint {
        double left = 0;
        int32_t textAt = -1;
        int16_t textAlignment = forms::vbLeftJustify;
        double textTop = 0;
    };
    std::vector<ColumnPaint> columns_;
    uint64_t renders_ = 0;
    // The height of one line in lineFont_ (below 0 until asked).
    forms::Font lineFont_;
    double lineHeight_ = -1;
    bool stripsLoaded_ = false; // the drag strips are loaded for every column
    bool barsWired_ = false;    // the strips' handlers are wired (once a resizable header)
    // Renders since the last Clearing; 2 also once anything else changed
    // what the controls show (a tick by the user, another left column).
    int32_t rendersSinceClear_ = 0;
};
