// One row view on its own: the dirty rule, and what a render shows for the
// cell types, alignments, narrow columns and row kinds.
#include "grid/uctMGRow.h"

#include <algorithm>

#include "platform/forms/Form.h"
#include "support/forms/TestDesktop.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

class RowForm : public Form {
public:
    RowForm() : Form("frmRowTest") {}
    uctMGRow row{*this, "uctMGRow"};
};

class RowViewTest : public ::testing::Test {
protected:
    RowViewTest() {
        row.gsCreateRows(3);
        row.Move(0, 0, 4545, 300);
        for (int32_t c = 0; c < 3; ++c) row.gsSetColWidth(c, 1500);
        row.gsSetRowOfCellData(1);
        row.gsUpdate();
    }
    doubles::TestDesktop desk;
    RowForm form;
    uctMGRow& row = form.row;

    // Where a box of that place and colour lies among the paintings; -1
    // when none was painted.
    long boxAt(double x1, double y1, double x2, double y2, Color color) const {
        const auto& painted = row.Painted();
        const auto it = std::find(painted.begin(), painted.end(), UserControl::Painting{x1, y1, x2, y2, color});
        return it == painted.end() ? -1 : it - painted.begin();
    }
    long textAt(int32_t col) const {
        const UserControl::Painting* text = row.TextOf(col);
        return text ? text - row.Painted().data() : -1;
    }
};

} // namespace

TEST_F(RowViewTest, EqualValuesLeaveTheViewClean) {
    ASSERT_FALSE(row.Dirty());
    row.gsSetText(0, "");
    row.gsSetColWidth(1, 1500);
    row.gsSetBackColor(2, vbWhite);
    row.gsSetTextFontSize(0, 11.25);
    row.gsSetKind(MGRowKindBody);
    row.gsSetRowOfCellData(1);
    row.gsSetLeftIndexOfCols(3);
    row.gsSetUsedNow(true);
    EXPECT_FALSE(row.Dirty());
    // A clean view paints nothing.
    const uint64_t renders = row.Renders();
    row.gsUpdate();
    EXPECT_EQ(row.Renders(), renders);

    row.gsSetText(0, "Ａ");
    EXPECT_TRUE(row.Dirty());
    row.gsUpdate();
    EXPECT_FALSE(row.Dirty());
    EXPECT_EQ(row.ShownText(0), "Ａ");
}

TEST_F(RowViewTest, AnotherRowNumberMakesTheViewDirty) {
    row.gsSetRowOfCellData(2);
    EXPECT_TRUE(row.Dirty());
}

TEST_F(RowViewTest, ColumnsOutsideTheRowChangeNothing) {
    row.gsSetText(-1, "x");
    row.gsSetText(3, "x");
    row.gsSetType(3, 5);
    row.gsSetBackColor(-1, vbBlack);
    EXPECT_FALSE(row.Dirty());
}

TEST_F(RowViewTest, ClearingGivesEveryCellTheDefaults) {
    row.gsSetText(1, "x");
    row.gsSetTextFontSize(1, 20);
    row.gsSetUsedNow(true);
    row.gsUpdate();
    ASSERT_FALSE(row.Painted().empty());
    row.gsClear();
    EXPECT_TRUE(row.Painted().empty()); // the surface is white again
    EXPECT_EQ(row.Cell(1).Width, 1155);
    EXPECT_EQ(row.Cell(1).FontSize, 11.25);
    EXPECT_EQ(row.Cell(1).Text, "");
    EXPECT_EQ(row.RowOfCellData(), -1);
    EXPECT_FALSE(row.gfIsUsedNow());
    EXPECT_FALSE(row.Dirty());
    EXPECT_EQ(row.TextOf(1), nullptr);
}

TEST_F(RowViewTest, ABodyCellShowsItsTextBackgroundAndGreyBorders) {
    row.gsSetText(1, "abc");
    row.gsSetBackColor(1, RGB(240, 255, 240));
    row.gsSetForeColor(1, RGB(0, 0, 255));
    row.gsUpdate();
    const UserControl::Painting* text = row.TextOf(1);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(row.PaintedWords(*text).text, "abc");
    EXPECT_EQ(text->x1, 1500 + 45);
    EXPECT_EQ(text->x2 - text->x1, 1500 - 90);
    EXPECT_EQ(text->y1, (300 - (text->y2 - text->y1)) / 2);
    EXPECT_EQ(text->color, RGB(0, 0, 255));
    // Each cell's background is painted over its whole cell with its text
    // over it, then the borders over all: one bottom line under all three
    // cells, a pixel past the last, and a grey right border per cell.
    const std::vector<UserControl::Painting> expected{
        {0, 0, 1500, 300, vbWhite},       {1500, 0, 3000, 300, RGB(240, 255, 240)}, *text,
        {3000, 0, 4500, 300, vbWhite},    {0, 285, 4515, 300, vbGrayText},          {1485, 0, 1500, 300, vbGrayText},
        {2985, 0, 3000, 300, vbGrayText}, {4485, 0, 4500, 300, vbGrayText},
    };
    EXPECT_EQ(row.Painted(), expected);
    // A view that has only been a body row has no header parts past the first column.
    EXPECT_FALSE(row.lblBarOfColMoveR.exists(1));
}

TEST_F(RowViewTest, AlignmentCodesPlaceTheText) {
    const struct {
        int32_t code;
        bool top, bottom;
        int16_t textAlign;
    } cases[] = {{0, false, false, vbLeftJustify}, {4, true, false, vbRightJustify}, {8, false, true, vbCenter}};
    for (const auto& k : cases) {
        row.gsSetAlignment(0, k.code);
        row.gsSetText(0, "t" + std::to_string(k.code));
        row.gsUpdate();
        const UserControl::Painting& text = *row.TextOf(0);
        const double height = text.y2 - text.y1;
        const double top = k.top ? 45 : k.bottom ? 300 - (height + 45) : (300 - height) / 2;
        EXPECT_EQ(text.y1, top) << k.code;
        EXPECT_EQ(row.PaintedWords(text).alignment, k.textAlign) << k.code;
    }
    // A code outside 0 to 8 leaves the text where the last one put it.
    row.gsSetAlignment(0, 9);
    row.gsSetText(0, "moved?");
    row.gsUpdate();
    const UserControl::Painting& text = *row.TextOf(0);
    EXPECT_EQ(row.PaintedWords(text).text, "moved?");
    EXPECT_EQ(text.y1, 300 - (text.y2 - text.y1 + 45));
    EXPECT_EQ(row.PaintedWords(text).alignment, vbCenter);
}

// The fixed-pitch metric: a half-width character is half an em (size × 10
// twips), any other one em.
TEST_F(RowViewTest, ATextWiderThanItsCellIsDrawnSmallerOrShowsItsStart) {
    const struct {
        const char* text;
        int32_t width, alignment;
        double size;         // the cell's font size
        const char* caption; // what the cell shows
        double shown;        // at that size
        int stretch;         // and that width in percent
    } cases[] = {
        {"36H(9x4)", 1150, 2, 10, "36H(9x4)", 10, 100},                   // fits as it is
        {"120H(12x10)", 1150, 2, 10, "120H(12x10)", 9.25, 100},           // 1100 twips in 1060: one step smaller
        {"12345678901234", 1150, 0, 11.25, "12345678901234", 7.5, 100},   // 1050 twips: fits at the floor
        {"123456789012345", 1150, 0, 11.25, "123456789012345", 7.5, 90},  // 1125 there: condensed
        {"12345678901234567890", 1150, 0, 11.25, "1234567…", 11.25, 100}, // not even so: its start
        {"000000000000000000000", 600, 1, 11.25, "00…", 11.25, 100},
        {"123456 8901234567890", 1150, 0, 11.25, "123456…", 11.25, 100},     // no blank before "…"
        {"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯ", 480, 0, 11.25, "Ａ…", 11.25, 86}, // its first character, condensed
        {"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯ", 390, 0, 11.25, "Ａ…", 10, 75},    // and smaller
        {"", 1150, 1, 11.25, "", 11.25, 100},
    };
    for (const auto& k : cases) {
        row.gsSetColWidth(1, k.width);
        row.gsSetAlignment(1, k.alignment);
        row.gsSetTextFontSize(1, k.size);
        row.gsSetText(1, k.text);
        row.gsUpdate();
        EXPECT_EQ(row.Cell(1).Text, k.text) << "the cell keeps its own text";
        const UserControl::Painting* text = row.TextOf(1);
        if (*k.caption == 0) {
            EXPECT_EQ(text, nullptr) << "an empty cell paints no text";
            continue;
        }
        ASSERT_NE(text, nullptr) << k.text;
        const UserControl::PaintedText& words = row.PaintedWords(*text);
        EXPECT_EQ(words.text, k.caption) << k.text;
        EXPECT_EQ(words.font.Size, k.shown) << k.text;
        EXPECT_EQ(words.font.Stretch, k.stretch) << k.text;
        EXPECT_EQ(text->x1, 1500 + 45) << k.text;
        EXPECT_EQ(text->x2 - text->x1, k.width - 90) << k.text;
        EXPECT_EQ(text->y1, (300 - (text->y2 - text->y1)) / 2) << k.text;
    }
}

// Most texts are one line high in their font; one with a line break is as
// high as its lines.
TEST_F(RowViewTest, ATextIsAsHighAsItsLines) {
    row.gsSetText(0, "a");
    row.gsSetText(1, "a\r\nb");
    row.gsSetTextFontSize(2, 15);
    row.gsSetText(2, "c");
    row.gsUpdate();
    auto height = [this](int32_t col) { return row.TextOf(col)->y2 - row.TextOf(col)->y1; };
    EXPECT_EQ(height(0), 225);
    EXPECT_EQ(height(1), 450);
    EXPECT_EQ(height(2), 300);
}

TEST_F(RowViewTest, ANarrowColumnShowsNoTextButKeepsItsBorders) {
    row.gsSetKind(MGRowKindHeaderResizable);
    row.gsSetColWidth(2, 90); // 6 pixels: under one pixel inside the margins
    row.gsSetText(2, "x");
    row.gsUpdate();
    EXPECT_EQ(row.TextOf(2), nullptr);
    EXPECT_EQ(row.Painted().at(2).x2 - row.Painted().at(2).x1, 90);
    EXPECT_GE(boxAt(3000, 0, 3090, 15, vbWhite), 0);
    EXPECT_GE(boxAt(3075, 0, 3090, 300, vbBlack), 0);
    EXPECT_TRUE(row.lblBarOfColMoveL(2).Visible());
    EXPECT_FALSE(row.lblBarOfColMoveR(2).Visible());
    EXPECT_TRUE(row.lblBarOfColMoveR(1).Visible());
}

TEST_F(RowViewTest, AHeaderIsRaisedAndGetsDragStripsOnlyWhenResizable) {
    row.gsSetKind(MGRowKindHeader);
    for (int32_t c = 0; c < 3; ++c) row.gsSetText(c, "H");
    row.gsUpdate();
    for (int32_t c = 0; c < 3; ++c) {
        const double x = 1500.0 * c;
        const long top = boxAt(x, 0, x + 1500, 15, vbWhite), left = boxAt(x, 0, x + 15, 300, vbWhite);
        const long right = boxAt(x + 1485, 0, x + 1500, 300, vbBlack);
        ASSERT_GE(top, 0) << c;
        ASSERT_GE(left, 0) << c;
        // Where the lines meet, the right border is drawn over the top line
        // and the left line over the bottom one; the lines over the text.
        EXPECT_LT(top, right) << c;
        EXPECT_LT(boxAt(0, 285, 4515, 300, vbBlack), left) << c;
        EXPECT_LT(textAt(c), top) << c;
    }
    // A header without resizing shows no strips, and none are made for it.
    EXPECT_FALSE(row.lblBarOfColMoveL(0).Visible());
    EXPECT_FALSE(row.lblBarOfColMoveL.exists(1));
    // Shown as a body row again, the view paints no raised lines.
    row.gsClear();
    row.gsUpdate();
    EXPECT_EQ(boxAt(3000, 0, 4500, 15, vbWhite), -1);
    // A resizable header gets a pair of strips per column; new columns
    // start without them.
    row.gsSetKind(MGRowKindHeaderResizable);
    EXPECT_TRUE(row.lblBarOfColMoveR.exists(2));
    row.gsCreateRows(4);
    EXPECT_FALSE(row.lblBarOfColMoveR.exists(1));
    row.gsSetKind(MGRowKindHeaderResizable);
    EXPECT_TRUE(row.lblBarOfColMoveR.exists(3));
}

TEST_F(RowViewTest, AHeaderRowIsRaisedWithDragStripsAtTheBorders) {
    row.gsSetKind(MGRowKindHeaderResizable);
    row.gsUpdate();
    EXPECT_GE(boxAt(0, 0, 1500, 15, vbWhite), 0);
    EXPECT_GE(boxAt(1485, 0, 1500, 300, vbBlack), 0);
    EXPECT_GE(boxAt(0, 285, 4515, 300, vbBlack), 0);
    // Strips of 3 pixels on both sides of column 0's right border; the left
    // strip of the first column after the left one keeps its state (hidden).
    EXPECT_EQ(row.lblBarOfColMoveL(0).Left(), 1500);
    EXPECT_EQ(row.lblBarOfColMoveR(0).Left(), 1455);
    EXPECT_EQ(row.lblBarOfColMoveR(0).Width(), 45);
    EXPECT_TRUE(row.lblBarOfColMoveL(0).Visible());
    EXPECT_FALSE(row.lblBarOfColMoveL(1).Visible());
    EXPECT_TRUE(row.lblBarOfColMoveL(2).Visible());
    EXPECT_EQ(row.lblBarOfColMoveL(2).MousePointer(), vbSizeWE);

    // Scrolling to column 1 hides the left strips of columns 0 and 1.
    row.gsSetLeftIndexOfCols(1);
    EXPECT_FALSE(row.lblBarOfColMoveL(0).Visible());
    EXPECT_FALSE(row.lblBarOfColMoveL(1).Visible());
    EXPECT_TRUE(row.lblBarOfColMoveL(2).Visible());
    EXPECT_FALSE(row.Dirty());
}

TEST_F(RowViewTest, TheLastCheckBoxCellOwnsTheRowsBox) {
    row.gsSetType(0, 5);
    row.gsSetType(2, 5);
    row.gsSetAlignment(2, 2);
    row.gsSetValue(2, 2);
    row.gsSetEnabled(2, false);
    row.gsUpdate();
    EXPECT_TRUE(row.chkObj.Visible());
    EXPECT_EQ(row.chkObj.Left(), 3000 + (1500 - 255) / 2.0);
    EXPECT_EQ(row.chkObj.Value(), vbChecked);
    EXPECT_FALSE(row.chkObj.Enabled());
    EXPECT_EQ(row.TextOf(0), nullptr);
    EXPECT_EQ(row.TextOf(2), nullptr);
}
