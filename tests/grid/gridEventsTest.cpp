// The grid under the mouse, through the same input pipeline a person's
// clicks take: selection, the four events, check boxes and column drags.
#include "GridFixture.h"
#include "support/GridCells.h"

#include "support/forms/Simulation.h"

using namespace forms;

namespace {

// A 4-column grid whose last column holds check boxes; columns of 1410
// twips leave the body without a horizontal bar.
class GridEventsTest : public GridTest {
protected:
    GridEventsTest() {
        fill(4, 40, 1410);
        // Gives column 3 of every body row the check boxes the tests click; gsUpdate then builds
        // the row views that view() looks up.
        for (int32_t r = 1; r <= 40; ++r) grid.gsSetCellData(3, r, "Type", 5);
        grid.gsUpdate();
    }

    // Drags the right border of header column `col` by `dx` twips.
    void drag(int32_t col, double dx, bool release = true) {
        // Presses 15 twips into the header's right-border strip and moves with the left button
        // held. Without the release the drag stays open, so a test can inspect the moving bar or
        // interrupt it.
        Label& strip = view(0).lblBarOfColMoveR(col);
        sim::mouseDown(strip, 15, 100);
        sim::mouseMove(strip, 15 + dx, 100, vbLeftButton);
        if (release) sim::mouseUp(strip, 15 + dx, 100);
    }
};

} // namespace

TEST_F(GridEventsTest, AClickSelectsTheRowAloneBeforeItIsReported) {
    grid.gsSetSelectRowColor(RGB(0, 0, 128), vbWhite);
    // Row 7 starts selected so the handler can check that a click leaves only the clicked row
    // selected.
    grid.gsSetRowInfo(7, "Selected", true);
    grid.MGCellClick = [this](int32_t c, int32_t r) {
        events.push_back("click " + pos(c, r));
        // Inside the handler the selection and the clicked row's colours are already updated, so a
        // window reading them on the click sees the new state.
        for (int32_t i = 0; i <= 40; ++i) EXPECT_EQ(grid.gfGetRowSelected(i), i == r) << i;
        EXPECT_EQ(view(r).Cell(0).BackColor, RGB(0, 0, 128)); // already shown selected
    };
    testsupport::clickCell(view(3), 1);
    testsupport::clickCell(view(5), 0);
    testsupport::clickCell(view(5), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"click 1,3", "click 0,5", "click 2,5"}));
    // Rows left behind return to white once another row is clicked.
    EXPECT_EQ(view(3).Cell(0).BackColor, vbWhite);
    EXPECT_EQ(view(7).Cell(0).BackColor, vbWhite);
}

TEST_F(GridEventsTest, HeaderClicksDoNothing) {
    // The header row reports no click or double click and selects nothing.
    testsupport::clickCell(view(0), 1);
    testsupport::dblClickCell(view(0), 2);
    EXPECT_TRUE(events.empty());
    for (int32_t i = 0; i <= 40; ++i) EXPECT_FALSE(grid.gfGetRowSelected(i));
}

TEST_F(GridEventsTest, ADoubleClickIsOneClickThenTheDoubleClick) {
    grid.gsSetSelectRow(2);
    testsupport::dblClickCell(view(4), 1);
    // The double click is reported after a click on the same cell, and that click has already
    // moved the selection from row 2 to row 4.
    EXPECT_EQ(events, (std::vector<std::string>{"click 1,4", "dblclick 1,4"}));
    EXPECT_TRUE(grid.gfGetRowSelected(4));
    EXPECT_FALSE(grid.gfGetRowSelected(2));
}

TEST_F(GridEventsTest, AClickOnTheRowsSurfaceReportsTheColumnUnderThePress) {
    uctMGRow& row = view(6);
    // With columns of 1410 twips, x 2810 lies 10 twips short of the 2820 that two columns make, so
    // it still reports column 1; 5660 lies in column 3.
    const struct {
        double x;
        int32_t col;
    } cases[] = {{20, 0}, {1410 + 20, 1}, {2820 - 10, 1}, {5640 + 20, 3}};
    for (const auto& k : cases) {
        sim::mouseDown(row, k.x, 150);
        sim::mouseUp(row, k.x, 150);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"click 0,6", "click 1,6", "click 1,6", "click 3,6"}));
}

TEST_F(GridEventsTest, TickingReportsTwoAndUntickingZero) {
    sim::click(view(2).chkObj);
    // A tick reports the check event with 2 before the click, stores 2 as the cell's Value and
    // selects the row.
    EXPECT_EQ(events, (std::vector<std::string>{"check 3,2 2", "click 3,2"}));
    EXPECT_EQ(grid.gfGetCellData(3, 2, "Value"), MGValue(2));
    EXPECT_TRUE(grid.gfGetRowSelected(2));
    events.clear();
    sim::click(view(2).chkObj);
    // A second click unticks the box: 0 is reported and stored, and the box shows unchecked.
    EXPECT_EQ(events, (std::vector<std::string>{"check 3,2 0", "click 3,2"}));
    EXPECT_EQ(grid.gfGetCellData(3, 2, "Value"), MGValue(0));
    EXPECT_EQ(view(2).chkObj.Value(), vbUnchecked);
}

TEST_F(GridEventsTest, ATickInANarrowColumnIsTheColumnsOwn) {
    // A centred box wider than its 10-pixel column starts in the column before.
    grid.gsSetColInfo(3, "Width", 150);
    // With width 150 (10 pixels) and centred boxes, the box starts left of 3 × 1410, inside column
    // 2's space, yet the tick belongs to column 3 and column 2's Value stays 0.
    for (int32_t r = 1; r <= 40; ++r) grid.gsSetCellData(3, r, "Alignment", 2);
    grid.gsUpdate();
    ASSERT_LT(view(2).chkObj.Left(), 3 * 1410);
    sim::click(view(2).chkObj);
    EXPECT_EQ(events, (std::vector<std::string>{"check 3,2 2", "click 3,2"}));
    EXPECT_EQ(grid.gfGetCellData(3, 2, "Value"), MGValue(2));
    EXPECT_EQ(grid.gfGetCellData(2, 2, "Value"), MGValue(0));
}

TEST_F(GridEventsTest, TicksSetByTheProgramReportNothing) {
    // Values set by code show on the box after gsUpdate (1 as checked) but raise no check or click
    // event.
    grid.gsSetCellData(3, 5, "Value", 1);
    grid.gsUpdate();
    EXPECT_EQ(view(5).chkObj.Value(), vbChecked);
    grid.gsSetCellData(3, 5, "Value", 0);
    grid.gsUpdate();
    EXPECT_EQ(view(5).chkObj.Value(), vbUnchecked);
    EXPECT_TRUE(events.empty());
}

TEST_F(GridEventsTest, DraggingAHeaderBorderResizesTheColumn) {
    drag(1, 150, false);
    const Control& bar = grid.picMoveingBar;
    EXPECT_TRUE(bar.Visible());
    // While dragging, a 15-twip bar as tall as the 3000-twip body stands at the border's new
    // place: columns 0 and 1 end at 2820, plus the 150 moved.
    EXPECT_EQ((std::vector<double>{bar.Left(), bar.Top(), bar.Width(), bar.Height()}),
              (std::vector<double>{1410 + 1410 + 150, 0, 15, 3000}));
    EXPECT_EQ(grid.ColWidth(1), 1410); // unchanged until the release
    // The release at 15 + 150 commits 1410 + 150 = 1560 to the column and its row views and
    // reports one width change.
    sim::mouseUp(view(0).lblBarOfColMoveR(1), 165, 100);
    EXPECT_FALSE(bar.Visible());
    EXPECT_EQ(grid.ColWidth(1), 1560);
    EXPECT_EQ(view(3).Cell(1).Width, 1560);
    EXPECT_EQ(events, (std::vector<std::string>{"width"}));
}

TEST_F(GridEventsTest, DragsAreClampedAtZeroAndAtTheLimit) {
    // Each case starts from the width the previous one left, so the 7 starts from 0 and the final
    // case from the 5610 limit.
    const struct {
        double dx;
        int32_t width;
    } cases[] = {
        {-5000, 0},
        {7, 0},                       // less than a pixel to the right of nothing
        {20000, 6000 - 315 - 5 * 15}, // the body less the vertical bar and 5 pixels
        {0, 6000 - 315 - 5 * 15},     // a press and release without moving
    };
    for (const auto& k : cases) {
        events.clear();
        drag(0, k.dx);
        EXPECT_EQ(grid.ColWidth(0), k.width) << k.dx;
        // Every release reports a width change, even when the width stays as it was.
        EXPECT_EQ(events, (std::vector<std::string>{"width"})) << k.dx;
    }
}

TEST_F(GridEventsTest, TheLeftStripDragsTheSameBorder) {
    Label& strip = view(0).lblBarOfColMoveL(0);
    // Moving the left strip 300 twips to the left narrows column 0 from 1410 to 1110, as the right
    // strip would.
    sim::mouseDown(strip, 20, 100);
    sim::mouseMove(strip, 20 - 300, 100, vbLeftButton);
    sim::mouseUp(strip, 20 - 300, 100);
    EXPECT_EQ(grid.ColWidth(0), 1110);
}

TEST_F(GridEventsTest, InterruptingADragKeepsTheWidthReached) {
    // With no drag open, an interrupt does nothing and reports nothing.
    grid.gsInterruptResizeCol();
    EXPECT_TRUE(events.empty());
    drag(2, -300, false);
    // Interrupting mid-drag keeps the width at the bar, 1410 - 300, hides the bar and reports
    // once; a further interrupt finds no drag.
    grid.gsInterruptResizeCol();
    EXPECT_EQ(grid.ColWidth(2), 1110);
    EXPECT_FALSE(grid.picMoveingBar.Visible());
    EXPECT_EQ(events, (std::vector<std::string>{"width"}));
    grid.gsInterruptResizeCol();
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(GridEventsTest, AWindowMayRebuildTheGridFromItsClickHandler) {
    // The handler replaces the table with 10 rows, reselects and refreshes while the grid is still
    // dispatching the click.
    grid.MGCellClick = [this](int32_t, int32_t r) {
        events.push_back("rebuilt at " + std::to_string(r));
        fill(4, 10, 1410);
        for (int32_t i = 1; i <= 10; ++i) grid.gsSetCellData(3, i, "Type", 5);
        grid.gsSetSelectRow(r);
        grid.gsUpdate();
    };
    testsupport::clickCell(view(3), 0);
    sim::click(view(4).chkObj);
    // The tick on row 4 is reported before the click that rebuilds the table again; the pool ends
    // at 10 views, and no error message is shown.
    EXPECT_EQ(events, (std::vector<std::string>{"rebuilt at 3", "check 3,4 2", "rebuilt at 4"}));
    EXPECT_TRUE(grid.gfGetRowSelected(4));
    EXPECT_EQ(grid.PoolSize(), 10);
    EXPECT_TRUE(desk.messages().empty());
}
