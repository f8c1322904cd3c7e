/*
 * Prints the game entry list through the Qt print service into a real PDF, then reads it back with
 * pdfinfo and pdftotext to check the page count, the A4 portrait size, the titles and the rows.
 * Each test first rebuilds the game with reportfixture::makeGame and then calls gfPrintEntryList,
 * expecting false back. The tests together mark where pages split: 37 players fit one page, 38
 * take two, and an empty game still gives one page.
 */
#include <gtest/gtest.h>

#include "../reportFixture.h"

#include "preview/modPpPreview.h"
#include "reportPdf.h"
#include "reports/game/modPfPreparePrint.h"

#include <string>

using reportpdf::squeezed;

namespace {

class EntryListPdf : public reportpdf::ReportPdf {};

// 38 players split 37 on page 1 and 1 on page 2, so 選手37 is the last row of page 1 and 選手38 opens
// page 2.
TEST_F(EntryListPdf, ThirtyEightPlayersPrintTwoA4PortraitPages) {
    reportfixture::makeGame(38);
    gintTeamCount = 5;
    ASSERT_FALSE(gfPrintEntryList(1, nullptr));
    const std::string meta = info();
    EXPECT_NE(meta.find("Pages:           2"), std::string::npos) << meta;
    EXPECT_NE(meta.find("595 x 842 pts (A4)"), std::string::npos) << meta; // portrait
    const std::string first = page(1), second = page(2);
    // page() returns squeezed text, so each expected string goes through the same squeezed()
    // before the search.
    for (const char* s :
         {"参加一覧（1/2）", "- 1 -", "参加 38名、5ﾁｰﾑ", "** 秋季リーグ **", "青空コース",
          "平成21年10月12日(月) 「秋季大会」", "選手1", "選手37", "北山パークゴルフ協会", "No.", "所属"})
        EXPECT_NE(first.find(squeezed(s)), std::string::npos) << s << "\n" << first;
    EXPECT_EQ(first.find("選手38"), std::string::npos);
    for (const char* s : {"参加一覧（2/2）", "- 2 -", "選手38", "38"})
        EXPECT_NE(second.find(squeezed(s)), std::string::npos) << s << "\n" << second;
}

TEST_F(EntryListPdf, ThirtySevenPlayersFitOnePage) {
    reportfixture::makeGame(37);
    ASSERT_FALSE(gfPrintEntryList(1, nullptr));
    EXPECT_NE(info().find("Pages:           1"), std::string::npos);
    EXPECT_NE(page(1).find("参加一覧（1/1）"), std::string::npos);
}

// With no rows, the page keeps its fixed design (the count line and the 性別 header) but has no page
// title and no page number.
TEST_F(EntryListPdf, NoRowsPrintOnePageWithTheDesignOnly) {
    reportfixture::makeGame(0);
    ASSERT_FALSE(gfPrintEntryList(1, nullptr));
    EXPECT_NE(info().find("Pages:           1"), std::string::npos);
    const std::string text = page(1);
    EXPECT_NE(text.find("参加0名、0ﾁｰﾑ"), std::string::npos);
    EXPECT_NE(text.find("性別"), std::string::npos);
    EXPECT_EQ(text.find("参加一覧"), std::string::npos);
    EXPECT_EQ(text.find("-1-"), std::string::npos);
}

TEST_F(EntryListPdf, CopiesOfAPageRangeGoIntoOneFileInOrder) {
    reportfixture::makeGame(5 * 37);
    // 5 × 37 = 185 players give five pages; printing from the preview with 2, 3, 2 is expected to
    // give pages 2 and 3 twice, in the order 2, 3, 2, 3.
    PreviewWindowScope preview([](forms::Form*) { gPrinter(*gfrmPrintForm, 2, 3, 2); });
    // A first argument of 0 routes the print through the preview window, so the callback above
    // does the printing.
    ASSERT_FALSE(gfPrintEntryList(0, nullptr));
    EXPECT_NE(info().find("Pages:           4"), std::string::npos);
    const char* titles[] = {"参加一覧（2/5）", "参加一覧（3/5）", "参加一覧（2/5）", "参加一覧（3/5）"};
    for (int n = 1; n <= 4; ++n) EXPECT_NE(page(n).find(titles[n - 1]), std::string::npos) << n;
    // Page 3 is the second copy of report page 2, which starts with player 38.
    EXPECT_NE(page(3).find("選手38"), std::string::npos);
}

} // namespace
