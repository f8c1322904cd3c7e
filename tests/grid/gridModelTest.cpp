// The grid's table and public methods: creation and its failure, kinds,
// conversions, snapping, selection by code, and positions kept or reset.
#include "GridFixture.h"

#include "support/forms/Simulation.h"

using namespace forms;

namespace {

// Expected message texts: a failing method's prompt is its qualified name, "()", a colon and one
// of these.
const char* const IndexError = "インデックスが有効範囲にありません。";
const char* const TypeError = "型が一致しません。";

} // namespace

TEST_F(GridTest, CreatingTheTableGivesEveryEntryItsDefaults) {
    // Skips fill so the defaults of a fresh table show: item data -1, height 375 and white body
    // cells. The header gets the button face because the top row is fixed before creation.
    grid.gsClear();
    grid.gsSetFixedTopRow(true, true);
    grid.gsCreateColsRows(3, 4);
    EXPECT_EQ(grid.gfRowCount(), 4);
    for (int32_t r = 0; r < 4; ++r) {
        EXPECT_EQ(grid.gfGetRowItemData(r), -1);
        EXPECT_EQ(grid.RowInfo(r).Height, 375);
        for (int32_t c = 0; c < 3; ++c) {
            const typCellData& cell = grid.Cell(c, r);
            EXPECT_EQ(cell.BackColor, r == 0 ? vbButtonFace : vbWhite) << c << "," << r;
            EXPECT_EQ(cell.ForeColor, vbBlack);
            EXPECT_EQ(cell.FontSize, 11.25);
            EXPECT_TRUE(cell.Enabled);
        }
    }
    // A new column's width defaults to 3015.
    EXPECT_EQ(grid.ColWidth(2), 3015);
    EXPECT_TRUE(desk.messages().empty());
}

TEST_F(GridTest, RowZeroIsPaintedAsHeaderOnlyWhenFixedBeforeCreation) {
    grid.gsClear();
    // Fixing the top row after creation leaves row 0 with the body's white.
    grid.gsCreateColsRows(3, 4);
    grid.gsSetFixedTopRow(true, false);
    EXPECT_EQ(grid.Cell(0, 0).BackColor, vbWhite);
}

TEST_F(GridTest, CreationWithoutColumnsOrRowsChangesNoCount) {
    fill(3, 3);
    // A zero column or row count is ignored without a message, so the 3 × 4 table stays.
    grid.gsCreateColsRows(0, 5);
    EXPECT_EQ(grid.gfRowCount(), 4);
    EXPECT_EQ(grid.ColCount(), 3);
    grid.gsCreateColsRows(3, 0);
    EXPECT_EQ(grid.gfRowCount(), 4);
    EXPECT_TRUE(desk.messages().empty());
}

TEST_F(GridTest, MoreRowsKeepTheCellsAndOtherColumnsFail) {
    fill(3, 3);
    grid.gsSetCellData(1, 2, "BackColor", RGB(240, 255, 240));
    // Growing from 4 to 6 rows keeps every existing cell; the added rows get empty text, item data
    // -1 and white cells.
    grid.gsCreateColsRows(3, 6);
    EXPECT_EQ(grid.gfRowCount(), 6);
    EXPECT_EQ(grid.gfGetCellData(2, 3, "Text"), MGValue("2,3"));
    EXPECT_EQ(grid.Cell(1, 2).BackColor, RGB(240, 255, 240));
    EXPECT_EQ(grid.gfGetCellData(2, 5, "Text"), MGValue(""));
    EXPECT_EQ(grid.gfGetRowItemData(5), -1);
    EXPECT_EQ(grid.Cell(0, 5).BackColor, vbWhite);

    // A different column count on an existing table fails with the index message in an OK-only box
    // and changes neither count.
    grid.gsCreateColsRows(4, 6);
    ASSERT_EQ(desk.messages().size(), 1u);
    EXPECT_EQ(desk.lastMessage().prompt, std::string("uctMyGrid::gsCreateColsRows():") + IndexError);
    EXPECT_EQ(desk.lastMessage().flags, vbOKOnly);
    EXPECT_EQ(desk.lastMessage().title, "Lumora");
    EXPECT_EQ(grid.gfRowCount(), 6);
    EXPECT_EQ(grid.ColCount(), 3);
}

// A failed or row-less call must not leave the grid with fewer column
// widths than columns: the next refresh reads every column's width.
TEST_F(GridTest, FewerColumnsThatAreNotMadeKeepEveryColumnsWidth) {
    fill(3, 3, 1200);
    // Neither the row-less call nor the failed one drops widths; the row view is 3 × 1200 plus 15
    // twips per column, 3645.
    grid.gsCreateColsRows(2, 0);
    grid.gsCreateColsRows(2, 6);
    EXPECT_EQ(desk.messages().size(), 1u);
    EXPECT_EQ(grid.ColCount(), 3);
    for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(grid.ColWidth(c), 1200) << c;
    grid.gsUpdate();
    EXPECT_EQ(view(1).Width(), 3 * 1200 + 3 * 15);
}

TEST_F(GridTest, FewerRowsGiveTheirViewsBack) {
    fill(3, 20);
    grid.gsUpdate();
    // 20 body rows use 10 views here; after shrinking to 3 body rows only 4 stay in use, and the
    // last shown row is 3.
    ASSERT_EQ(inUse(), 10);
    grid.gsCreateColsRows(3, 4);
    grid.gsUpdate();
    EXPECT_EQ(inUse(), 4);
    EXPECT_EQ(grid.ShownLastRow(), 3);
}

TEST_F(GridTest, KindsAreTrimmedAndCaseSensitive) {
    fill(3, 3);
    // Kinds are trimmed, so " Width " sets 1000, snapped to 990. "width" differs in case and is
    // ignored, as are columns 3 and -1, whose bad value is never converted.
    grid.gsSetColInfo(0, " Width ", 1000);
    EXPECT_EQ(grid.ColWidth(0), 990);
    grid.gsSetColInfo(0, "width", 3000);
    grid.gsSetColInfo(3, "Width", 3000);
    grid.gsSetColInfo(-1, "Width", "not a number");
    EXPECT_EQ(grid.ColWidth(0), 990);
    // "text" is ignored and "  Text" writes, so reading "Text " returns y.
    grid.gsSetCellData(0, 1, "text", "x");
    grid.gsSetCellData(0, 1, "  Text", "y");
    EXPECT_EQ(grid.gfGetCellData(0, 1, "Text "), MGValue("y"));
    grid.gsSetRowInfo(1, "rowitemdata", 7);
    EXPECT_EQ(grid.gfGetRowItemData(1), 101);
    EXPECT_TRUE(desk.messages().empty());
}

TEST_F(GridTest, SizesSnapDownToWholePixels) {
    fill(2, 2);
    // Sizes snap down to multiples of 15 twips: 1000 → 990, 350 → 345, 14 → 0, 29.99 → 15, and -1
    // goes down to -15; a numeric string converts the same way.
    const struct {
        double value;
        int32_t stored;
    } cases[] = {{1000, 990}, {375, 375}, {350, 345}, {14, 0}, {-1, -15}, {29.99, 15}};
    for (const auto& k : cases) {
        grid.gsSetColInfo(1, "Width", k.value);
        grid.gsSetRowInfo(1, "Height", k.value);
        EXPECT_EQ(grid.ColWidth(1), k.stored) << k.value;
        EXPECT_EQ(grid.RowInfo(1).Height, k.stored) << k.value;
    }
    grid.gsSetColInfo(1, "Width", "1000");
    EXPECT_EQ(grid.ColWidth(1), 990);
}

TEST_F(GridTest, CellKindsConvertTheirValues) {
    fill(2, 2);
    grid.gsSetCellData(0, 1, "Type", "5");
    // Numbers are rounded with halves going to the even neighbour: Alignment 2.5 gives 2 and Value
    // 3.5 gives 4.
    grid.gsSetCellData(0, 1, "Alignment", 2.5);
    grid.gsSetCellData(0, 1, "Value", 3.5);
    // Enabled 0 reads as false and "True" as true, and a number stored as Text becomes its decimal
    // text "12".
    grid.gsSetCellData(0, 1, "Enabled", 0);
    grid.gsSetCellData(0, 1, "FontBold", "True");
    grid.gsSetCellData(0, 1, "FontSize", 9.75);
    grid.gsSetCellData(0, 1, "BackColor", -2147483633); // the system button face as a signed number
    grid.gsSetCellData(0, 1, "ForeColor", vbGrayText);
    grid.gsSetCellData(1, 1, "Text", 12);
    const typCellData& cell = grid.Cell(0, 1);
    EXPECT_EQ(cell.Type, 5);
    EXPECT_EQ(cell.Alignment, 2);
    EXPECT_EQ(cell.Value, 4);
    EXPECT_FALSE(cell.Enabled);
    EXPECT_TRUE(cell.FontBold);
    EXPECT_EQ(cell.FontSize, 9.75);
    EXPECT_EQ(cell.BackColor, vbButtonFace);
    EXPECT_EQ(cell.ForeColor, vbGrayText);
    EXPECT_EQ(grid.gfGetCellData(1, 1, "Text"), MGValue("12"));
    EXPECT_EQ(grid.gfGetCellData(0, 1, "Value"), MGValue(4));
    EXPECT_TRUE(desk.messages().empty());
}

TEST_F(GridTest, AValueThatIsNoNumberFailsWithTheMethodsName) {
    fill(2, 2);
    // Each value that is not a number fails with the method's name and the type message, an empty
    // string included. 40000 for Type is a number but fails with an overflow message instead. The
    // stored Value and item data keep their old 0 and 101.
    grid.gsSetCellData(0, 1, "Value", "abc");
    grid.gsSetRowInfo(1, "RowItemData", "12x");
    grid.gsSetColInfo(0, "Width", "");
    grid.gsSetCellData(0, 1, "Type", 40000);
    ASSERT_EQ(desk.messages().size(), 4u);
    EXPECT_EQ(desk.messages()[0].prompt, std::string("uctMyGrid::gsSetCellData():") + TypeError);
    EXPECT_EQ(desk.messages()[1].prompt, std::string("uctMyGrid::gsSetRowInfo():") + TypeError);
    EXPECT_EQ(desk.messages()[2].prompt, std::string("uctMyGrid::gsSetColInfo():") + TypeError);
    EXPECT_EQ(desk.messages()[3].prompt, "uctMyGrid::gsSetCellData():オーバーフローしました。");
    EXPECT_EQ(grid.Cell(0, 1).Value, 0);
    EXPECT_EQ(grid.gfGetRowItemData(1), 101);
}

TEST_F(GridTest, GettersOutsideTheTableGiveTheirStartingValues) {
    fill(3, 2);
    // Column 99 lies outside the table, so Text gives "" and Value gives 0; an unknown kind gives
    // an empty value.
    EXPECT_EQ(grid.gfGetCellData(99, 1, "Text"), MGValue(""));
    EXPECT_EQ(grid.gfGetCellData(99, 1, "Value"), MGValue(0));
    EXPECT_TRUE(grid.gfGetCellData(0, 0, "Type").isEmpty());
    EXPECT_TRUE(grid.gfGetCellData(0, 0, "Nothing").isEmpty());
    // Rows outside the table give not selected and item data 0, not the -1 a created row starts
    // with; setters outside are ignored without a message.
    EXPECT_FALSE(grid.gfGetRowSelected(-1));
    EXPECT_FALSE(grid.gfGetRowSelected(3));
    EXPECT_EQ(grid.gfGetRowItemData(3), 0);
    EXPECT_EQ(grid.gfGetRowItemData(-1), 0);
    grid.gsSetText(3, 1, "ignored");
    grid.gsSetText(0, -1, "ignored");
    grid.gsSetCellData(0, 3, "Text", "ignored");
    EXPECT_TRUE(desk.messages().empty());
}

TEST_F(GridTest, SelectingByCodeTogglesOneRowAndSkipsTheHeader) {
    fill(3, 5);
    // Selecting a row deselects the previous one, and selecting the selected row again leaves none
    // selected.
    grid.gsSetSelectRow(2);
    EXPECT_TRUE(grid.gfGetRowSelected(2));
    grid.gsSetSelectRow(4);
    EXPECT_FALSE(grid.gfGetRowSelected(2));
    EXPECT_TRUE(grid.gfGetRowSelected(4));
    grid.gsSetSelectRow(4);
    for (int32_t r = 0; r <= 5; ++r) EXPECT_FALSE(grid.gfGetRowSelected(r)) << r;

    // Row 0 and negative rows are ignored quietly, but the row count itself, one past the last
    // row, fails with the index message.
    grid.gsSetSelectRow(0);
    grid.gsSetSelectRow(-3);
    EXPECT_FALSE(grid.gfGetRowSelected(0));
    EXPECT_TRUE(desk.messages().empty());

    grid.gsSetSelectRow(grid.gfRowCount());
    EXPECT_EQ(desk.lastMessage().prompt, std::string("uctMyGrid::gsSetSelectRow():") + IndexError);

    // "Selected" sets the flag without the selection rules.
    grid.gsSetRowInfo(1, "Selected", true);
    // Through gsSetRowInfo several rows can be selected at once, and -1 counts as true.
    grid.gsSetRowInfo(3, "Selected", -1);
    EXPECT_TRUE(grid.gfGetRowSelected(1));
    EXPECT_TRUE(grid.gfGetRowSelected(3));
}

TEST_F(GridTest, TheTopIndexIsClampedAtTheNextRefresh) {
    grid.gsClear();
    grid.gsCreateColsRows(2, 10);
    // The top index is stored as given and clamped only by gsUpdate: 500 in a 10-row table without
    // a header becomes 9, the last row.
    grid.gsSetTopIndexOfRowsY(500);
    EXPECT_EQ(grid.gfGetTopIndexOfRowsY(), 500);
    grid.gsUpdate();
    EXPECT_EQ(grid.gfGetTopIndexOfRowsY(), 9);

    fill(2, 9);
    // With a fixed header the lowest top index is row 1, so 0 becomes 1.
    grid.gsSetTopIndexOfRowsY(0);
    grid.gsUpdate();
    EXPECT_EQ(grid.gfGetTopIndexOfRowsY(), 1);
}

TEST_F(GridTest, ClearingKeepsTheHorizontalPositionAndTheSelectionColours) {
    fill(6, 30);
    grid.gsSetSelectRowColor(RGB(0, 0, 128), vbWhite);
    grid.gsUpdate();
    sim::scroll(grid.hscMG, 3);
    sim::scroll(grid.vscMG, 10);
    ASSERT_EQ(grid.LeftIndexOfCols(), 3);

    // Refilling resets the top index to 0 (1 after the refresh) but keeps the left index at 3, so
    // row 2's view sits at -4500, three 1500-twip columns to the left. The selection colours
    // survive the clear.
    fill(6, 30);
    EXPECT_EQ(grid.gfGetTopIndexOfRowsY(), 0);
    grid.gsSetSelectRow(2);
    grid.gsUpdate();
    EXPECT_EQ(grid.LeftIndexOfCols(), 3);
    EXPECT_EQ(grid.gfGetTopIndexOfRowsY(), 1);
    EXPECT_EQ(view(2).Left(), -4500);
    EXPECT_EQ(view(2).Cell(0).BackColor, RGB(0, 0, 128));
    EXPECT_EQ(view(2).Cell(0).ForeColor, vbWhite);
}

TEST_F(GridTest, TheListSpaceLeavesOutTheHorizontalBar) {
    fill(3, 3);
    grid.gsUpdate();
    // Three columns of 1500 fit in the 6000 width, so the whole 3000 is list space; six columns
    // need the horizontal bar, whose 315 twips are left out.
    EXPECT_EQ(grid.gfGetListSpaceHeight(), 3000);
    fill(6, 3);
    grid.gsUpdate();
    ASSERT_TRUE(grid.hscMG.Visible());
    EXPECT_EQ(grid.gfGetListSpaceHeight(), 3000 - 315);
}

// A whole row's cells in one call: only columns and rows inside the table.
TEST_F(GridTest, EditingARowsCellsStaysInsideTheTable) {
    fill(3, 4);
    std::vector<int32_t> seen;
    // Columns -1 to 5 are cut to 0 to 2; rows -1 and 5 lie outside the table, so those calls run
    // the callback for no column.
    grid.editRowCells(2, -1, 5, [&seen](int32_t c, typCellData& cell) {
        seen.push_back(c);
        cell.Text = "x" + std::to_string(c);
        cell.FontBold = true;
    });
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(grid.gfGetCellData(1, 2, "Text"), MGValue("x1"));
    EXPECT_TRUE(grid.Cell(2, 2).FontBold);
    EXPECT_EQ(grid.gfGetCellData(1, 3, "Text"), MGValue("1,3"));
    for (int32_t row : {-1, 5}) grid.editRowCells(row, 0, 3, [&seen](int32_t c, typCellData&) { seen.push_back(c); });
    EXPECT_EQ(seen.size(), 3u);
}

// Every row's height and the body rows' item data in one call: heights snap
// as gsSetRowInfo snaps them; item data stops where the table ends.
TEST_F(GridTest, RowHeightsAndItemDataInOneCall) {
    fill(2, 3);
    const std::vector<int32_t> data{7, 8, 9, 10};
    // Heights apply to every row, header included, snapped as in gsSetRowInfo: 350 gives 345. Item
    // data start at row 2: 7 and 8 fit, while 9 and 10 fall past row 3 and are dropped.
    grid.setRowHeightsAndItemData(350, 2, data);
    for (int32_t r = 0; r <= 3; ++r) EXPECT_EQ(grid.RowInfo(r).Height, 345) << r;
    EXPECT_EQ(grid.gfGetRowItemData(1), 101);
    EXPECT_EQ(grid.gfGetRowItemData(2), 7);
    EXPECT_EQ(grid.gfGetRowItemData(3), 8);

    // Starting at -1, the first value falls before the table and is skipped, so row 0 gets 8, row
    // 1 gets 9 and row 2 gets 10; row 3 lies past the data.
    grid.setRowHeightsAndItemData(14, -1, data);
    EXPECT_EQ(grid.RowInfo(0).Height, 0);
    EXPECT_EQ(grid.gfGetRowItemData(0), 8);
    EXPECT_EQ(grid.gfGetRowItemData(2), 10);
    EXPECT_EQ(grid.gfGetRowItemData(3), 8); // past the data: as it was
}
