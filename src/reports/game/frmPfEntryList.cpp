/*
 * Lays out and fills the entry list report. design places the frame, the column rules, the header
 * captions and one template cell per column. pfDataSet then walks the score rows and emits one
 * numbered row per player through the ReportWindow paging calls.
 */
#include "reports/game/frmPfEntryList.h"

#include "core/gameRecords.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/text/RuntimeError.h"
#include "platform/text/Strings.h"
#include "reports/game/modPfPreparePrint.h"

#include <array>

namespace {

// The columns: x of the rules, and each cell's left, width and alignment.
constexpr std::array<double, 8> RuleX{240, 780, 1440, 4020, 4620, 5220, 6360, 11040};
using Column = ReportWindow::Column;
// Each cell starts 60 twips right of its rule and ends 45 short of the next one: ColNo runs from
// 300 to 735, between the rules at 240 and 780.
constexpr Column ColNo{300, 435, forms::vbCenter}, ColTeam{840, 555, forms::vbCenter},
    ColName{1500, 2475, forms::vbLeftJustify}, ColAge{4080, 495, forms::vbCenter},
    ColGender{4680, 495, forms::vbCenter}, ColLocation{5280, 1035, forms::vbCenter},
    ColBelong{6420, 4575, forms::vbLeftJustify};

} // namespace

// The rule count passed to ReportWindow is 8, one per entry of RuleX.
frmPfEntryList::frmPfEntryList() : ReportWindow("frmPfEntryList", static_cast<int>(RuleX.size())) { design(); }

void frmPfEntryList::design() {
    designFrame({9375, 1680, 300, 10785, 9135, 9420, 1575});
    designColumnRules(RuleX);

    designHeader(lblNoNo, ColNo, "No.");
    designHeader(lblSPTotal[83], ColTeam, "ﾁｰﾑ");
    designCell(lblNo[0], ColNo);
    designCell(lblTeamID[0], ColTeam, true);
    designEntrantColumns({Label7, Label13, Label3, Label1, lblSPTotal[82]},
                         {lblName, lblAge, lblGender, lblLocation, lblBelong},
                         {ColName, ColAge, ColGender, ColLocation, ColBelong});

    designRowRules(240);
    designLine(linYokoFutoS[0], 240, 1920, 11040, 1920, forms::RGB(255, 0, 0), 2, false);
    designLine(linHoso[0], 240, 2280, 11040, 2280, forms::RGB(0, 0, 255), 1, false);
}

bool frmPfEntryList::pfDataSet() {
    return trappedPass("frmPfentryList::pfDataSet(): ", [this] {
        startWalk("参加 " + text::Format(gintEntryCount, "0") + "名、" + text::Format(gintTeamCount, "0") + "ﾁｰﾑ",
                  "参加一覧");
        // Every Round-th score row is a player's first course.
        const int32_t step = gtypGame.Round;
        // A Round below 1 would give a step of 0 or less, so the walk would never advance; error 5
        // is raised instead, inside trappedPass.
        if (step < 1) throw text::RuntimeError(5, "プロシージャの呼び出し、または引数が不正です。");
        int16_t number = 0;
        // For example, with Round 3 and score rows 0 to 8, rows 0, 3 and 6 are read: three
        // players.
        for (int32_t r = 0; r <= glngScoresMax(); r += step) {
            const typScoreData& row = gtypScores.item(r);
            const bool onPage = beginRow();
            // The number counts every player, including those beginStopRow puts on no page, so
            // numbering carries on from one page to the next.
            number = text::CInt(number + 1.0);
            if (onPage) {
                const int32_t id = row.IDNo;
                rowRule(firstRowOfPage());
                cell(lblNo, text::Format(number, "0"));
                cell(lblTeamID, text::Trim(row.TeamID));
                entrantCells({lblName, lblAge, lblGender, lblLocation, lblBelong}, id, gstrPrintGameDate);
            }
            // A row is the last when the next step passes the end: with Round 3 and a maximum of
            // 8, r = 6 gives 9 > 8.
            endRow(r + step > glngScoresMax());
        }
    });
}
