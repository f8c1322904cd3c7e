/*
 * Presses the season print window's report buttons in simulated modal runs and checks what reaches
 * the preview and the message boxes. SeasonRoad extends SeasonReportFixture, whose season data,
 * desk and data folder are used throughout. It adds open(), which runs a script in a fresh window
 * and then clicks OK, and watchPreview(), which records each report window's first-page title,
 * count and printed row IDs and ranks into `printed`. The window shares globals with the report
 * code, such as gtypSeasonGame, the season row arrays and the ini file, so values set before
 * open() are what the window starts from.
 */
#include "failingAllocation.h"
#include "seasonReportFixture.h"

#include "core/iniFile.h"
#include "reports/season/frmPfSeasonEntryList.h"
#include "reports/season/frmPfSeasonTotalRanking.h"
#include "reports/season/frmPrintTotalGames.h"
#include "support/forms/Simulation.h"
#include "tally/frmCategory.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sim = forms::sim;

namespace {

class SeasonRoad : public SeasonReportFixture {
protected:
    // Opens the season window, runs `script` in it and closes it.
    void open(const std::function<void(frmPrintTotalGames&)>& script) {
        // The window is a local, so each open() starts from a freshly constructed form that reads
        // its starting choices again.
        frmPrintTotalGames f;
        desk.runModal(f, [&] {
            script(f);
            // OK is clicked after the script in every call, and that click is what ends the modal
            // run and lets runModal return.
            sim::click(f.btnOK);
        });
    }
    // What the preview was handed: the report window's first page title and
    // count, and the IDs and ranks of the rows it printed.
    struct Printed {
        std::string window, title, count;
        std::vector<int32_t> ids, ranks;
    };
    // Gets one entry per preview, appended in press order. The fixture never clears it, so tests
    // that count per case clear it themselves.
    std::vector<Printed> printed;
    // Held in an optional so that a test opts in by calling watchPreview(). emplace destroys any
    // earlier scope first, and a test that never calls it records nothing.
    std::optional<PreviewWindowScope> preview;
    void watchPreview() {
        preview.emplace([this](forms::Form*) {
            // Casting to a reference throws std::bad_cast if the print form is not a ReportWindow,
            // so an unexpected form fails the test instead of being read.
            ReportWindow& frm = dynamic_cast<ReportWindow&>(*gfrmPrintForm);
            // The page number is set before Load so the labels describe page 1, which is why the
            // expected titles end in the one-of-one page suffix.
            gintPrintPageNo = 1;
            frm.Load();
            Printed p{frm.Name(), frm.lblScorePage.Caption(), frm.lblEntryNum.Caption(), {}, {}};
            // The captions are copied into p before Unload, so nothing is read from the window
            // after it goes away.
            frm.Unload();
            // Only the total-ranking window is recorded from the total rows; every other window,
            // including the game ranking, is recorded from the entry rows.
            const bool total = p.window == "frmPfSeasonTotalRanking";
            for (const typSeasonScore& r : total ? gtypSeasonTotalRows : gtypSeasonEntryRows) {
                p.ids.push_back(r.IDNo);
                p.ranks.push_back(r.Rank);
            }
            printed.push_back(p);
        });
    }
    // Flattens the boxes to their prompts in display order, so they can be compared as whole
    // vectors.
    std::vector<std::string> prompts() const {
        std::vector<std::string> out;
        for (const auto& m : desk.messages()) out.push_back(m.prompt);
        return out;
    }
};

TEST_F(SeasonRoad, TheTotalRankingPrintsOnTheBasisChosenAtThePress) {
    watchPreview();
    open([](frmPrintTotalGames& f) {
        // The six bases are pressed in order, then one more press below with basis 5 still
        // selected, giving seven previews.
        for (int basis : {0, 1, 2, 3, 4, 5}) {
            sim::click(f.optTotalRankingMode[basis]);
            sim::click(f.btnTotalRanking);
        }
        sim::click(f.btnTotalRanking); // a second press prints the same
    });
    // Tag i belongs to press i. The last two tags match because the seventh press repeats basis 5.
    const char* tags[] = {"［ｺｰｽ平均］", "［ｹﾞｰﾑ平均］", "［ﾎｰﾙ平均］", "［合計］",
                          "［ﾎｰﾙｲﾝﾜﾝ］", "［9ﾎｰﾙ平均］", "［9ﾎｰﾙ平均］"};
    ASSERT_EQ(printed.size(), 7u);
    for (std::size_t i = 0; i < printed.size(); ++i) {
        EXPECT_EQ(printed[i].window, "frmPfSeasonTotalRanking");
        EXPECT_EQ(printed[i].title, std::string("総合通算順位表") + tags[i] + "（1/1）");
        EXPECT_EQ(printed[i].count, "参加 6名");
    }
    // Lowest strokes first (ties in the order the core's sort leaves them);
    // nobody has a hole in one.
    for (std::size_t i : {0, 1, 2, 3, 5}) {
        EXPECT_EQ(printed[i].ids, (std::vector<int32_t>{101, 104, 102, 103, 105, 106})) << i;
        // A tie shares a rank and skips the next place: 104 and 102 are both 2, so 103 is 4.
        EXPECT_EQ(printed[i].ranks, (std::vector<int32_t>{1, 2, 2, 4, 5, 6})) << i;
    }
    EXPECT_EQ(printed[4].ranks, (std::vector<int32_t>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(printed[5].ids, printed[6].ids);
    // The ini keeps the basis of the last press, 5.
    EXPECT_EQ(gfReadIniFile(gstrIniFile, "Setup", "SeriesPrint_TotalRankingMode"), "5");
    EXPECT_TRUE(desk.messages().empty());
    EXPECT_EQ(forms::Screen::MousePointer(), forms::vbDefault);
}

TEST_F(SeasonRoad, TheCategoryKeepsItsPlayersAndRanksThemAfresh) {
    // Each case's gender and age bounds go straight onto the season game. An age bound of -1
    // leaves that end open, and gender 0 gives a title without a gender. The title only labels
    // failures.
    const struct {
        int16_t gender, low, high;
        std::vector<int32_t> ids, ranks;
        const char* title;
    } cases[] = {
        {2, -1, -1, {104, 102, 103, 105, 106}, {1, 1, 3, 4, 5}, "部門別（女子）通算順位表［ｺｰｽ平均］（1/1）"},
        {2, 60, 69, {104, 102}, {1, 1}, "部門別（女子：60歳～69歳）通算順位表［ｺｰｽ平均］（1/1）"},
        {0, 65, -1, {101, 104, 105}, {1, 2, 3}, "部門別（65歳～）通算順位表［ｺｰｽ平均］（1/1）"},
        {1, 70, -1, {}, {}, "部門別（男子：70歳～）通算順位表［ｺｰｽ平均］"},
    };
    watchPreview();
    for (const auto& c : cases) {
        gtypSeasonGame.CategoryGender = c.gender;
        gtypSeasonGame.CategoryAgeLow = c.low;
        gtypSeasonGame.CategoryAgeHigh = c.high;
        // Cleared per case so that printed[0] is this case's preview.
        printed.clear();
        open([](frmPrintTotalGames& f) { sim::click(f.btnTotalRanking); });
        ASSERT_EQ(printed.size(), 1u) << c.title; // printed even when nobody is left
        EXPECT_EQ(printed[0].ids, c.ids) << c.title;
        // Ranks start again from 1 inside the category: 104, second overall, leads the women's
        // list tied with 102.
        EXPECT_EQ(printed[0].ranks, c.ranks) << c.title;
        // The count follows the players left, so the last case expects 0.
        EXPECT_EQ(printed[0].count, "参加 " + std::to_string(c.ids.size()) + "名");
    }
    EXPECT_TRUE(desk.messages().empty());
}

TEST_F(SeasonRoad, TheCategoryDialogSetsTheRankingsCategoryAndCancellingLeavesIt) {
    // Picks by item data, which is the age itself, not by list position; an age not in the list
    // chooses nothing.
    const auto chooseAge = [](forms::ComboBox& box, int32_t age) {
        for (int i = 0; i < box.ListCount(); ++i)
            if (box.ItemData(i) == age) sim::chooseItem(box, i);
    };
    // The two queued handlers answer the two category presses in turn; the pending count checked
    // at the end shows that both were used.
    desk.modal.add<frmCategory>([&](frmCategory& c) {
        EXPECT_TRUE(c.optGender[0].Value()); // the season starts without a category
        sim::click(c.optGender[2]);
        chooseAge(c.cobAge[0], 60);
        chooseAge(c.cobAge[1], 69);
        sim::click(c.btnOK);
    });
    // Changes the gender and then cancels. The caption and gender checked afterwards must still
    // show the first dialog's choice.
    desk.modal.add<frmCategory>([](frmCategory& c) {
        EXPECT_TRUE(c.optGender[2].Value()); // shows the category in force
        sim::click(c.optGender[1]);
        sim::click(c.btnCancel);
    });
    watchPreview();
    open([](frmPrintTotalGames& f) {
        sim::click(f.btnCategory);
        EXPECT_EQ(f.fraTotalRanking.Caption(), "部門別（女子：60歳～69歳）通算順位表");
        sim::click(f.btnCategory);
        EXPECT_EQ(f.fraTotalRanking.Caption(), "部門別（女子：60歳～69歳）通算順位表");
        sim::click(f.btnTotalRanking);
    });
    EXPECT_EQ(gtypSeasonGame.CategoryGender, 2);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].title, "部門別（女子：60歳～69歳）通算順位表［ｺｰｽ平均］（1/1）");
    // These are the same two players as in the women's 60-to-69 case of the previous test.
    EXPECT_EQ(printed[0].ids, (std::vector<int32_t>{104, 102}));
    EXPECT_EQ(desk.modal.pending(), 0u);
}

TEST_F(SeasonRoad, TheEntryListFollowsItsOrderOptions) {
    watchPreview();
    open([](frmPrintTotalGames& f) {
        sim::click(f.btnEntryList); // by name reading: 106 "94" first
        sim::click(f.chkEntryBelong);
        sim::click(f.btnEntryList); // affiliation 0 first, then 1
    });
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0].window, "frmPfSeasonEntryList");
    EXPECT_EQ(printed[0].title, "参加者一覧（1/1）");
    EXPECT_EQ(printed[0].count, "参加 6名");
    // The IDs fall from 106 to 101, which is the order of the fixture players' name readings.
    EXPECT_EQ(printed[0].ids, (std::vector<int32_t>{106, 105, 104, 103, 102, 101}));
    // With the check ticked, rows are grouped by affiliation, 0 first, and keep the reading order
    // within each group.
    EXPECT_EQ(printed[1].ids, (std::vector<int32_t>{106, 104, 102, 105, 103, 101}));
    EXPECT_EQ(gfReadIniFile(gstrIniFile, "Setup", "SeriesPrint_SortBelong"), "1");
}

TEST_F(SeasonRoad, NothingToPrintSaysSo) {
    // With no affiliation on any player and no team in any score of either game, both team reports
    // have no rows.
    for (typPlayerInfo& p : gtypPlayers) p.BelongID = 0;
    data.writeGame(1, [] {
        auto g = game("2010/04/10", "春季大会");
        for (auto& s : g.scores) s.team.clear();
        return g;
    }());
    data.writeGame(2, [] {
        auto g = game("2010/06/20", "夏季大会");
        for (auto& s : g.scores) s.team.clear();
        return g;
    }());
    open([](frmPrintTotalGames& f) {
        sim::click(f.btnTeamList);
        sim::click(f.btnTeamRanking);
    });
    // One box per press, and both boxes are the same.
    ASSERT_EQ(desk.messages().size(), 2u);
    for (const auto& m : desk.messages()) {
        EXPECT_EQ(m.prompt, "印刷データはありません。");
        // This title is the half-width form, unlike the full-width title of the gathering box in
        // the next test.
        EXPECT_EQ(m.title, "ｴﾗｰ");
        EXPECT_EQ(m.flags, forms::vbOKOnly);
    }
    EXPECT_EQ(forms::Screen::MousePointer(), forms::vbDefault);
}

TEST_F(SeasonRoad, GamesLeftOutOfTheGatheringAreNamedInOneBoxAndTheRestPrints) {
    // Removing game 1's file makes the gathering leave that game out while game 2 is still read.
    std::filesystem::remove(data.gamePath(1));
    watchPreview();
    open([](frmPrintTotalGames& f) { sim::click(f.btnBestGame); });
    ASSERT_EQ(desk.messages().size(), 1u);
    // rfind at position 0 is a starts-with test: the header and the game's file, date and name are
    // fixed, while the reason after the colon is not checked.
    EXPECT_EQ(desk.messages()[0]
                  .prompt.rfind("次のゲームは集計から除きました。\r\ngame00001.lmg（2010/04/10 春季大会）：", 0),
              0u)
        << desk.messages()[0].prompt;
    EXPECT_EQ(desk.messages()[0].title, "エラー");
    EXPECT_EQ(desk.messages()[0].flags, forms::vbOKOnly);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].window, "frmPfSeasonGameRanking");

    // With every game left out there is nothing to print, and no further box.
    std::filesystem::remove(data.gamePath(2));
    // Clearing the boxes makes the counts below cover only the second open.
    desk.boxes.clear();
    open([](frmPrintTotalGames& f) { sim::click(f.btnBestGame); });
    // The gathering box comes first and the no-data prompt last.
    ASSERT_EQ(desk.messages().size(), 2u);
    EXPECT_EQ(desk.messages()[0].title, "エラー");
    EXPECT_EQ(desk.messages()[1].prompt, "印刷データはありません。");
}

// Memory that runs out in a press is said once: a failure's box is the
// last, with no word of there being nothing to print. Each press is run
// with its first, second, third … allocation of 64 bytes or more failing
// (the click's own smaller ones come before the window's trap), until the
// one that fails is its report's computation's.
TEST_F(SeasonRoad, MemoryRunningOutIsSaidInOneBox) {
    // Member pointers let one loop press each button through f.*p.button. The best-game and
    // best-round buttons expect the same computation.
    const struct {
        forms::CommandButton frmPrintTotalGames::*button;
        const char* computation;
    } presses[] = {
        {&frmPrintTotalGames::btnEntryList, "gsCalSeasonEntryList"},
        {&frmPrintTotalGames::btnTotalRanking, "gsCalSeasonTotalRanking"},
        {&frmPrintTotalGames::btnBestGame, "gsCalSeasonGameRanking"},
        {&frmPrintTotalGames::btnBestRound, "gsCalSeasonGameRanking"},
        {&frmPrintTotalGames::btnTeamList, "gsCalSeasonTeamList"},
        {&frmPrintTotalGames::btnTeamRanking, "gsCalSeasonTeamRanking"},
        {&frmPrintTotalGames::btnPrivateRanking, "gfSortSeasonVarnel"},
    };
    watchPreview();
    for (const auto& p : presses) {
        SCOPED_TRACE(p.computation);
        // The expected failure prompt is the computation's name followed by "()::" and the memory
        // text.
        const std::string computationFailed = std::string(p.computation) + "()::メモリが不足しています。";
        std::vector<std::string> shown;
        // nth goes 1, 2, 3 … until the last box shown is this press's computation failing. The
        // empty check guards back() on the first pass and after any run that showed no box.
        for (int nth = 1; shown.empty() || shown.back() != computationFailed; ++nth) {
            SCOPED_TRACE(nth);
            desk.boxes.clear();
            printed.clear();
            bool happened = false;
            open([&](frmPrintTotalGames& f) {
                // Made inside the script so that only the click runs under the trap; it is gone
                // again before OK is clicked.
                const testsupport::FailingAllocation failing(64, nth);
                sim::click(f.*p.button);
                happened = failing.happened();
            });
            // If the click makes fewer than nth qualifying allocations, nothing fails and nth
            // would rise forever, so this assertion ends the loop.
            ASSERT_TRUE(happened) << "the press ended before its computation ran out of memory";
            shown = prompts();
            const auto failure = std::find_if(desk.messages().begin(), desk.messages().end(),
                                              [](const auto& m) { return m.title == "System error"; });
            // A run whose failing allocation produced no System error box moves on to the next
            // nth.
            if (failure == desk.messages().end()) continue;
            // after points just past the first System error box. With boxes [A, System error, B]
            // it is shown.begin() + 2, so B is reported and then dropped.
            const auto after = shown.begin() + (failure - desk.messages().begin()) + 1;
            EXPECT_EQ(std::vector<std::string>(after, shown.end()), std::vector<std::string>{}) << *(after - 1);
            // Trimmed so that the loop condition compares the failure box itself.
            shown.erase(after, shown.end());
        }
        // When the loop stops, the failure box must be the only one shown: no earlier box and no
        // no-data prompt.
        EXPECT_EQ(shown, std::vector<std::string>{computationFailed});
        EXPECT_TRUE(printed.empty());
    }
}

TEST_F(SeasonRoad, PersonalReportsEndQuietlyWhenNoPlayerIsChosen) {
    open([](frmPrintTotalGames& f) {
        sim::click(f.btnPrivateRanking);
        sim::click(f.btnPrivateScore);
    });
    // None of the boxes may be the no-data prompt.
    for (const auto& m : desk.messages()) EXPECT_NE(m.prompt, "印刷データはありません。");
    // Every player with season rows was offered.
    for (const typPlayerInfo& p : gtypPlayers) EXPECT_EQ(p.Entered, 1) << p.ID;
    EXPECT_EQ(forms::Screen::MousePointer(), forms::vbDefault);
}

} // namespace
