/*
 * Builds the best-course ranking window. The constructor calls design once to place the header
 * captions, row templates and rules. pfDataSet runs inside trappedPass: it starts the page walk,
 * splits the hole band into one column per hole and stores that width in w_, then feeds each row
 * of gtypBestCourseRows through beginRow, layOutRow and endRow. layOutRow positions hole cells
 * with w_, so it is only meaningful after pfDataSet has set that width.
 */
#include "reports/game/frmPfRoundRanking.h"

#include "core/courseRules.h"
#include "core/gameRecords.h"
#include "core/helpers.h"
#include "core/players.h"
#include "platform/text/Format.h"
#include "reports/game/modPfPreparePrint.h"
#include "reports/reportCells.h"

#include <array>

namespace {

// The x position of each vertical header rule, one per linTate index; its size is also the rule
// count handed to ReportWindow.
constexpr std::array<double, 9> RuleX{180, 660, 2640, 3120, 8040, 8580, 9180, 10020, 11100};
// The band of the hole columns.
constexpr int32_t HolesLeft = 3120, HolesBand = 4920;

} // namespace

frmPfRoundRanking::frmPfRoundRanking() : ReportWindow("frmPfRoundRanking", static_cast<int>(RuleX.size())) {
    setCaption("ラウンド成績印刷フォーム");
    design();
}

void frmPfRoundRanking::design() {
    designLabel(lblScorePage, {8700, 0, 2415, "", forms::vbRightJustify, true, true});
    designLabel(lblSeasonTittle, {240, 240, 10890, "", forms::vbLeftJustify, true});
    designLabel(lblScoreTittle, {240, 540, 9735, "", forms::vbLeftJustify, true});
    designLabel(lblEntryNum, {10200, 540, 855, "", forms::vbRightJustify, false, true});
    designLabel(lblPage, {5198, 14760, 915, "", forms::vbCenter});
    designLine(linTop, 180, 840, 11100, 840, forms::vbButtonText, 2);
    // Rules 5 and 6 (x 8580 and 9180) bracket the Hc column and are drawn one wide; all others are
    // two wide.
    for (std::size_t i = 0; i < RuleX.size(); ++i)
        designLine(linTate[static_cast<int>(i)], RuleX[i], 840, RuleX[i], 1200, forms::vbBlack,
                   i == 5 || i == 6 ? 1 : 2);
    // The red template for the rules between hole columns; pfDataSet loads a copy of it for each
    // gap between holes.
    designLine(linScoreTate[0], 3660, 840, 3660, 1200, forms::RGB(255, 0, 0), 1, false);

    designLabel(lblNoNo, {180, 900, 465, "順位", forms::vbCenter});
    designLabel(Label7, {720, 900, 1875, "名 前　（年令・性別）", forms::vbCenter});
    designLabel(Label8, {2700, 900, 375, "", forms::vbCenter, true});
    designLabel(Label3, {8100, 900, 435, "実打", forms::vbCenter});
    designLabel(lblHcTittle, {8640, 900, 495, "Hc", forms::vbCenter});
    designLabel(Label9, {9240, 900, 735, "合計", forms::vbCenter, true});
    designLabel(Label13, {10080, 900, 975, "生年月日", forms::vbCenter});

    designCell(lblNo[0], 180, 465, forms::vbCenter);
    designCell(lblName[0], 720, 1575, forms::vbLeftJustify);
    designCell(lblAge[0], 1860, 735, forms::vbRightJustify);
    designCell(lblRound[0], 2640, 495, forms::vbCenter, true);
    designCell(lblScore[0], HolesLeft, 547, forms::vbCenter);
    designCell(lblJituDa[0], 8100, 435, forms::vbCenter);
    designCell(lblHits[0], 8580, 615, forms::vbCenter);
    designCell(lblSyokei[0], 9240, 735, forms::vbCenter, true);
    designCell(lblBirthday[0], 10080, 975, forms::vbCenter);

    designLine(linFutoYoko[0], 180, 1200, 11100, 1200, forms::RGB(255, 0, 0), 2, false);
    designLine(linHosoYoko[0], 180, 1920, 11100, 1920, forms::RGB(0, 0, 255), 1, false); // the list uses linHoso1
    // The thin-rule template, one row below the header rule; layOutRow loads a copy of it above
    // each row that does not open a page.
    designLine(linHoso1[0], 180, 1560, 11100, 1560, forms::RGB(0, 0, 255), 1, false);
}

bool frmPfRoundRanking::pfDataSet() {
    return trappedPass("frmPfRoundRanking::pfDataSet(): ", [this] {
        startWalk("参加 " + text::Format(gintEntryCount, "0") + "名", "ベスト・コース");
        const int16_t holes = gtypGame.Hole;
        // w_ is kept for layOutRow and holeWidth(); hole h (0-based) starts at HolesLeft + h * w_.
        w_ = columnWidth(HolesBand, holes);
        // Rules go only between columns, so h starts at 1: an 8-hole game gets 7 rules. They end
        // at 1200 for now and are lengthened after the rows are laid out.
        for (int h = 1; h < holes; ++h)
            loadRule(linScoreTate, HolesLeft + h * w_, linTop.Y1(), HolesLeft + h * w_, 1200);
        // Hole captions are numbered from 1, so column h shows h + 1.
        for (int h = 0; h < holes; ++h)
            loadLabel(lblScore, HolesLeft + h * w_, linTop.Y1() + TextOffset, w_, text::Format(h + 1, "0"));
        // Only the caption is blanked here; layOutRow blanks the Hc cell of each row for the same
        // test.
        if (!hasHandicap(gtypGame.HandiCapKind)) lblHcTittle.setCaption("");

        // glngBestCourseRowsMax() is the last index, so the loop is inclusive, and a value of -1
        // means no rows. endRow runs for every row, including rows beginRow leaves off the page
        // being drawn, so the paging count still advances.
        for (int32_t j = 0; j <= glngBestCourseRowsMax(); ++j) {
            if (beginRow()) layOutRow(gtypBestCourseRows.item(j));
            endRow(j == glngBestCourseRowsMax());
        }
        // Index 0 is the template and is skipped. Each loaded hole rule is stretched down to the
        // bottom of the first header rule.
        for (int i = 1; i <= linScoreTate.UBound(); ++i) linScoreTate[i].setY2(linTate[0].Y2());
    });
}

void frmPfRoundRanking::layOutRow(const typBestCourseRow& row) {
    // Thin rules are copies of linHoso1 across the table; there are no groups.
    if (firstRowOfPage()) {
        // The first row of a page takes rowRule(true) in place of a thin copy.
        rowRule(true);
    } else {
        loadRule(linHoso1, linTop.X1(), rowTop(), linTop.X2(), rowTop());
    }
    // A row with zero strokes counts as unplayed; its course, handicap and total then show "-".
    const bool played = row.Strokes != 0;
    cell(lblNo, text::Format(row.Rank, "0"));
    forms::Label& name = cell(lblName, gfGetPlayerName(row.IDNo));
    endNameBeforeAge(name, cell(lblAge, ageGenderText(row.IDNo)));
    // RoundNo is 1-based while RoundName takes a 0-based index, so course 2 reads RoundName(1).
    cell(lblRound, played ? gtypGame.RoundName(row.RoundNo - 1) : std::string("-"));
    for (int h = 0; h < gtypGame.Hole; ++h) cell(lblScore, reportHoleText(row.Holes(h)), HolesLeft + h * w_, w_);
    cell(lblJituDa, numberOrDash(row.Strokes));
    // Three cases: a game without handicaps leaves the cell empty, a played row shows the handicap
    // in tenths, and an unplayed row shows "-".
    cell(lblHits, !hasHandicap(gtypGame.HandiCapKind) ? "" : played ? gfFormatTenths(row.Handicap) : "-");
    cell(lblSyokei, played ? gfFormatTenths(row.Total) : "-");
    cell(lblBirthday, birthdayText(gtypGame, row.IDNo));
}
