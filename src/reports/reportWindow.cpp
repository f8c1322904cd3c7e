/*
 * The page walk that report windows share. Each load rebuilds the design and then runs the derived
 * pfDataSet, which passes every row through beginRow, cell and endRow. A cursor y_ moves down from
 * the top rule, and a page starts each time the cursor is back at the table's top. Derived walks
 * create cells and row rules only when beginRow reports the requested page; every other page only
 * advances the cursor and the page count. Column rules made at run time are kept in columnRules_
 * so that endPage can lengthen them together with linTate. trappedPass catches a pass's run-time
 * errors and shows them.
 */
#include "reports/reportWindow.h"

#include "core/globals.h"
#include "core/players.h"
#include "platform/forms/Printing.h"
#include "platform/forms/Services.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/text/RuntimeError.h"
#include "reports/reportCells.h"

#include <algorithm>

ReportWindow::ReportWindow(std::string name, int columnRules)
    : Form(std::move(name), forms::Font{"ＭＳ Ｐゴシック", 9.75}), linTate(*this, "linTate", columnRules) {
    setBorderStyle(forms::vbBSNone);
    setClientSize(PageWidth, PageHeight);
    setDocumentMetric(true);
}

void ReportWindow::designLabel(forms::Label& label, const LabelDesign& d) {
    // AutoSize is off while the size and caption are applied, so the given width and height take
    // hold. It is then set to d.autoSize, so an auto-sized label fits its final caption.
    label.setAutoSize(false);
    label.setFont(forms::Font{"ＭＳ Ｐゴシック", 9.75, d.bold});
    label.setAlignment(d.alignment);
    label.setBorderStyle(0);
    label.setBackStyle(0);
    label.setForeColor(d.color);
    label.setVisible(d.visible);
    label.Move(d.left, d.top, d.width, d.height);
    label.setCaption(d.caption);
    label.setAutoSize(d.autoSize);
}

void ReportWindow::designLine(forms::Line& line, double x1, double y1, double x2, double y2, forms::Color color,
                              int16_t width, bool visible) {
    line.setPoints(x1, y1, x2, y2);
    line.setBorderColor(color);
    line.setBorderStyle(1);
    line.setBorderWidth(width);
    line.setDrawMode(13);
    line.setVisible(visible);
}

void ReportWindow::designCell(forms::Label& label, double left, double width, int16_t alignment, bool bold) {
    designLabel(label, {left, 1260, width, "", alignment, bold, false, forms::RGB(255, 0, 0), false});
}

void ReportWindow::designHeader(forms::Label& label, const Column& c, const std::string& caption) {
    designLabel(label, {c.left, 900, c.width, caption, forms::vbCenter});
}

void ReportWindow::designColumnRules(std::span<const double> x, std::initializer_list<int> thin) {
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Indices in `thin` are positions in `x`: thin {3} draws linTate(3) 1 wide and every other
        // rule 2 wide.
        const bool isThin = std::find(thin.begin(), thin.end(), static_cast<int>(i)) != thin.end();
        designLine(linTate[static_cast<int>(i)], x[i], 840, x[i], 1200, forms::vbBlack, isThin ? 1 : 2);
    }
}

void ReportWindow::designFrame(const FrameDesign& d) {
    designLabel(lblScorePage, {d.pageTitleLeft, 0, d.pageTitleWidth, "", forms::vbRightJustify, true, true});
    const auto line = [&](double left, double top, double width, int16_t alignment, bool bold) {
        return LabelDesign{left, top, width, "", alignment, bold, false, forms::vbBlack, true, d.titleHeight};
    };
    designLabel(lblSeasonTittle, line(d.titleLeft, 240, d.title1Width, forms::vbLeftJustify, true));
    designLabel(lblScoreTittle, line(d.titleLeft, 540, d.title2Width, forms::vbLeftJustify, true));
    designLabel(lblEntryNum, {d.countLeft, 540, d.countWidth, "", forms::vbRightJustify, false, true});
    // The page number's place at the foot is the same for every window; only its height comes from
    // `d`.
    designLabel(lblPage, line(5198, 14760, 915, forms::vbCenter, false));
    designLine(linTop, d.tableLeft, 840, d.tableRight, 840, forms::vbButtonText, 2);
}

void ReportWindow::designRowRules(double thinLeft) {
    // Both templates take their x from linTop, so designFrame must run before this.
    designLine(linFutoYoko[0], linTop.X1(), 1200, linTop.X2(), 1200, forms::RGB(255, 0, 0), 2, false);
    designLine(linHosoYoko[0], thinLeft, 1560, linTop.X2(), 1560, forms::RGB(0, 0, 255), 1, false);
}

void ReportWindow::Form_Load() {
    // Pointers to run-time rules from the previous load are dropped before design and the pass add
    // this load's.
    columnRules_.clear();
    design();
    // Restarts at 0 because beginRow counts one per page that starts.
    gintMaxPageNo = 0;
    failed_ = pfDataSet();
    if (failed_) forms::MsgBox("印刷中にエラーが発生しました！ 再実行してください。", forms::vbExclamation);
}

// Only text::RuntimeError is caught here; other exceptions pass through to the caller.
bool ReportWindow::trappedPass(const std::string& prefix, const std::function<void()>& body) {
    try {
        body();
        return false;
    } catch (const text::RuntimeError& e) {
        forms::MsgBox(prefix + e.Description, forms::vbOKOnly, std::string("エラー"));
        return true;
    }
}

void ReportWindow::startWalk(const std::string& countText, std::string pageTitleWord) {
    setCaption(std::move(pageTitleWord));
    lblSeasonTittle.setCaption(gstrPrintTitle1);
    lblScoreTittle.setCaption(gstrPrintTitle2);
    lblEntryNum.setCaption(countText);
    // Only the tops are reset here; endPage sets the bottoms on the requested page.
    for (auto& rule : linTate) rule.setY1(linTop.Y1());
    lblScorePage.setCaption("");
    lblPage.setCaption("");
    y_ = text::CLng(linTop.Y1());
    onPage_ = firstRow_ = false;
}

bool ReportWindow::beginRow() {
    // endPage puts the cursor back at linTop.Y1(), so the next row after a page ends starts a
    // page.
    firstRow_ = y_ == linTop.Y1();
    if (firstRow_) {
        ++gintMaxPageNo;
        // Pages before and after the requested one are still counted, so the page total is right
        // on every load.
        onPage_ = gintMaxPageNo == gintPrintPageNo;
        if (onPage_) {
            // On page 2 of 5 the title reads Caption() followed by "（2/5）", and the foot reads "-
            // 2 -".
            lblScorePage.setCaption(Caption() + "（" + text::Format(gintPrintPageNo, "0") + "/" +
                                    text::Format(gintPrintPageCount, "0") + "）");
            lblPage.setCaption("- " + text::Format(gintPrintPageNo, "0") + " -");
        }
        // With the top rule at 840, the first row begins at 1200.
        y_ += RowHeight; // the header row
    }
    return onPage_;
}

void ReportWindow::rowRule(bool thick) {
    forms::Line& rule = ruleAt(thick ? linFutoYoko : linHosoYoko, y_);
    // A thin rule keeps the x that ruleAt copied from its template; a thick rule spans the top
    // rule's full width.
    if (thick) rule.setPoints(linTop.X1(), y_, linTop.X2(), y_);
}

forms::Line& ReportWindow::ruleAt(forms::ControlArray<forms::Line>& rules, double y) {
    return loadRule(rules, rules[0].X1(), y, rules[0].X2(), y);
}

forms::Label& ReportWindow::cell(forms::ControlArray<forms::Label>& column, const std::string& caption) {
    return cell(column, caption, column[0].Left(), column[0].Width(), column[0].Alignment());
}

forms::Label& ReportWindow::cell(forms::ControlArray<forms::Label>& column, const std::string& caption, double left,
                                 double width) {
    return cell(column, caption, left, width, column[0].Alignment());
}

forms::Label& ReportWindow::cell(forms::ControlArray<forms::Label>& column, const std::string& caption,
                                 int16_t alignment) {
    return cell(column, caption, column[0].Left(), column[0].Width(), alignment);
}

forms::Label& ReportWindow::cell(forms::ControlArray<forms::Label>& column, const std::string& caption, double left,
                                 double width, int16_t alignment) {
    forms::Label& label = newElement(column);
    label.setTop(y_ + TextOffset);
    label.Move(left, label.Top(), width, label.Height());
    label.setAlignment(alignment);
    label.setForeColor(forms::vbBlack);
    label.setCaption(caption);
    label.setVisible(true);
    // This runs last because it needs the final caption, left, width and alignment.
    keepClearOfRules(label);
    return label;
}

// A few cells reach a little past a column rule (the date and age cells of
// the season's best lists, the score sheet's handicap cell, by 15 twips).
// A caption that would print across such a rule gets the cell only up to
// two pixels before it; any other prints where it always did.
void ReportWindow::keepClearOfRules(forms::Label& label) const {
    const double left = label.Left(), right = left + label.Width();
    const double text = forms::documentMetrics().textWidth(label.font(), label.Caption());
    double from = left;
    // A caption that fits starts where its alignment puts it. A right-aligned 300-wide text in a
    // cell from 4140 to 4695 starts at 4395; a caption that overflows starts at the left edge.
    if (text < right - left)
        from = label.Alignment() == forms::vbRightJustify ? right - text
               : label.Alignment() == forms::vbCenter     ? left + (right - left - text) / 2
                                                          : left;
    for (const forms::Line& rule : linTate) {
        const double x = rule.X1();
        // Only visible vertical rules strictly inside the cell are considered.
        if (!rule.Visible() || rule.X2() != x || x <= left || x >= right) continue;
        // The printed text does not cross this rule, so it is left alone.
        if (from >= x || from + text <= x) continue;
        constexpr double Clearance = 2 * forms::TwipsPerPixel;
        // The cell keeps the larger side of the rule: it ends two pixels before the rule or starts
        // two pixels after it. Only the first crossing rule is handled.
        if (x - left >= right - x) label.setWidth(x - Clearance - left);
        else label.Move(x + Clearance, label.Top(), right - x - Clearance, label.Height());
        return;
    }
}

forms::Line& ReportWindow::columnRule(forms::ControlArray<forms::Line>& rules, double x) {
    // The new rule's vertical span comes from its template, so the template must be designed
    // before this is called.
    forms::Line& rule = loadRule(rules, x, rules[0].Y1(), x, rules[0].Y2());
    columnRules_.push_back(&rule);
    return rule;
}

int32_t ReportWindow::bandColumns(forms::ControlArray<forms::Line>& rules, forms::ControlArray<forms::Label>& headers,
                                  double left, double band, int32_t count, const std::string& prefix) {
    // The band is truncated to whole twips before dividing. A band of 5400 over 18 columns gives w
    // = 300, 17 rules at left + 300, left + 600, … and 18 headers.
    const int32_t w = columnWidth(static_cast<int32_t>(band), count);
    for (int32_t k = 1; k < count; ++k) columnRule(rules, left + k * w);
    for (int32_t k = 0; k < count; ++k)
        loadLabel(headers, left + k * w, linTop.Y1() + TextOffset, w, prefix + text::Format(k + 1, "0"));
    return w;
}

void ReportWindow::designEntrantColumns(const EntrantHeaders& headers, const EntrantColumns& columns,
                                        const EntrantLayout& at) {
    designHeader(headers.name, at.name, "名　前　");
    designHeader(headers.age, at.age, "年令");
    designHeader(headers.gender, at.gender, "性別");
    designHeader(headers.location, at.location, "地域");
    designHeader(headers.belong, at.belong, "所属");
    designCell(columns.name[0], at.name);
    designCell(columns.age[0], at.age);
    designCell(columns.gender[0], at.gender);
    designCell(columns.location[0], at.location);
    designCell(columns.belong[0], at.belong);
}

void ReportWindow::entrantCells(const EntrantColumns& columns, int32_t IDNo, const std::string& refDate) {
    cell(columns.name, gfGetPlayerName(IDNo));
    cell(columns.age, gfGetPlayerAge(IDNo, refDate));
    cell(columns.gender, gfGetPlayerGender(IDNo, 0));
    cell(columns.location, gfGetPlayerLocation(IDNo));
    cell(columns.belong, gfGetPlayerBelongName(IDNo));
}

void ReportWindow::endRow(bool lastRow, int32_t height, int32_t nextHeight) {
    y_ += height;
    // For example, with y_ at 14400 after a row and a next row of 360, 14760 is past 14700, so the
    // page ends here.
    if (lastRow || y_ + nextHeight > PageLimit) endPage();
}

void ReportWindow::endPage() {
    if (onPage_) {
        // Only the requested page's rules are lengthened; on other pages no rules were drawn.
        for (auto& rule : linTate) rule.setY2(y_);
        for (forms::Line* rule : columnRules_) rule->setY2(y_);
        rowRule(true);
    }
    // Clearing onPage_ and returning the cursor to the top make the next beginRow start a fresh
    // page.
    onPage_ = false;
    y_ = text::CLng(linTop.Y1());
}
