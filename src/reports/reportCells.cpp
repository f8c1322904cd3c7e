/*
 * Helpers that several report windows share. They append black, visible rules and labels to
 * control arrays at run time, build cell texts from the player records and the global game and
 * print state, and shorten a name's cell so it ends before a right-aligned age. Both loaders take
 * the index after UBound(), so an array whose element 0 is a template gets elements 1, 2, … in
 * call order.
 */
#include "reports/reportCells.h"

#include "core/courseRules.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/players.h"
#include "platform/forms/Printing.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/text/RuntimeError.h"
#include "platform/text/Strings.h"

#include <algorithm>

forms::Line& loadRule(forms::ControlArray<forms::Line>& rules, double x1, double y1, double x2, double y2) {
    forms::Line& rule = rules.Load(rules.UBound() + 1);
    rule.setPoints(x1, y1, x2, y2);
    rule.setBorderColor(forms::vbBlack);
    rule.setVisible(true);
    return rule;
}

forms::Label& loadLabel(forms::ControlArray<forms::Label>& labels, double left, double top, double width,
                        const std::string& caption) {
    forms::Label& label = labels.Load(labels.UBound() + 1);
    label.Move(left, top, width, label.Height());
    label.setForeColor(forms::vbBlack);
    label.setCaption(caption);
    label.setVisible(true);
    return label;
}

std::string ageGenderText(int32_t id, const std::string& date) {
    return "(" + gfGetPlayerAge(id, date) + "," + gfGetPlayerGender(id, 1) + ")";
}

std::string ageGenderText(int32_t id) { return ageGenderText(id, gstrPrintGameDate); }

void endNameBeforeAge(forms::Label& name, const forms::Label& age) {
    forms::FontMetrics& metrics = forms::documentMetrics();
    // The age text's left edge is the cell's right edge minus the caption's printed width, which
    // holds for a right-aligned age cell: for a cell at 4000, 600 wide, with a caption 300 wide,
    // the text begins at 4300.
    const double ageText = age.Left() + age.Width() - metrics.textWidth(age.font(), age.Caption());
    const double end = ageText - metrics.textWidth(name.font(), " ");
    // The cell only ever shrinks. Its width is clamped at 0 when the age text begins left of the
    // name's own left edge.
    if (name.Left() + name.Width() > end) name.setWidth(std::max(0.0, end - name.Left()));
}

// For example, a band of 8100 shared by 18 columns gives 450 each.
int32_t columnWidth(int32_t band, int32_t n) { return text::CLng(text::divide(band, n)); }

std::string reportHoleText(std::string_view stored) { return holeCellText(text::TrimmedView(stored)); }

std::string rankHandicapText(const typRankRow& row) {
    if (!hasHandicap(gtypGame.HandiCapKind)) return "";
    if (row.Strokes == 0) return "-";
    // Under the per-game kind (not 1), the full handicap is shown once every round is done; before
    // that, only its share for the rounds played.
    if (gtypGame.HandiCapKind == 1 || row.RoundsDone == gtypGame.Round) return gfFormatTenths(row.Handicap);
    return gfFormatTenths(gameHandicapShare(row.Handicap, row.RoundsDone, gtypGame.Round));
}
