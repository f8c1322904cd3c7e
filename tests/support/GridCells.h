#pragma once
// A grid's cells as a person reaches them: a row view paints its cells, so a
// click on a cell is a click on the view over that cell.
#include "grid/uctMGRow.h"
#include "support/forms/Simulation.h"

#include <cstdint>

namespace testsupport {

// The middle of a column of the view, in the view's twips.
inline double cellMiddle(const uctMGRow& view, int32_t col) {
    double x = 0;
    for (int32_t c = 0; c < col; ++c) x += view.Cell(c).Width;
    return x + view.Cell(col).Width / 2.0;
}

inline void clickCell(uctMGRow& view, int32_t col) {
    forms::sim::click(view, cellMiddle(view, col), view.Height() / 2);
}

inline void dblClickCell(uctMGRow& view, int32_t col) {
    forms::sim::dblClick(view, cellMiddle(view, col), view.Height() / 2);
}

// The same through a desktop whose static click(control, x, y) and
// doubleClick(control, x, y) send real input.
template <class Desktop>
void clickCellOn(uctMGRow& view, int32_t col) {
    Desktop::click(view, cellMiddle(view, col), view.Height() / 2);
}

template <class Desktop>
void dblClickCellOn(uctMGRow& view, int32_t col) {
    Desktop::doubleClick(view, cellMiddle(view, col), view.Height() / 2);
}

} // namespace testsupport
