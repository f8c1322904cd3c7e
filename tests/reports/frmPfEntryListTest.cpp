/*
 * Checks frmPfEntryList, the entry list, and gfPrintEntryList, which prepares it. Each test builds
 * a game with reportfixture::makeGame, lays out a page with loadPage and reads captions and
 * positions back. Page -1 only counts pages into gintMaxPageNo. Unload must come before the next
 * load, so that the per-row controls made at run time are removed and the design templates
 * restored. gfPrintEntryList counts pages first, then previews in mode 0, prints every page in
 * mode 1, and only counts in mode 2. It returns false on success and true after reporting a
 * failure.
 */
#include <gtest/gtest.h>

#include "reportFixture.h"
#include "reportPages.h"

#include "preview/modPpFormBmp.h"
#include "preview/modPpPreview.h"
#include "reports/game/frmPfEntryList.h"
#include "support/forms/RecordingPrinter.h"
#include "support/forms/TestDesktop.h"

#include <algorithm>
#include <string>
#include <vector>

using forms::doubles::Drawing;
using Kind = forms::doubles::Drawing::Kind;

namespace {

using reportfixture::captions;
using reportfixture::loadPage;

class EntryList : public testing::Test {
protected:
    // The desktop and printer doubles record the message boxes and drawings that the tests read
    // back.
    forms::doubles::TestDesktop desk;
    forms::doubles::RecordingPrinter rec;
    frmPfEntryList frm;
};

TEST_F(EntryList, ARowPerPlayerWithItsCellsInEntryOrder) {
    // Player n reads row 2(n − 1), so index 2 is player 2's first row and index 4 is player 3's.
    reportfixture::makeGame(3, 2); // two course rows a player: every second row is read
    gtypScores[2].TeamID = "  ";   // player 2 has no team
    // An ID with no player record leaves the name, age, gender, location and belonging cells
    // empty, while the number and team still print.
    gtypScores[4].IDNo = 999;      // player 3 is not registered
    gintEntryCount = 17;
    gintTeamCount = 10;
    loadPage(frm, 1, 1);
    EXPECT_EQ(frm.lblEntryNum.Caption(), "参加 17名、10ﾁｰﾑ");
    EXPECT_EQ(frm.lblScorePage.Caption(), "参加一覧（1/1）");
    EXPECT_EQ(frm.lblPage.Caption(), "- 1 -");
    EXPECT_EQ(frm.lblSeasonTittle.Caption(), gstrPrintTitle1);
    EXPECT_EQ(frm.lblScoreTittle.Caption(), gstrPrintTitle2);
    EXPECT_EQ(captions(frm.lblNo), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(captions(frm.lblTeamID), (std::vector<std::string>{"B", "", "D"}));
    EXPECT_EQ(captions(frm.lblName), (std::vector<std::string>{"選手1", "選手2", ""}));
    EXPECT_EQ(captions(frm.lblAge), (std::vector<std::string>{"59", "59", ""}));
    EXPECT_EQ(captions(frm.lblGender), (std::vector<std::string>{"男", "女", ""}));
    EXPECT_EQ(captions(frm.lblLocation), (std::vector<std::string>{"札幌市中央", "札幌市中央", ""}));
    EXPECT_EQ(captions(frm.lblBelong), (std::vector<std::string>{"北山パークゴルフ協会", "南浜クラブ", ""}));
    EXPECT_TRUE(frm.lblTeamID[1].font().Bold);
    EXPECT_EQ(frm.lblBelong[2].Left(), 6420);
    // Row 3 starts two 360-twip rows below the table top at 1200, and its label sits 60 twips
    // lower.
    EXPECT_EQ(frm.lblName[3].Top(), 1200 + 720 + 60);
    // A thick rule over the first row, thin ones over the others, a thick one under the last.
    EXPECT_EQ(frm.linFutoYoko.Count(), 3);
    // Both counts include the design rule at index 0, so three rows give two thick rules and two
    // thin ones.
    EXPECT_EQ(frm.linHosoYoko.Count(), 3);
    // The vertical rules are cut to the table's foot, 1200 + 3 × 360 = 2280.
    EXPECT_EQ(frm.linTate[7].Y2(), 2280);
    frm.Unload();
}

TEST_F(EntryList, ThirtySevenPlayersFillAPageAndTheThirtyEighthOpensTheNext) {
    reportfixture::makeGame(38);
    // This counting load puts 38 players, at 37 a page, on two pages.
    loadPage(frm, -1, -1);
    EXPECT_EQ(frm.gintMaxPageNo, 2);
    frm.Unload();
    loadPage(frm, 2, 2);
    EXPECT_EQ(frm.lblScorePage.Caption(), "参加一覧（2/2）");
    EXPECT_EQ(captions(frm.lblNo), (std::vector<std::string>{"38"}));
    EXPECT_EQ(captions(frm.lblName), (std::vector<std::string>{"選手38"}));
    EXPECT_EQ(frm.gintMaxPageNo, 2);
    frm.Unload();

    reportfixture::makeGame(37);
    loadPage(frm, -1, -1);
    EXPECT_EQ(frm.gintMaxPageNo, 1);
    frm.Unload();
}

TEST_F(EntryList, WithoutTeamsOrRowsTheCountsSayNought) {
    reportfixture::makeGame(0);
    loadPage(frm, 1, 1);
    // With no rows, no page is counted and the page caption stays empty. Only the lblNo design
    // template exists, and the vertical rule keeps its design length.
    EXPECT_EQ(frm.gintMaxPageNo, 0);
    EXPECT_EQ(frm.lblEntryNum.Caption(), "参加 0名、0ﾁｰﾑ");
    EXPECT_EQ(frm.lblScorePage.Caption(), "");
    EXPECT_EQ(frm.lblNo.Count(), 1);
    EXPECT_EQ(frm.linTate[0].Y2(), 1200); // the design length
    frm.Unload();
}

TEST_F(EntryList, ARunTimeChangeToATemplateStaysOnItsPage) {
    reportfixture::makeGame(40);
    loadPage(frm, 1, 2);
    // Making the design template bold during the page 1 load must not carry over to the next load.
    frm.lblNo[0].setFontBold(true);
    frm.Unload();
    loadPage(frm, 2, 2);
    // With 40 players, page 2 has three rows plus the template.
    ASSERT_EQ(frm.lblNo.Count(), 4);
    EXPECT_FALSE(frm.lblNo[1].font().Bold);
    EXPECT_FALSE(frm.lblNo[0].font().Bold);
    frm.Unload();
}

TEST_F(EntryList, ThousandsOfCellsComeAndGoWithEveryLoad) {
    reportfixture::makeGame(37);
    const std::size_t design = frm.Controls().size();
    for (int i = 0; i < 3; ++i) {
        loadPage(frm, 1, 1);
        // Each of the 37 rows adds seven labels and the rule above it, and one more rule closes
        // the table, so 37 × 8 + 1 = 297 run-time controls are made, and Unload removes them all.
        EXPECT_EQ(frm.Controls().size(), design + 37 * 8 + 1);
        frm.Unload();
        EXPECT_EQ(frm.Controls().size(), design);
        EXPECT_EQ(frm.children().size(), design);
    }
    // The design keeps its collection order.
    EXPECT_EQ(frm.Controls().front()->Name(), "lblScorePage");
    EXPECT_EQ(frm.Controls().back()->Name(), "linHoso");
}

TEST_F(EntryList, AGameWithoutCoursesFailsOnTheWindowsErrorPath) {
    reportfixture::makeGame(3);
    // With no courses the set-up stops on an invalid-call error, no preview opens, and the mouse
    // pointer returns to default.
    gtypGame.Round = 0;
    bool previewed = false;
    PreviewWindowScope preview([&](forms::Form*) { previewed = true; });
    EXPECT_TRUE(gfPrintEntryList(0, nullptr));
    EXPECT_FALSE(previewed); // a count that failed is not previewed
    ASSERT_EQ(desk.messages().size(), 2u);
    EXPECT_EQ(desk.messages()[0].prompt, "frmPfentryList::pfDataSet(): プロシージャの呼び出し、または引数が不正です。");
    EXPECT_EQ(desk.messages()[0].title, "エラー");
    EXPECT_EQ(desk.messages()[1].prompt, "印刷中にエラーが発生しました！ 再実行してください。");
    EXPECT_EQ(desk.messages()[1].flags, forms::vbExclamation);
    EXPECT_EQ(forms::Screen::MousePointer(), forms::vbDefault);
}

TEST_F(EntryList, PreparationCountsAndHandsTheWindowToTheEngine) {
    reportfixture::makeGame(38);
    int16_t pages = 0;
    PreviewWindowScope preview([&](forms::Form*) {
        // Inside the preview callback, the page count, the form and the 10 mm offset set by the
        // preparation are all in place.
        pages = gintPrintPageCount;
        EXPECT_NE(dynamic_cast<frmPfEntryList*>(gfrmPrintForm), nullptr);
        EXPECT_EQ(gintOffsetYmm, 10);
    });
    EXPECT_FALSE(gfPrintEntryList(0, nullptr));
    EXPECT_EQ(pages, 2);

    // With no rows the count is 0, yet the preview is still given one page.
    reportfixture::makeGame(0); // no page counted: previewed as one page
    EXPECT_FALSE(gfPrintEntryList(0, nullptr));
    EXPECT_EQ(pages, 1);

    pages = 0; // any other mode only counts
    EXPECT_FALSE(gfPrintEntryList(2, nullptr));
    EXPECT_EQ(pages, 0);
    EXPECT_TRUE(rec.drawings.empty());
    EXPECT_TRUE(desk.messages().empty());
}

TEST_F(EntryList, AnEngineFailureIsReportedUnderThePreparationsName) {
    reportfixture::makeGame(3);
    // Error 482 thrown by the engine is shown under the preparation's name, not the form's.
    PreviewWindowScope preview([](forms::Form*) { throw text::RuntimeError(482, "プリンタ エラーです。"); });
    EXPECT_TRUE(gfPrintEntryList(0, nullptr));
    EXPECT_EQ(desk.lastMessage().prompt, "gfPrintEntryList(): プリンタ エラーです。");
    EXPECT_EQ(desk.lastMessage().title, "エラー");
    EXPECT_EQ(forms::Screen::MousePointer(), forms::vbDefault);
}

TEST_F(EntryList, DirectPrintDrawsEveryPage) {
    reportfixture::makeGame(38);
    // Mode 1 prints directly: both pages, each opened with StartPage, then one EndDoc.
    EXPECT_FALSE(gfPrintEntryList(1, nullptr));
    const auto texts = rec.texts();
    const auto has = [&](const std::string& s) { return std::find(texts.begin(), texts.end(), s) != texts.end(); };
    EXPECT_TRUE(has("参加一覧（1/2）"));
    EXPECT_TRUE(has("参加一覧（2/2）"));
    EXPECT_TRUE(has("- 2 -"));
    EXPECT_TRUE(has("選手38"));
    EXPECT_EQ(rec.of(Kind::StartPage).size(), 2u);
    EXPECT_EQ(rec.of(Kind::EndDoc).size(), 1u);
    // Page 1 is moved 10 mm down: the top rule at 840 + 567 twips.
    const auto lines = rec.of(Kind::Line);
    // 567 twips make 10 mm, the offset added to page 1, and the thick rule is the one drawn with
    // pen width 6.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const Drawing& d) { return d.y == 840 + 567 && d.pen.width == 6; }));
}

} // namespace
