/*
 * Tests how a report window walks rows into pages. A RowsReport lays out a fixed design and, in
 * its data pass, hands the walk one numbered cell per row. The walk either only counts pages or
 * builds just the rows of the page being loaded. PageLoad(w, -1, -1) is a counting load, and the
 * braces close one load before the next starts. The tests check page counts against the page
 * limit, where cells and rules sit on a page, that every load restarts from the design, and how an
 * auto-sized title keeps its right edge.
 */
#include <gtest/gtest.h>

#include "reportPages.h"

#include "core/globals.h"
#include "reports/reportWindow.h"
#include "support/forms/RecordingPrinter.h"
#include "support/forms/TestDesktop.h"

#include <string>

namespace {

using reportfixture::PageLoad;

// The shared walk over `rows` rows of one height, one numbered cell a row.
class RowsReport : public ReportWindow {
public:
    // design() runs in the constructor, so every design control exists before any PageLoad; rows_
    // and height_ are read only by the data pass.
    RowsReport(int rows, int32_t height) : ReportWindow("frmRows", 2), rows_(rows), height_(height) { design(); }
    // Index 0 is the template, and each row laid out on a page adds one element after it: 37 rows
    // on page 1 give a Count() of 38.
    forms::ControlArray<forms::Label> lblRow{*this, "lblRow", {0}};

private:
    void design() override {
        // The page title's box ends at 9375 + 1680 = 11055, the right edge the auto-size test
        // expects it to keep.
        designLabel(lblScorePage, {9375, 0, 1680, "", forms::vbRightJustify, true, true});
        designLabel(lblSeasonTittle, {300, 240, 10785, "", 0, true});
        designLabel(lblScoreTittle, {300, 540, 9135, "", 0, true});
        // The entry label's box ends at 9420 + 1575 = 10995.
        designLabel(lblEntryNum, {9420, 540, 1575, "", forms::vbRightJustify, false, true});
        designLabel(lblPage, {5198, 14760, 915, "", forms::vbCenter});
        // The top rule and both side rules start at 840; the walk stretches the sides down to the
        // last row's bottom, 14520 for 37 rows of 360.
        designLine(linTop, 240, 840, 11040, 840, forms::vbButtonText, 2);
        designLine(linTate[0], 240, 840, 240, 1200, forms::vbBlack, 2);
        designLine(linTate[1], 11040, 840, 11040, 1200, forms::vbBlack, 2);
        // A laid-out cell sits 60 twips below its row's top edge: the first row of a page starts
        // at 1200, so its cell is at 1260.
        designCell(lblRow[0], 300, 1000, forms::vbCenter);
        designLine(linFutoYoko[0], 240, 1200, 11040, 1200, forms::RGB(255, 0, 0), 2, false);
        designLine(linHosoYoko[0], 240, 1560, 11040, 1560, forms::RGB(0, 0, 255), 1, false);
    }
    bool pfDataSet() override {
        return trappedPass("frmRows::pfDataSet(): ", [this] {
            startWalk("count", "行");
            for (int i = 0; i < rows_; ++i) {
                // beginRow() is true only for rows on the page being loaded, so a counting load
                // creates no control, while endRow still advances the position for every row.
                if (beginRow()) {
                    // A page's first row gets the thick rule and each later row a thin one, so
                    // page 1 of 38 rows has 36 thin rules over rows 2 to 37.
                    rowRule(firstRowOfPage());
                    cell(lblRow, std::to_string(i + 1));
                }
                // True for the last row lets the walk close the table with a thick rule at its
                // bottom, at 1560 for the single row on page 2.
                endRow(i == rows_ - 1, height_, height_);
            }
        });
    }
    int rows_;
    int32_t height_;
};

class PageWalk : public testing::Test {
protected:
    forms::doubles::TestDesktop desk;
    forms::doubles::RecordingPrinter rec;
};

// A row stays on a page while its bottom is at most 14700: 37 rows end at 1200 + 37 x 360 = 14520,
// and a 38th would end at 14880, so it starts page 2.
TEST_F(PageWalk, CountsPagesByRowsThatFitAboveTheLimit) {
    struct Case {
        int rows;
        int32_t height;
        int32_t pages;
    };
    // 37 rows of 360 end at 14520; 25 rows of 540 end at exactly 14700 and stay.
    for (const Case c : {Case{0, 360, 0}, Case{1, 360, 1}, Case{37, 360, 1}, Case{38, 360, 2}, Case{74, 360, 2},
                         Case{75, 360, 3}, Case{25, 540, 1}, Case{26, 540, 2}}) {
        RowsReport w(c.rows, c.height);
        // Snapshot of the design's controls, to show the counting load adds none.
        const std::size_t design = w.Controls().size();
        // A counting load sets gintMaxPageNo but fills no caption.
        PageLoad counting(w, -1, -1);
        EXPECT_EQ(w.gintMaxPageNo, c.pages) << c.rows << " x " << c.height;
        EXPECT_EQ(w.Controls().size(), design) << "a counting load creates no control";
        EXPECT_EQ(w.lblScorePage.Caption(), "");
    }
}

TEST_F(PageWalk, APageLoadLaysOutOnlyItsRowsAndCountsEveryPage) {
    RowsReport w(38, 360);
    {
        PageLoad page(w, 2, 2);
        EXPECT_EQ(w.gintMaxPageNo, 2);
        EXPECT_EQ(w.lblScorePage.Caption(), "行（2/2）");
        EXPECT_EQ(w.lblPage.Caption(), "- 2 -");
        ASSERT_EQ(w.lblRow.Count(), 2); // the template and row 38
        EXPECT_EQ(w.lblRow[1].Caption(), "38");
        // Row 38 is the first row of page 2, so it sits at 1200 + 60.
        EXPECT_EQ(w.lblRow[1].Top(), 1260);
        EXPECT_TRUE(w.lblRow[1].Visible());
        EXPECT_EQ(w.lblRow[1].ForeColor(), forms::vbBlack);
        // The first row's thick rule, and the thick rule that closes the table.
        ASSERT_EQ(w.linFutoYoko.Count(), 3);
        EXPECT_EQ(w.linFutoYoko[1].Y1(), 1200);
        EXPECT_EQ(w.linFutoYoko[2].Y1(), 1560);
        EXPECT_EQ(w.linFutoYoko[2].X2(), 11040);
        EXPECT_EQ(w.linTate[0].Y1(), 840);
        EXPECT_EQ(w.linTate[1].Y2(), 1560);
    }
    PageLoad page(w, 1, 2);
    EXPECT_EQ(w.lblRow.Count(), 38);
    EXPECT_EQ(w.linHosoYoko.Count(), 37); // thin rules over rows 2 to 37
    // 1200 + 36 x 360 = 14160, the top of row 37.
    EXPECT_EQ(w.linHosoYoko[36].Y1(), 14160);
    EXPECT_EQ(w.linTate[0].Y2(), 14520);
}

TEST_F(PageWalk, RowsOf540FillAPageToItsLimit) {
    RowsReport w(26, 540);
    PageLoad page(w, 1, 2);
    EXPECT_EQ(w.lblRow.Count(), 26);
    // Row 25 starts at 1200 + 24 x 540 = 14160, and its cell sits 60 below that.
    EXPECT_EQ(w.lblRow[25].Top(), 14160 + 60);
    // 1200 + 25 x 540 = 14700, exactly the limit, so row 25 stays on page 1.
    EXPECT_EQ(w.linTate[0].Y2(), 14700);
}

TEST_F(PageWalk, EveryLoadStartsFromTheDesign) {
    RowsReport w(40, 360);
    {
        PageLoad first(w, 1, 2);
        // Changes made for one page: to a template, a design label, a rule.
        w.lblRow[0].setFontBold(true);
        w.lblRow[0].setLeft(5000);
        w.lblSeasonTittle.setVisible(false);
        w.linTop.setY1(900);
    }
    PageLoad second(w, 2, 2);
    // Of 40 rows, page 1 holds 37, leaving rows 38 to 40 for page 2: the template and three rows.
    ASSERT_EQ(w.lblRow.Count(), 4);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(w.lblRow[i].font().Bold);
        EXPECT_EQ(w.lblRow[i].Left(), 300);
    }
    EXPECT_TRUE(w.lblSeasonTittle.Visible());
    EXPECT_EQ(w.lblRow[1].Top(), 1260);
}

TEST_F(PageWalk, AutoSizedPageTitleKeepsItsRightEdgeMeasuredAsPrinted) {
    RowsReport w(1, 360);
    PageLoad page(w, 1, 1);
    // The document metric: 9.75 pt, full-width characters 195 twips, others half.
    EXPECT_EQ(w.lblScorePage.Left() + w.lblScorePage.Width(), 11055);
    // The caption "行（1/1）" has three full-width and three half-width characters.
    EXPECT_DOUBLE_EQ(w.lblScorePage.Width(), 195 * 3 + 97.5 * 3);
    EXPECT_DOUBLE_EQ(w.lblEntryNum.Left() + w.lblEntryNum.Width(), 10995);
}

} // namespace
