/*
 * Checks the season entry list page, which prints one row per entry in gtypSeasonEntryRows with
 * its number, games played and the matching gtypPlayers record. The fixture fills the shared
 * globals directly. loadPage lays out one page, and after a load with -1, -1 the tests read the
 * page count from gintMaxPageNo. Each load is unloaded before the next one. The last test runs the
 * whole print preparation and checks the state seen when the preview window opens.
 */
#include <gtest/gtest.h>

#include "reportPages.h"

#include "core/gameRecords.h"
#include "core/globals.h"
#include "core/resultRecords.h"
#include "preview/modPpPreview.h"
#include "reports/game/modPfPreparePrint.h"
#include "reports/season/frmPfSeasonEntryList.h"
#include "support/forms/TestDesktop.h"

#include <string>
#include <vector>

namespace {

using reportfixture::captions;
using reportfixture::loadPage;

// Entry rows put straight into gtypSeasonEntryRows for a season that ends on
// 2005/10/31, one registered player each (ID 100 + row number).
class SeasonEntryList : public testing::Test {
protected:
    // Starting from reset globals keeps rows, players and titles left by other tests off the page;
    // the season end date is the day the expected ages are taken at.
    SeasonEntryList() {
        resetSharedGlobals();
        gstrSeasonPeriodEnd = "2005/10/31";
        gstrPrintTitle1 = "* 秋季リーグ * ";
        gstrPrintTitle2 = "平成17年4月10日(日)～平成17年10月31日(月)";
        gtypBelongs.append({3, "北山パークゴルフ協会", "北山", 0, 0});
    }
    // Resetting again leaves no rows or players behind for later tests that share these globals.
    ~SeasonEntryList() override { resetSharedGlobals(); }

    typPlayerInfo& addRow(int32_t games) {
        // An empty list gives -1 here, so the first row gets n = 1; n is the 1-based number of the
        // row being added and also becomes its rank and name suffix.
        const int32_t n = glngSeasonEntryRowsMax() + 2;
        typPlayerInfo& p = gtypPlayers.append();
        p.ID = 100 + n;
        p.Name = "選手" + std::to_string(n);
        p.Birthday = "1947/06/01";
        p.Gender = 1;
        p.BelongID = 3;
        p.Location = "札幌市中央区";
        // The entry row refers to its player only by ID, so changing IDNo afterwards leaves a row
        // with no registered player.
        typSeasonScore& r = gtypSeasonEntryRows.append();
        r.IDNo = p.ID;
        r.Games = games;
        r.Rank = n;
        return p;
    }

    forms::doubles::TestDesktop desk;
    frmPfSeasonEntryList frm;
};

TEST_F(SeasonEntryList, ARowPerPlayerWithGamesAgeAtTheSeasonsEndRegionAndAffiliation) {
    addRow(12);
    // Born 1947/11/01, this player is expected at 57 on 2005/10/31, while the 1947/06/01 birthdays
    // give 58.
    addRow(3).Birthday = "1947/11/01";
    typPlayerInfo& third = addRow(1);
    // An empty birthday, gender 0 and affiliation 0 each print as "-" or an empty cell, while this
    // region prints unchanged.
    third.Birthday = "";
    third.Gender = 0;
    third.BelongID = 0;
    third.Location = "函館";
    addRow(2);
    gtypSeasonEntryRows[3].IDNo = 999; // not registered
    loadPage(frm, 1, 1);
    EXPECT_EQ(frm.lblScorePage.Caption(), "参加者一覧（1/1）");
    EXPECT_EQ(frm.lblPage.Caption(), "- 1 -");
    EXPECT_EQ(frm.lblEntryNum.Caption(), "参加 4名");
    EXPECT_EQ(frm.lblSeasonTittle.Caption(), gstrPrintTitle1);
    EXPECT_EQ(frm.lblScoreTittle.Caption(), gstrPrintTitle2);
    EXPECT_EQ(captions(frm.lblNo), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(captions(frm.lblEntryGameNum), (std::vector<std::string>{"12", "3", "1", "2"}));
    // The unregistered fourth row keeps its number and games but gets blank player cells, and it
    // is still counted in 参加 4名.
    EXPECT_EQ(captions(frm.lblName), (std::vector<std::string>{"選手1", "選手2", "選手3", ""}));
    EXPECT_EQ(captions(frm.lblAge), (std::vector<std::string>{"58", "57", "-", ""}));
    EXPECT_EQ(captions(frm.lblGender), (std::vector<std::string>{"男", "男", "-", ""}));
    // The six-character region 札幌市中央区 comes out as its first five characters.
    EXPECT_EQ(captions(frm.lblLocation), (std::vector<std::string>{"札幌市中央", "札幌市中央", "函館", ""}));
    EXPECT_EQ(captions(frm.lblBelong),
              (std::vector<std::string>{"北山パークゴルフ協会", "北山パークゴルフ協会", "", ""}));
    EXPECT_TRUE(frm.lblEntryGameNum[1].font().Bold);
    EXPECT_FALSE(frm.lblName[1].font().Bold);
    EXPECT_EQ(frm.lblBelong[1].Left(), 6600);
    EXPECT_EQ(frm.lblEntryGameNum[2].Left(), 840);
    // Rows start at y 1200 and are 360 apart, with their text 60 below the row's top: the third
    // row is at 1200 + 2 × 360 + 60.
    EXPECT_EQ(frm.lblName[3].Top(), 1200 + 720 + 60);
    EXPECT_EQ(frm.linFutoYoko.UBound(), 2); // above the first row and under the last
    EXPECT_EQ(frm.linHosoYoko.UBound(), 3);
    // The vertical rules end under the fourth row, at 1200 + 4 × 360 = 2640.
    EXPECT_EQ(frm.linTate[7].Y2(), 1200 + 4 * 360);
    EXPECT_EQ(frm.linTate[7].X1(), 11040);
    frm.Unload();
}

TEST_F(SeasonEntryList, RowNumbersRunOnAcrossPages) {
    for (int i = 0; i < 38; ++i) addRow(2);
    loadPage(frm, -1, -1);
    EXPECT_EQ(frm.gintMaxPageNo, 2);
    frm.Unload();
    loadPage(frm, 1, 2);
    EXPECT_EQ(frm.lblScorePage.Caption(), "参加者一覧（1/2）");
    // Page 1 holds 37 rows, so the 38th opens page 2 alone and keeps its running number.
    EXPECT_EQ(frm.lblNo.UBound(), 37);
    frm.Unload();
    loadPage(frm, 2, 2);
    EXPECT_EQ(frm.lblScorePage.Caption(), "参加者一覧（2/2）");
    EXPECT_EQ(captions(frm.lblNo), std::vector<std::string>{"38"});
    EXPECT_EQ(captions(frm.lblName), std::vector<std::string>{"選手38"});
    // The entry count covers the whole list, not just the page.
    EXPECT_EQ(frm.lblEntryNum.Caption(), "参加 38名");
    frm.Unload();
}

TEST_F(SeasonEntryList, NoRowsCountNoPage) {
    loadPage(frm, 1, 1);
    // With no rows no page is counted and the page title stays empty, but the count label still
    // reads 0.
    EXPECT_EQ(frm.gintMaxPageNo, 0);
    EXPECT_EQ(frm.lblEntryNum.Caption(), "参加 0名");
    EXPECT_EQ(frm.lblScorePage.Caption(), "");
    frm.Unload();
}

TEST_F(SeasonEntryList, PreparationPreviewsTheCountedPages) {
    // At 37 rows a page, 75 rows make 37 + 37 + 1, which is three pages.
    for (int i = 0; i < 75; ++i) addRow(1);
    int16_t pages = 0;
    // The callback runs when the preview window opens and records the page count, the form set for
    // printing and its 10 mm vertical offset.
    PreviewWindowScope preview([&](forms::Form*) {
        pages = gintPrintPageCount;
        EXPECT_NE(dynamic_cast<frmPfSeasonEntryList*>(gfrmPrintForm), nullptr);
        EXPECT_EQ(gintOffsetYmm, 10);
    });
    EXPECT_FALSE(gfPrintSeasonEntryList(0, nullptr));
    EXPECT_EQ(pages, 3);
    // No message box is shown along the way.
    EXPECT_TRUE(desk.messages().empty());
}

} // namespace
