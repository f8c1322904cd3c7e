/*
 * The season entry list: one row per entrant with a running number, the number of games played and
 * the player columns, on a fixed column layout. design sets up the frame, the rules, the headers
 * and the row templates. pfDataSet then walks gtypSeasonEntryRows from 0 to
 * glngSeasonEntryRowsMax() with the shared page walk.
 */
#include "reports/season/frmPfSeasonEntryList.h"

#include "core/resultRecords.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

#include <array>

namespace {

// The columns: x of the rules, and each cell's left, width and alignment.
constexpr std::array<double, 8> RuleX{240, 780, 1500, 4080, 4740, 5400, 6540, 11040};
using Column = ReportWindow::Column;
// Each cell starts 60 twips right of the rule on its left and ends 45 twips short of the next
// rule. ColNo, for example, runs from 300 to 735, between the rules at 240 and 780.
constexpr Column ColNo{300, 435, forms::vbCenter}, ColGames{840, 615, forms::vbCenter},
    ColName{1560, 2475, forms::vbLeftJustify}, ColAge{4140, 555, forms::vbCenter},
    ColGender{4800, 555, forms::vbCenter}, ColLocation{5460, 1035, forms::vbCenter},
    ColBelong{6600, 4395, forms::vbLeftJustify};

} // namespace

// The rule count is taken from RuleX, so linTate holds exactly the rules that designColumnRules
// positions.
frmPfSeasonEntryList::frmPfSeasonEntryList() : ReportWindow("frmPfSeasonEntryList", static_cast<int>(RuleX.size())) {
    design();
}

void frmPfSeasonEntryList::design() {
    setCaption("参加一覧印刷フォーム");
    designFrame({9375, 1680, 300, 10785, 9075, 9480, 1575});
    designColumnRules(RuleX);

    designHeader(lblNoNo, ColNo, "No.");
    designHeader(lblSPTotal[83], ColGames, "参加数");
    designCell(lblNo[0], ColNo);
    designCell(lblEntryGameNum[0], ColGames, true);
    designEntrantColumns({Label7, Label13, Label3, Label1, lblSPTotal[82]},
                         {lblName, lblAge, lblGender, lblLocation, lblBelong},
                         {ColName, ColAge, ColGender, ColLocation, ColBelong});

    designRowRules(240);
}

bool frmPfSeasonEntryList::pfDataSet() {
    return trappedPass("frmPfSeasonEntryList::pfDataSet(): ", [this] {
        // Rows are 0-based, so a maximum index of 41 shows 42 entrants.
        startWalk("参加 " + text::Format(glngSeasonEntryRowsMax() + 1, "0") + "名", "参加者一覧");
        int16_t number = 0;
        for (int32_t j = 0; j <= glngSeasonEntryRowsMax(); ++j) {
            const typSeasonScore& row = gtypSeasonEntryRows.item(j);
            const bool onPage = beginRow();
            // The number advances on every row, on the page or not, so numbering continues across
            // pages.
            number = text::CInt(number + 1.0);
            if (onPage) {
                const int32_t id = row.IDNo;
                // The first row of a page gets the thick rule; later rows get thin ones.
                rowRule(firstRowOfPage());
                cell(lblNo, text::Format(number, "0"));
                cell(lblEntryGameNum, text::Str(row.Games));
                // Ages are given as of the end of the season period.
                entrantCells({lblName, lblAge, lblGender, lblLocation, lblBelong}, id, gstrSeasonPeriodEnd);
            }
            // Only the last entrant ends the final page outright; other pages end when the next
            // row would pass the page limit.
            endRow(j == glngSeasonEntryRowsMax());
        }
    });
}
