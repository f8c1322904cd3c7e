/*
 * Checks the season print window on its own. It covers the titles and starting choices, the
 * default and typed minimum counts, how options reach globals and Setup keys and come back at the
 * next opening, and how hand-edited keys read. It also covers which controls each format mix
 * enables, Enter and focus behaviour, and fonts and input modes. SeasonWindow stands in for the
 * main window by setting the season globals through handOver() before every open. open() runs a
 * script, clicks OK and checks that the form unloaded. Tests call psGetPrintConditions explicitly
 * to push the choices into the globals and the ini file before OK.
 */
#include "reports/season/frmPrintTotalGames.h"

#include "core/gameRecords.h"
#include "core/globals.h"
#include "core/iniFile.h"
#include "core/resultRecords.h"
#include "reports/game/modPfPreparePrint.h"
#include "support/DataFolder.h"
#include "support/TempHome.h"
#include "support/forms/Simulation.h"
#include "support/forms/TestDesktop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sim = forms::sim;

namespace {

// The season as the main window hands it over: `games` ticked games whose
// largest shape is `round` courses of `hole` holes.
class SeasonWindow : public testing::Test {
protected:
    // data is built from home, which works because home is declared before data and members are
    // initialised in declaration order. The default season is 2 games, up to 3 courses of 9 holes,
    // with mix "00".
    SeasonWindow() : data(home) { handOver(2, 3, 9, "00"); }
    // Clears the shared globals so that no test sees another test's season, players or settings.
    ~SeasonWindow() override { resetSharedGlobals(); }

    static void handOver(int games, int16_t round, int16_t hole, const char* mix) {
        // Cleared first so that calling handOver again in a loop sets the game count rather than
        // adding to it.
        glngSeasonGames.clear();
        for (int i = 0; i < games; ++i) glngSeasonGames.append(i);
        // The whole header is reset so that fields from an earlier case do not carry over.
        gtypSeasonGame = typGameInfo{};
        gtypSeasonGame.Date = "2010/06/20";
        gtypSeasonGame.Round = round;
        gtypSeasonGame.Hole = hole;
        // The window's opening team choice does not follow this value: the first test expects
        // option 0 with it set to 1.
        gtypSeasonGame.TeamHowtoRank = 1;
        // -1 at both ends means no age category; the first test expects this to be copied into
        // gtypGame.
        gtypSeasonGame.CategoryAgeLow = gtypSeasonGame.CategoryAgeHigh = -1;
        // Its effect on the controls is set out in TheFormatMixDecidesWhatCanBeUsed.
        gstrGamesFormatMix = mix;
        gstrDlgParam2 = "* 春季リーグ * 中央コース";
        gstrDlgParam3 = "27ﾎｰﾙ (9H x 3) ： 平成22年4月10日(土)～平成22年6月20日(日)";
    }
    // Writes the given keys into the Setup section of the ini file the window reads.
    void setup(const std::vector<std::pair<std::string, std::string>>& values) {
        data.writeIni(gstrIniFile, {{"Setup", values}});
    }
    static std::string stored(const char* key) { return gfReadIniFile(gstrIniFile, "Setup", key); }
    // Opens the window, runs `script` in it and closes it.
    void open(const std::function<void(frmPrintTotalGames&)>& script) {
        frmPrintTotalGames f;
        desk.runModal(f, [&] {
            script(f);
            sim::click(f.btnOK);
        });
        // OK must leave the window unloaded, and this is checked after every open.
        EXPECT_FALSE(f.Loaded());
    }
    // Returns the index of the first set option, or -1 when none is set, so comparing with an
    // index also checks that one option is set.
    static int chosen(const forms::ControlArray<forms::OptionButton>& group) {
        for (int i : group.indexes())
            if (group[i].Value()) return i;
        return -1;
    }

    testsupport::TempHome home;
    testsupport::DataFolder data;
    forms::doubles::TestDesktop desk;
};

TEST_F(SeasonWindow, OpensWithTheProposedTitlesAndTheStartingChoices) {
    // A basis of 3 is stored so that the opening choice of 0 below shows the stored basis is
    // ignored.
    setup({{"SeriesPrint_TotalRankingMode", "3"}});
    open([](frmPrintTotalGames& f) {
        EXPECT_EQ(f.Caption(), "集計/印刷");
        EXPECT_EQ(f.txtTittle1.Text(), "* 春季リーグ * 中央コース");
        EXPECT_EQ(f.txtTittle2.Text(), "27ﾎｰﾙ (9H x 3) ： 平成22年4月10日(土)～平成22年6月20日(日)");
        EXPECT_EQ(f.fraTotalRanking.Caption(), "総合通算順位表");
        EXPECT_EQ(chosen(f.optTotalRankingMode), 0); // the stored basis is not restored
        EXPECT_EQ(chosen(f.optEntry), 0);
        EXPECT_EQ(chosen(f.optBelongOrLocation), 1);
        EXPECT_EQ(chosen(f.optTeamHowtoRank), 0);
        EXPECT_EQ(chosen(f.optPrivateGames), 0);
        EXPECT_EQ(chosen(f.optHandicap), 0);
        EXPECT_EQ(f.chkEntryBelong.Value(), forms::vbUnchecked);
        EXPECT_EQ(f.chkJudgeBirthday.Value(), forms::vbUnchecked);
        EXPECT_EQ(f.optTotalRankingMode[5].Caption(), "９ホール平均");
        // Focus starts in the first title.
        EXPECT_EQ(f.ActiveControl(), &f.txtTittle1);
    });
    EXPECT_EQ(gtypGame.CategoryAgeLow, -1); // the ranking title copied the season header
}

TEST_F(SeasonWindow, DefaultMinimaComeFromTheGamesAndTheLargestShape) {
    // The rows fit this pattern, each step rounded half away from zero. The game minimum is half
    // the games, the course minimum is games times courses halved, the hole minimum is that times
    // holes, and the 9-hole units are holes over 9. For 3 games of 3×9: 1.5→2, 4.5→5, 5×9=45,
    // 45/9=5. For 4 games of 3×8, 48/9 gives 5.
    const struct {
        int games;
        int16_t round, hole;
        std::vector<std::string> minima; // games, courses, holes, 9-hole units
    } cases[] = {
        {2, 3, 9, {"1", "3", "27", "3"}},
        {4, 3, 8, {"2", "6", "48", "5"}},
        {3, 3, 9, {"2", "5", "45", "5"}}, // halves away from zero
        {1, 1, 9, {"1", "1", "9", "1"}},
    };
    for (const auto& c : cases) {
        // Each case hands over its own shape before opening, replacing the constructor's.
        handOver(c.games, c.round, c.hole, "00");
        open([&](frmPrintTotalGames& f) {
            EXPECT_EQ((std::vector<std::string>{f.txtKiteiGame.Text(), f.txtKiteiRound.Text(), f.txtKiteiHole.Text(),
                                                f.txtKitei9H.Text()}),
                      c.minima)
                << c.games << " games";
        });
    }
}

TEST_F(SeasonWindow, TypedMinimaAreRoundedClampedAndShownAsUsed) {
    // For typed text, halves go to the even neighbour (2.5→2, 3.5→4), unlike the defaults above,
    // and leading spaces and trailing text are ignored. Results are clamped to 0..999999, so 1e12
    // and 999999.5 give 999999, while negatives, empty text and non-numbers give 0.
    const struct {
        const char* typed;
        int32_t used;
    } cases[] = {{"2.5", 2}, {"3.5", 4},    {" 7回", 7}, {"1e12", 999999}, {"1e999", 999999},   {"&H7FFFFFFF", 0},
                 {"-4", 0},  {"-1e999", 0}, {"", 0},     {"abc", 0},       {"999999.5", 999999}};
    for (const auto& c : cases) {
        open([&](frmPrintTotalGames& f) {
            for (forms::TextBox* box : {&f.txtKiteiGame, &f.txtKiteiRound, &f.txtKiteiHole, &f.txtKitei9H})
                box->setText(c.typed);
            // Called directly so that the text is parsed and written back while the window is
            // still open.
            f.psGetPrintConditions();
            const std::string shown = std::to_string(c.used);
            // Only two boxes' text is checked here; all four globals are checked after closing.
            EXPECT_EQ(f.txtKiteiGame.Text(), shown) << c.typed;
            EXPECT_EQ(f.txtKitei9H.Text(), shown) << c.typed;
        });
        EXPECT_EQ(glngKiteiGame, c.used) << c.typed;
        EXPECT_EQ(glngKiteiRound, c.used) << c.typed;
        EXPECT_EQ(glngKiteiHole, c.used) << c.typed;
        EXPECT_EQ(glngKitei9H, c.used) << c.typed;
    }
}

TEST_F(SeasonWindow, EveryOptionReachesItsGlobalAndItsKeyAndComesBackAtTheNextOpening) {
    open([](frmPrintTotalGames& f) {
        f.txtTittle1.setText(" 表題 ");
        // An empty second title is stored as empty.
        f.txtTittle2.setText("");
        sim::click(f.chkEntryBelong);
        sim::click(f.optEntry[1]);
        sim::click(f.optTotalRankingMode[4]);
        sim::click(f.optTeamHowtoRank[1]);
        sim::click(f.optPrivateGames[2]);
        sim::click(f.chkJudgeBirthday);
        sim::click(f.optBelongOrLocation[2]);
        sim::click(f.optHandicap[1]);
        f.psGetPrintConditions();
    });
    EXPECT_EQ(gstrPrintTitle1, " 表題 "); // as typed
    EXPECT_EQ(gstrPrintTitle2, "");
    EXPECT_EQ(gintTotalRankingMode, 4);
    EXPECT_EQ(gtypSeasonGame.TeamHowtoRank, 1);
    EXPECT_EQ(gtypSeasonGame.JudgeBirthday, 1);
    // JudgeDaSu is not touched here and is saved as 0.
    EXPECT_EQ(gtypSeasonGame.JudgeDaSu, 0);
    EXPECT_EQ(gintBelongOrLocation, 2);
    EXPECT_EQ(gintSeriesHandicap, 1);
    const std::vector<std::pair<const char*, const char*>> keys{
        {"SeriesPrint_SortBelong", "1"},       {"SeriesPrint_NameOrEntries", "1"},
        {"SeriesPrint_TotalRankingMode", "4"}, {"SeriesPrint_TeamHowtoRank", "1"},
        {"SeriesPrint_PrivateGames", "2"},     {"SeriesPrint_JudgeDaSu", "0"},
        {"SeriesPrint_JudgeBirthday", "1"},    {"SeriesPrint_BelongOrLocation", "2"},
        {"SeriesPrint_Handicap", "1"}};
    for (const auto& [key, value] : keys) EXPECT_EQ(stored(key), value) << key;
    // Written in this order.
    const std::string ini = testsupport::DataFolder::readText(gstrIniFile);
    // Both keys were found by the checks above, so find cannot return npos here; npos would let a
    // missing second key pass the comparison.
    EXPECT_LT(ini.find("SeriesPrint_SortBelong"), ini.find("SeriesPrint_TotalRankingMode"));
    EXPECT_LT(ini.find("SeriesPrint_JudgeDaSu"), ini.find("SeriesPrint_Handicap"));

    open([](frmPrintTotalGames& f) {
        EXPECT_EQ(f.chkEntryBelong.Value(), forms::vbChecked);
        EXPECT_EQ(chosen(f.optEntry), 1);
        // The basis again opens at 0, although 4 was stored.
        EXPECT_EQ(chosen(f.optTotalRankingMode), 0);
        EXPECT_EQ(chosen(f.optTeamHowtoRank), 1);
        EXPECT_EQ(chosen(f.optPrivateGames), 2);
        EXPECT_EQ(f.chkJudgeBirthday.Value(), forms::vbChecked);
        EXPECT_EQ(chosen(f.optBelongOrLocation), 2);
        EXPECT_EQ(chosen(f.optHandicap), 1);
    });

    // And back to the first choices.
    open([](frmPrintTotalGames& f) {
        sim::click(f.chkEntryBelong);
        sim::click(f.optEntry[0]);
        sim::click(f.optBelongOrLocation[0]);
        sim::click(f.optPrivateGames[0]);
        f.psGetPrintConditions();
    });
    EXPECT_EQ(stored("SeriesPrint_SortBelong"), "0");
    EXPECT_EQ(stored("SeriesPrint_NameOrEntries"), "0");
    EXPECT_EQ(stored("SeriesPrint_BelongOrLocation"), "0");
    // A stored 0 for affiliation-or-location is restored, not replaced by the group's default of
    // 1.
    open([](frmPrintTotalGames& f) { EXPECT_EQ(chosen(f.optBelongOrLocation), 0); });
}

TEST_F(SeasonWindow, HandEditedSettingsOpenTheGroupsDefaults) {
    // Each value is written to every key at once. "1" selects the second option in each group,
    // while "2" holds only in the two groups with a third option, and the others fall back. Blank,
    // out-of-range, fractional and huge values give the defaults 0, 1, 0, 0, 0. "x" reads 0, which
    // moves affiliation-or-location to its first option.
    const struct {
        const char* value;
        int entry, belongOrLocation, handicap, team, privateGames;
    } cases[] = {
        {nullptr, 0, 1, 0, 0, 0}, // no keys at all
        {"", 0, 1, 0, 0, 0},      {"  ", 0, 1, 0, 0, 0}, {"1", 1, 1, 1, 1, 1},   {"2", 0, 2, 0, 0, 2},
        {"7", 0, 1, 0, 0, 0},     {"-1", 0, 1, 0, 0, 0}, {"1.5", 0, 1, 0, 0, 0}, {"1e99", 0, 1, 0, 0, 0},
        {"1e999", 0, 1, 0, 0, 0}, {"x", 0, 0, 0, 0, 0}, // not a number reads 0
    };
    for (const auto& c : cases) {
        // The nullptr case comes first because later cases write every key, so only the first open
        // sees a file with none of them.
        if (c.value) {
            setup({{"SeriesPrint_NameOrEntries", c.value},
                   {"SeriesPrint_BelongOrLocation", c.value},
                   {"SeriesPrint_Handicap", c.value},
                   {"SeriesPrint_TeamHowtoRank", c.value},
                   {"SeriesPrint_PrivateGames", c.value},
                   {"SeriesPrint_SortBelong", c.value},
                   {"SeriesPrint_JudgeBirthday", c.value}});
        }
        open([&](frmPrintTotalGames& f) {
            const std::string v = c.value ? c.value : "(none)";
            EXPECT_EQ(chosen(f.optEntry), c.entry) << v;
            EXPECT_EQ(chosen(f.optBelongOrLocation), c.belongOrLocation) << v;
            EXPECT_EQ(chosen(f.optHandicap), c.handicap) << v;
            EXPECT_EQ(chosen(f.optTeamHowtoRank), c.team) << v;
            EXPECT_EQ(chosen(f.optPrivateGames), c.privateGames) << v;
        });
    }
    // A non-zero stored tick, even -2, opens ticked, while 0 opens unticked.
    setup({{"SeriesPrint_SortBelong", "-2"}, {"SeriesPrint_JudgeBirthday", "0"}});
    open([](frmPrintTotalGames& f) {
        EXPECT_EQ(f.chkEntryBelong.Value(), forms::vbChecked);
        EXPECT_EQ(f.chkJudgeBirthday.Value(), forms::vbUnchecked);
    });
    // A number beyond any other is not 0 either, as in every remembered tick.
    setup({{"SeriesPrint_SortBelong", "0"}, {"SeriesPrint_JudgeBirthday", "-1e999"}});
    open([](frmPrintTotalGames& f) {
        EXPECT_EQ(f.chkEntryBelong.Value(), forms::vbUnchecked);
        EXPECT_EQ(f.chkJudgeBirthday.Value(), forms::vbChecked);
    });
}

TEST_F(SeasonWindow, TheFormatMixDecidesWhatCanBeUsed) {
    struct Expect {
        const char* mix;
        int basis;
        // Each flag is the expected Enabled state of the named control or group.
        bool courseAverage, gameAverage, gameMinimum, courseMinimum, bestGame, perCourseReports, byResult;
    };
    const Expect cases[] = {
        {"00", 0, true, true, true, true, true, true, true},
        {"01", 0, true, false, false, true, false, true, false},
        {"10", 5, false, false, false, false, false, false, false},
        {"11", 5, false, false, false, false, false, false, false},
    };
    // A stored by-result choice shows where the opening choice goes when that option is disabled.
    setup({{"SeriesPrint_PrivateGames", "1"}});
    for (const Expect& c : cases) {
        // The season shape is the same every time; only the mix changes.
        handOver(2, 3, 9, c.mix);
        open([&](frmPrintTotalGames& f) {
            EXPECT_EQ(chosen(f.optTotalRankingMode), c.basis) << c.mix;
            EXPECT_EQ(f.optTotalRankingMode[0].Enabled(), c.courseAverage) << c.mix;
            EXPECT_EQ(f.optTotalRankingMode[1].Enabled(), c.gameAverage) << c.mix;
            EXPECT_EQ(f.txtKiteiGame.Enabled(), c.gameMinimum) << c.mix;
            EXPECT_EQ(f.lblKiteiGame.Enabled(), c.gameMinimum) << c.mix;
            EXPECT_EQ(f.txtKiteiRound.Enabled(), c.courseMinimum) << c.mix;
            EXPECT_EQ(f.lblKiteiRound.Enabled(), c.courseMinimum) << c.mix;
            EXPECT_EQ(f.fraBestGame.Enabled(), c.bestGame) << c.mix;
            EXPECT_EQ(f.btnBestGame.Enabled(), c.bestGame) << c.mix;
            for (forms::Control* ctl : std::initializer_list<forms::Control*>{
                     &f.fraBestRound, &f.btnBestRound, &f.fraTeamList, &f.btnTeamList, &f.fraTeamRanking,
                     &f.optTeamHowtoRank[0], &f.optTeamHowtoRank[1], &f.btnTeamRanking})
                EXPECT_EQ(ctl->Enabled(), c.perCourseReports) << c.mix << " " << ctl->Name();
            EXPECT_EQ(f.optPrivateGames[1].Enabled(), c.byResult) << c.mix;
            EXPECT_EQ(chosen(f.optPrivateGames), c.byResult ? 1 : 0) << c.mix; // a stored "成績順" opens "日付順"
            // What stays usable under every mix.
            for (int basis : {2, 3, 4, 5}) EXPECT_TRUE(f.optTotalRankingMode[basis].Enabled()) << c.mix;
            for (forms::Control* ctl : std::initializer_list<forms::Control*>{
                     &f.txtKitei9H, &f.txtKiteiHole, &f.btnEntryList, &f.btnTotalRanking, &f.btnPrivateRanking,
                     &f.btnPrivateScore, &f.btnCategory})
                EXPECT_TRUE(ctl->Enabled()) << c.mix << " " << ctl->Name();
            f.psGetPrintConditions();
        });
        // psGetPrintConditions publishes the basis the window opened with, which is 5 for the
        // mixes where course average is disabled.
        EXPECT_EQ(gintTotalRankingMode, c.basis) << c.mix;
    }
}

TEST_F(SeasonWindow, EnterMovesOnFromEveryBoxAndEntrySelectsTheText) {
    open([](frmPrintTotalGames& f) {
        // 15 is the character count of the handed-over title, so the whole text is selected when
        // the window opens.
        EXPECT_EQ(f.txtTittle1.SelLength(), 15);
        sim::typeText(f.txtTittle1, "\r");
        EXPECT_EQ(f.ActiveControl(), &f.txtTittle2);
        // Enter moves focus on without changing the text.
        EXPECT_EQ(f.txtTittle1.Text(), "* 春季リーグ * 中央コース");
        sim::focus(f.txtKiteiRound);
        EXPECT_EQ(f.txtKiteiRound.SelStart(), 0);
        // The course minimum here is "3", one character, selected whole on focus.
        EXPECT_EQ(f.txtKiteiRound.SelLength(), 1);
        sim::typeText(f.txtKiteiRound, "\r");
        EXPECT_EQ(f.ActiveControl(), &f.txtKitei9H); // past the bases not chosen
    });
}

TEST_F(SeasonWindow, TitlesTakeTheWindowsFontAndTheMinimaStartWithTheInputMethodOff) {
    open([](frmPrintTotalGames& f) {
        for (const forms::Control* c : std::initializer_list<const forms::Control*>{&f.Label1, &f.Label3})
            EXPECT_EQ(c->font().Size, 11.25) << c->Name();
        // Only the tie-rule, handicap and extra-column frames print smaller.
        for (const forms::Control* c : std::initializer_list<const forms::Control*>{&f.Frame1, &f.Frame2, &f.Frame3})
            EXPECT_EQ(c->font().Size, 9.75) << c->Name();
        // The four minimum boxes open with the input method off, while the two title boxes below
        // open in hiragana mode.
        for (const forms::TextBox* box : {&f.txtKiteiGame, &f.txtKiteiRound, &f.txtKiteiHole, &f.txtKitei9H})
            EXPECT_EQ(box->IMEMode(), forms::vbIMEOff) << box->Name();
        for (const forms::TextBox* box : {&f.txtTittle1, &f.txtTittle2})
            EXPECT_EQ(box->IMEMode(), forms::vbIMEHiragana) << box->Name();
    });
}

} // namespace
