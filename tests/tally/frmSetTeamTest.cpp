/*
 * Tests the team-setting dialog and the recent-teams list it keeps in the ini file's RecentTeam
 * section. recentTeamsAfter is checked on its own against a table of cases. The fixture seeds that
 * section with keep and opens the dialog with gstrDlgParam as its input. After the script closes
 * the dialog, the tests read gintDlgRet, gstrDlgParam and the stored list. Enter and OK set the
 * result to 0 and may rewrite the list; Cancel, Esc and the close box set -1 and leave the file's
 * bytes as they were.
 */
#include "tally/frmSetTeam.h"

#include "core/globals.h"
#include "core/iniFile.h"
#include "support/DialogTest.h"
#include "support/TempHome.h"
#include "support/forms/Simulation.h"
#include "tally/recentTeams.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sim = forms::sim;
using Teams = std::vector<std::string>;

namespace {

// Builds "T<from>" to "T<to>" inclusive, so numbered(1, 3) gives T1, T2, T3, and from > to gives
// an empty list.
Teams numbered(int from, int to) {
    Teams out;
    for (int i = from; i <= to; ++i) out.push_back("T" + std::to_string(i));
    return out;
}

class frmSetTeamTest : public testsupport::DialogTest<frmSetTeam> {
protected:
    // Writes keys Team1, Team2 ... in list order, starting at 1. It never deletes keys past the
    // list's end, so a shorter list leaves older entries in later keys.
    static void keep(const Teams& teams) {
        for (size_t i = 0; i < teams.size(); ++i)
            gfWriteIniFile(gstrIniFile, "RecentTeam", "Team" + std::to_string(i + 1), teams[i]);
    }
    static Teams listed(const frmSetTeam& f) {
        Teams out;
        for (int i = 0; i < f.lstRecentTeam.ListCount(); ++i) out.push_back(f.lstRecentTeam.List(i));
        return out;
    }
    // Opens the dialog offering `param` and runs `script` in it.
    void run(const std::string& param, const std::function<void(frmSetTeam&)>& script) {
        gstrDlgParam = param;
        // 99 is neither 0 nor -1, so the later checks prove the dialog set the result itself.
        gintDlgRet = 99;
        DialogTest::run(script);
    }
};

} // namespace

// The list never exceeds 20 entries. A chosen identifier that is already listed moves to the front
// instead of repeating, e.g. T3 chosen among T1..T25 gives T3, T1, T2, T4..T20, and T21 to T25
// drop out.
TEST(recentTeams, TheChosenIdentifierGoesFirstAndTheOldestDropsOut) {
    struct Case {
        Teams kept;
        std::string chosen;
        Teams after;
    } cases[] = {
        {{}, "A", {"A"}},
        {{"A", "B"}, "C", {"C", "A", "B"}},
        {{"A", "B", "C"}, "B", {"B", "A", "C"}},
        {{"A", "B", "C"}, "A", {"A", "B", "C"}},
        {{"A"}, "a", {"a", "A"}}, // case matters
        {numbered(1, 20), "N",
         [] {
             Teams t{"N"};
             for (auto& s : numbered(1, 19)) t.push_back(s);
             return t;
         }()},
        {numbered(1, 20), "T20",
         [] {
             Teams t{"T20"};
             for (auto& s : numbered(1, 19)) t.push_back(s);
             return t;
         }()},
        {numbered(1, 25), "T3",
         [] {
             Teams t{"T3", "T1", "T2"};
             for (auto& s : numbered(4, 20)) t.push_back(s);
             return t;
         }()},
    };
    for (const Case& c : cases) EXPECT_EQ(recentTeamsAfter(c.kept, c.chosen), c.after) << c.chosen;
}

TEST_F(frmSetTeamTest, OpensOnThePlayersTeamElseTheMostRecentOne) {
    // " C " shows trimmed as "C"; the blank third key ends the list, so "D" never appears.
    keep({"B", " C ", "", "D"}); // the list ends at the first blank position
    // The padded parameter " X " shows as "X", selected and limited to two characters.
    run(" X ", [](frmSetTeam& f) {
        EXPECT_EQ(listed(f), (Teams{"B", "C"}));
        EXPECT_EQ(f.txtTeam.Text(), "X");
        EXPECT_EQ(f.ActiveControl(), &f.txtTeam);
        EXPECT_EQ(f.txtTeam.SelLength(), 1); // typing replaces it
        EXPECT_EQ(f.txtTeam.MaxLength(), 2);
        EXPECT_EQ(f.txtTeam.IMEMode(), forms::vbIMEDisable);
        EXPECT_EQ(f.Caption(), "チーム設定");
        EXPECT_EQ(f.lblMsg.Caption(), "英数字、二文字以内で入力してください。\r\n"
                                      "リストで、最近利用した20の識別文字が選択できます。\r\n"
                                      "空白でﾁｰﾑ設定なしになります");
        sim::closeBox(f);
    });
    // A parameter of only spaces falls back to the first recent entry; choosing list item 1 copies
    // its text into the box.
    run("  ", [](frmSetTeam& f) {
        EXPECT_EQ(f.txtTeam.Text(), "B");
        sim::chooseItem(f.lstRecentTeam, 1);
        EXPECT_EQ(f.txtTeam.Text(), "C");
        sim::closeBox(f);
    });
    // Only Team1 is blanked and the later keys stay, but the list ends at the first blank, so
    // nothing is listed.
    keep({""});
    run("", [](frmSetTeam& f) {
        EXPECT_EQ(f.lstRecentTeam.ListCount(), 0);
        EXPECT_EQ(f.txtTeam.Text(), "");
        sim::closeBox(f);
    });
}

TEST_F(frmSetTeamTest, EnterConfirmsTheTrimmedIdentifierAndRemembersIt) {
    keep({"A", "B", "C"});
    // MaxLength 2 keeps " B" from " B C"; it is trimmed to "B", and the carriage return confirms,
    // moving B to the front.
    run("", [](frmSetTeam& f) { sim::typeText(f.txtTeam, " B C\r"); }); // two characters fit
    EXPECT_EQ(gintDlgRet, 0);
    EXPECT_EQ(gstrDlgParam, "B");
    EXPECT_EQ(readRecentTeams(), (Teams{"B", "A", "C"}));

    // Lower-case "c" is distinct from "C", so the list grows to four instead of reordering.
    run("B", [](frmSetTeam& f) {
        sim::typeText(f.txtTeam, "c");
        sim::click(f.btnOK);
    });
    EXPECT_EQ(gstrDlgParam, "c");
    EXPECT_EQ(readRecentTeams(), (Teams{"c", "B", "A", "C"}));
}

TEST_F(frmSetTeamTest, BlankOkMeansNoTeamAndLeavesTheRecentOnesAlone) {
    keep({"A", "B"});
    // Comparing the raw bytes proves a blank confirmation writes nothing at all, not even
    // identical values.
    const std::string before = testsupport::readBytes(gstrIniFile);
    run("A", [](frmSetTeam& f) {
        sim::typeText(f.txtTeam, "  ");
        sim::click(f.btnOK);
    });
    EXPECT_EQ(gintDlgRet, 0);
    EXPECT_EQ(gstrDlgParam, "");
    EXPECT_EQ(testsupport::readBytes(gstrIniFile), before);
}

TEST_F(frmSetTeamTest, CancelEscAndTheCloseBoxChangeNothing) {
    keep({"A"});
    const std::string before = testsupport::readBytes(gstrIniFile);
    const std::function<void(frmSetTeam&)> ways[] = {
        [](frmSetTeam& f) { sim::click(f.btnCancel); },
        [](frmSetTeam& f) { sim::pressKey(f, forms::vbKeyEscape); },
        [](frmSetTeam& f) { sim::closeBox(f); },
    };
    // Each way of leaving starts a fresh dialog on the same file; the untrimmed " Z" coming back
    // shows the parameter was not touched.
    for (const auto& way : ways) {
        run(" Z", [&](frmSetTeam& f) {
            sim::typeText(f.txtTeam, "Q");
            way(f);
        });
        EXPECT_EQ(gintDlgRet, -1);
        EXPECT_EQ(gstrDlgParam, " Z");
    }
    EXPECT_EQ(testsupport::readBytes(gstrIniFile), before);
}
