/*
 * Checks the dialog that chooses the entrants of a new game from the player registry that
 * loadChooserRegistry loads. Candidates sit in lstMember[0], filtered by affiliation in cobBelong
 * and optionally sorted, and entrants with their team identifiers sit in lstMember[1]. Settings in
 * the ini file (Setup and ScoreEntry) restore a kept entrant list, the filter and the sort on
 * opening, and OK writes them back together with gtypEntries, while Cancel and Esc write nothing.
 * The fixture's helpers write the kept list, select items as clicks and Ctrl-clicks, enter players
 * by ID one at a time and queue scripted answers for the team dialog, which opens modally through
 * desk.modal. The last test forks processes that confirm the dialog over and over and kills them
 * at random moments to check that OK's settings are never left half written.
 */
#include "tally/frmNewScoreSetup.h"

#include "core/gameRecords.h"
#include "core/globals.h"
#include "core/iniFile.h"
#include "core/registries.h"
#include "platform/files/FileOps.h"
#include "support/DialogTest.h"
#include "support/TempHome.h"
#include "support/forms/Simulation.h"
#include "tally/entrantTexts.h"
#include "tally/frmSetTeam.h"

#include "playerChooserFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace sim = forms::sim;

namespace {

// The chooser registry; today is 2010/10/10.
class frmNewScoreSetupTest : public testsupport::DialogTest<frmNewScoreSetup> {
protected:
    frmNewScoreSetupTest() {
        loadChooserRegistry(data);
        // 99 is never set by the dialog, so any -1 or 0 read afterwards came from it.
        gintDlgRet = 99;
    }

    void setSetting(const std::string& section, const std::string& key, const std::string& value) {
        gfWriteIniFile(gstrIniFile, section, key, value);
    }
    static std::string setting(const std::string& section, const std::string& key) {
        return gfReadIniFile(gstrIniFile, section, key);
    }
    void keep(const std::vector<std::pair<std::string, std::string>>& kept) {
        // Sets KeepMemberEntry to 1 and writes playerN and teamN counting from 1. Keys left from a
        // longer earlier list are not removed here.
        setSetting("Setup", "KeepMemberEntry", "1");
        for (size_t n = 0; n < kept.size(); ++n) {
            setSetting("ScoreEntry", "player" + std::to_string(n + 1), kept[n].first);
            setSetting("ScoreEntry", "team" + std::to_string(n + 1), kept[n].second);
        }
    }

    static std::vector<std::string> items(const forms::ListControl& l) {
        std::vector<std::string> out;
        for (int i = 0; i < l.ListCount(); ++i) out.push_back(l.List(i));
        return out;
    }
    static std::vector<int32_t> ids(const forms::ListControl& l) {
        std::vector<int32_t> out;
        for (int i = 0; i < l.ListCount(); ++i) out.push_back(l.ItemData(i));
        return out;
    }
    static std::vector<int> selected(const forms::ListBox& l) {
        std::vector<int> out;
        for (int i = 0; i < l.ListCount(); ++i)
            if (l.Selected(i)) out.push_back(i);
        return out;
    }
    // A person selects these items only: a click, then Ctrl-clicks.
    static void select(forms::ListBox& l, std::initializer_list<int> indexes) {
        // The first index is a plain click, which replaces any earlier selection, and the rest add
        // to it with Ctrl.
        bool first = true;
        for (int i : indexes) {
            sim::chooseItem(l, i, first ? 0 : forms::vbCtrlMask);
            first = false;
        }
    }
    static int indexOf(const forms::ListControl& l, int32_t id) {
        for (int i = 0; i < l.ListCount(); ++i)
            if (l.ItemData(i) == id) return i;
        // Returns -1 when no item carries the ID.
        return -1;
    }
    // Enters the players with these IDs, in this order, one at a time.
    static void enter(frmNewScoreSetup& f, std::initializer_list<int32_t> players) {
        for (int32_t id : players) {
            // One ID per press, so entrants come in the order given rather than in list order.
            select(f.lstMember[0], {indexOf(f.lstMember[0], id)});
            sim::click(f.btnEntry);
        }
    }
    // The team dialog answers `team` (nullptr: cancelled) and notes what it was offered.
    void teamDialogAnswers(const char* team) {
        // Queues one scripted dialog for the next modal form. It records gstrDlgParam, the
        // identifier offered, answers through gstrDlgParam and gintDlgRet (0 accepted, -1
        // cancelled) and unloads itself. Each team button click needs its own call.
        desk.modal.add([this, team](forms::Form& d) {
            offered.push_back(gstrDlgParam);
            EXPECT_EQ(d.Name(), "frmSetTeam");
            if (team) {
                gstrDlgParam = team;
                gintDlgRet = 0;
            } else {
                gintDlgRet = -1;
            }
            d.Unload();
        });
    }

    // Every identifier the dialogs queued here were offered, in order.
    std::vector<std::string> offered;
};

} // namespace

TEST(entrantTexts, EntrantLinesLineUpWithAndWithoutATeam) {
    typPlayerInfo p;
    p.Name = "山田太郎";
    p.Gender = 1;
    EXPECT_EQ(entrantText(p), "    山田太郎 (男)");
    p.TeamID = " A ";
    // The identifier is trimmed, padded or cut to two characters and followed by "：". " A " gives
    // "A ", "ABC" gives "AB", "赤" gives "赤 ", and no team gives four blanks.
    EXPECT_EQ(entrantText(p), "A ：山田太郎 (男)");
    p.TeamID = "ABC";
    EXPECT_EQ(entrantText(p), "AB：山田太郎 (男)");
    p.TeamID = "赤";
    EXPECT_EQ(entrantText(p), "赤 ：山田太郎 (男)");
    EXPECT_EQ(entryCountText(5), "参加 5名");
    EXPECT_EQ(teamCountText("A", 3), "[ A ﾁｰﾑ 3名]");
}

TEST_F(frmNewScoreSetupTest, TheKeptListIsRestoredUpToItsFirstBlankWithoutDeletedOrRepeatedPlayers) {
    // 5 and 9 are not candidates and are skipped, the second 4 is a repeat, and the blank sixth
    // entry ends the list, so 2 is never read. " A " is trimmed to A.
    keep({{"4", "B"}, {" 5 ", "A"}, {"9", ""}, {"1", " A "}, {"4", "C"}, {"", ""}, {"2", ""}});
    run([&](frmNewScoreSetup& f) {
        EXPECT_EQ(f.Caption(), "新しいゲーム");
        EXPECT_EQ(f.chkKeepMemberEntry.Value(), forms::vbChecked);
        EXPECT_EQ(ids(f.lstMember[1]), (std::vector<int32_t>{4, 1}));
        // Entrant lines add age and affiliation where the registry has them, unlike the candidate
        // line below.
        EXPECT_EQ(items(f.lstMember[1]),
                  (std::vector<std::string>{"B ：高橋美咲 (女、61歳：小樽)", "A ：山田太郎 (男、60歳：札幌)"}));
        EXPECT_EQ(f.lblEntryNum.Caption(), "参加 2名");
        EXPECT_EQ(f.lblTeamNum.Caption(), "");
        // Every player not deleted is a candidate, entrants included.
        EXPECT_EQ(ids(f.lstMember[0]), (std::vector<int32_t>{1, 2, 3, 4, 6}));
        EXPECT_EQ(f.lstMember[0].List(2), "佐藤一郎 (男)");
        for (forms::CommandButton* b :
             {&f.btnEntry, &f.btnOutEntry, &f.btnSetTeam, &f.btnOffsetTeam, &f.btnUpDown[0], &f.btnUpDown[1]})
            EXPECT_FALSE(b->Enabled()) << b->Name();
        sim::click(f.btnCancel);
    });
    EXPECT_EQ(gintDlgRet, -1);
    // Cancel leaves gtypEntries empty.
    EXPECT_TRUE(gtypEntries.empty());

    // Without "KeepMemberEntry" 1 nothing is restored.
    setSetting("Setup", "KeepMemberEntry", "0");
    run([&](frmNewScoreSetup& f) {
        EXPECT_EQ(f.chkKeepMemberEntry.Value(), forms::vbUnchecked);
        EXPECT_EQ(f.lstMember[1].ListCount(), 0);
        EXPECT_EQ(f.lblEntryNum.Caption(), "参加 0名");
        sim::click(f.btnCancel);
    });
}

TEST_F(frmNewScoreSetupTest, TheFilterAndSortAreRememberedAndAFilterWithNobodyOpensOnAll) {
    setSetting("Setup", "Sort_at_NewGame", "1");
    setSetting("Setup", "LastBelong_at_NewGame", "1");
    run([&](frmNewScoreSetup& f) {
        EXPECT_EQ(items(f.cobBelong), (std::vector<std::string>{"すべて", "無し", "札幌中央", "旭川"}));
        // The remembered 1 selects 札幌中央, the third item, so the setting is not the combo index.
        EXPECT_EQ(f.cobBelong.List(f.cobBelong.ListIndex()), "札幌中央");
        EXPECT_EQ(f.chkSort.Value(), forms::vbChecked);
        EXPECT_EQ(ids(f.lstMember[0]), (std::vector<int32_t>{3, 4, 1})); // さとう, たかはし, やまだ
        sim::click(f.chkSort);
        // Unchecking the sort goes back to ID order.
        EXPECT_EQ(ids(f.lstMember[0]), (std::vector<int32_t>{1, 3, 4}));
        sim::chooseItem(f.cobBelong, 1);
        EXPECT_EQ(ids(f.lstMember[0]), (std::vector<int32_t>{6}));
        sim::click(f.btnOK);
    });
    // "無し" is written back as 0, and the unchecked sort as 0.
    EXPECT_EQ(setting("Setup", "LastBelong_at_NewGame"), "0");
    EXPECT_EQ(setting("Setup", "Sort_at_NewGame"), "0");

    // "無し", a deleted affiliation, one whose players are all deleted: "すべて".
    data.writePlayers({{1, "山田太郎", "", 1, 1, "", ""}, {2, "鈴木花子", "", 2, 2, "", "", 2}});
    loadPlayers();
    // Each remembered value falls back to "すべて"; the last one is blank.
    for (const char* remembered : {"0", "3", "2", "-1", ""}) {
        setSetting("Setup", "LastBelong_at_NewGame", remembered);
        run([&](frmNewScoreSetup& f) {
            EXPECT_EQ(f.cobBelong.ListIndex(), 0) << remembered;
            EXPECT_EQ(ids(f.lstMember[0]), std::vector<int32_t>{1}) << remembered;
            sim::click(f.btnCancel);
        });
    }

    // Hand-edited numbers too large for any field still open the dialog:
    // not 0, so sorted; not 1, so nothing kept is restored; no affiliation.
    keep({{"1", ""}});
    setSetting("Setup", "Sort_at_NewGame", "1e999");
    setSetting("Setup", "KeepMemberEntry", "1e999");
    setSetting("Setup", "LastBelong_at_NewGame", "1e999");
    run([&](frmNewScoreSetup& f) {
        EXPECT_EQ(f.chkSort.Value(), forms::vbChecked);
        EXPECT_EQ(f.chkKeepMemberEntry.Value(), forms::vbUnchecked);
        EXPECT_EQ(f.lstMember[1].ListCount(), 0);
        EXPECT_EQ(f.cobBelong.ListIndex(), 0);
        sim::click(f.btnOK);
    });
    EXPECT_EQ(gintDlgRet, 0);
    // After OK the sort is written as 1, since the box is checked.
    EXPECT_EQ(setting("Setup", "Sort_at_NewGame"), "1");
}

TEST_F(frmNewScoreSetupTest, EnteringAppendsNewEntrantsSelectedAndOnlySelectsOnesAlreadyEntered) {
    run([&](frmNewScoreSetup& f) {
        forms::ListBox& candidates = f.lstMember[0];
        forms::ListBox& entries = f.lstMember[1];
        // Clicking 3 and Ctrl-clicking 0 still enters in list order, top to bottom.
        select(candidates, {3, 0});
        EXPECT_TRUE(f.btnEntry.Enabled());
        sim::click(f.btnEntry);
        EXPECT_EQ(ids(entries), (std::vector<int32_t>{1, 4})); // top to bottom
        EXPECT_EQ(selected(entries), (std::vector<int>{0, 1}));
        // The candidates keep their selection, because the list is not refilled after entering.
        EXPECT_EQ(selected(candidates), (std::vector<int>{0, 3})); // kept, not refilled
        EXPECT_EQ(f.lblEntryNum.Caption(), "参加 2名");
        EXPECT_TRUE(f.btnOutEntry.Enabled());

        // An entrant entered again is only selected; a new one is appended.
        select(candidates, {1, 3});
        sim::click(f.btnEntry);
        EXPECT_EQ(ids(entries), (std::vector<int32_t>{1, 4, 2}));
        EXPECT_EQ(selected(entries), (std::vector<int>{1, 2}));

        // A double click on a candidate enters it.
        sim::dblClickItem(candidates, 4);
        EXPECT_EQ(ids(entries), (std::vector<int32_t>{1, 4, 2, 6}));
        EXPECT_EQ(selected(entries), std::vector<int>{3});

        // Selecting by keyboard or mouse keeps the buttons in step.
        f.lstMember[1].setSelected(3, false);
        EXPECT_FALSE(f.btnSetTeam.Enabled());
        sim::click(f.btnOK);
    });
    EXPECT_EQ(gintDlgRet, 0);
    ASSERT_EQ(gtypEntries.size(), 4u);
    EXPECT_EQ(gtypEntries[0].IDNo, 1);
    EXPECT_EQ(gtypEntries[3].IDNo, 6);
    // gtypPlayers[3] is ID 4 (index ID − 1, as the up/down test uses), now marked entered.
    EXPECT_EQ(gtypPlayers[3].Entered, 1);
}

TEST_F(frmNewScoreSetupTest, TeamsAreGivenThroughTheTeamDialogAndCounted) {
    run([&](frmNewScoreSetup& f) {
        forms::ListBox& entries = f.lstMember[1];
        enter(f, {1, 2, 3, 4, 6});

        // Three entrants at once: no identifier is offered, so the dialog
        // proposes its most recent one; all three get the answer.
        teamDialogAnswers("A");
        // Entries 0, 2 and 4 are IDs 1, 3 and 6.
        select(entries, {0, 2, 4});
        sim::click(f.btnSetTeam);
        EXPECT_EQ(offered, std::vector<std::string>{""});
        EXPECT_EQ(entries.List(2), "A ：佐藤一郎 (男)");
        EXPECT_EQ(entries.List(1), "    鈴木花子 (女、58歳：旭川)");
        select(entries, {1, 2});
        EXPECT_EQ(f.lblEntryNum.Caption(), "参加 5名");
        // Of entries 1 and 2 only entry 2 has a team, so team A's count of 3 is shown.
        EXPECT_EQ(f.lblTeamNum.Caption(), "[ A ﾁｰﾑ 3名]"); // the first selected entrant with a team
        select(entries, {1});
        EXPECT_EQ(f.lblTeamNum.Caption(), "");

        // One entrant: its own team is offered; a cancelled dialog changes nothing.
        teamDialogAnswers(nullptr);
        select(entries, {4});
        sim::click(f.btnSetTeam);
        EXPECT_EQ(offered.back(), "A");
        EXPECT_EQ(entries.List(4), "A ：伊藤さくら (女、59歳：札幌)");
        teamDialogAnswers("");
        // The selection of entry 4 is reused, and the empty answer removes its team.
        sim::click(f.btnSetTeam);
        EXPECT_EQ(entries.List(4), "    伊藤さくら (女、59歳：札幌)");

        // Cancelling teams, and withdrawing: the player comes back without one.
        select(entries, {0});
        // Cancelling the team of entry 0 leaves ID 3 as the last member of A.
        sim::click(f.btnOffsetTeam);
        EXPECT_EQ(entries.List(0), "    山田太郎 (男、60歳：札幌)");
        select(entries, {2});
        EXPECT_EQ(f.lblTeamNum.Caption(), "[ A ﾁｰﾑ 1名]");
        sim::click(f.btnOutEntry);
        EXPECT_EQ(ids(entries), (std::vector<int32_t>{1, 2, 4, 6}));
        EXPECT_EQ(f.lblEntryNum.Caption(), "参加 4名");
        // Withdrawing leaves nothing selected, so the button turns off, and ID 3 is no longer
        // marked entered.
        EXPECT_FALSE(f.btnOutEntry.Enabled());
        EXPECT_EQ(gtypPlayers[2].Entered, 0);
        enter(f, {3});
        // Re-entered, ID 3 comes back at the end without a team.
        EXPECT_EQ(entries.List(4), "    佐藤一郎 (男)");
        EXPECT_TRUE(desk.messages().empty());
        sim::click(f.btnCancel);
    });
    // Every scripted dialog queued was used.
    EXPECT_EQ(desk.modal.pending(), 0u);
}

// Through the team dialog itself: several entrants get the most recent
// identifier proposed, one entrant its own team.
TEST_F(frmNewScoreSetupTest, TheTeamDialogProposesTheRecentIdentifierForSeveralEntrants) {
    gfWriteIniFile(gstrIniFile, "RecentTeam", "Team1", "Z");
    std::vector<std::string> shown;
    // Notes the text the real team dialog proposes, then accepts it.
    auto acceptProposal = [&shown](frmSetTeam& d) {
        shown.push_back(d.txtTeam.Text());
        sim::click(d.btnOK);
    };
    run([&](frmNewScoreSetup& f) {
        enter(f, {1, 2, 3});
        desk.modal.add<frmSetTeam>(acceptProposal);
        // Two entrants are selected, so the dialog proposes Z and both get it.
        select(f.lstMember[1], {0, 2});
        sim::click(f.btnSetTeam);
        EXPECT_EQ(items(f.lstMember[1])[2], "Z ：佐藤一郎 (男)");
        desk.modal.add<frmSetTeam>([](frmSetTeam& d) {
            sim::typeText(d.txtTeam, "Y");
            sim::click(d.btnOK);
        });
        // Entrant 1 (ID 2) has no team, and "Y" is typed into the dialog.
        select(f.lstMember[1], {1});
        sim::click(f.btnSetTeam);
        desk.modal.add<frmSetTeam>(acceptProposal);
        // Entrant 0 has team Z, so its own Z is proposed.
        select(f.lstMember[1], {0});
        sim::click(f.btnSetTeam);
        sim::click(f.btnCancel);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"Z", "Z"}));
    // After the last answer, Z, it is Team1 again with Y as Team2.
    EXPECT_EQ(gfReadIniFile(gstrIniFile, "RecentTeam", "Team1"), "Z");
    EXPECT_EQ(gfReadIniFile(gstrIniFile, "RecentTeam", "Team2"), "Y");
}

TEST_F(frmNewScoreSetupTest, ABlockOfEntrantsMovesOnePlaceAndStaysAtTheEnds) {
    const struct {
        std::initializer_list<int> chosen;
        int direction;
        std::vector<int32_t> order;
        std::vector<int> selectedAfter;
    } cases[] = {
        {{1, 2}, 0, {2, 3, 1, 4, 6}, {0, 1}}, {{1, 2}, 1, {1, 4, 2, 3, 6}, {2, 3}},
        {{0, 3}, 0, {1, 2, 3, 4, 6}, {0, 3}}, // the top one blocks the move
        {{1, 4}, 1, {1, 2, 3, 4, 6}, {1, 4}}, // the last one blocks it
        {{2}, 0, {1, 3, 2, 4, 6}, {1}},
    };
    for (const auto& c : cases) {
        run([&](frmNewScoreSetup& f) {
            enter(f, {1, 2, 3, 4, 6});
            select(f.lstMember[1], c.chosen);
            sim::click(f.btnUpDown[c.direction]);
            EXPECT_EQ(ids(f.lstMember[1]), c.order) << c.direction;
            EXPECT_EQ(selected(f.lstMember[1]), c.selectedAfter) << c.direction;
            // The moved line's text still belongs to the player now at that place.
            EXPECT_EQ(
                f.lstMember[1].List(selected(f.lstMember[1])[0]),
                entrantText(gtypPlayers[static_cast<size_t>(c.order[static_cast<size_t>(c.selectedAfter[0])] - 1)]));
            sim::click(f.btnCancel);
        });
    }
}

TEST_F(frmNewScoreSetupTest, SelectAllSelectsEveryItemOfItsList) {
    run([&](frmNewScoreSetup& f) {
        sim::click(f.btnSelectAll[0]);
        EXPECT_EQ(f.lstMember[0].SelCount(), 5);
        EXPECT_TRUE(f.btnEntry.Enabled());
        sim::click(f.btnEntry);
        select(f.lstMember[1], {0});
        sim::click(f.btnSelectAll[1]);
        // One entrant is selected, then Select All selects all five.
        EXPECT_EQ(f.lstMember[1].SelCount(), 5);
        sim::click(f.btnOutEntry);
        EXPECT_EQ(f.lstMember[1].ListCount(), 0);
        sim::click(f.btnCancel);
    });
}

TEST_F(frmNewScoreSetupTest, OkRewritesTheKeptListAndCancelWritesNothing) {
    keep({{"2", "X"}, {"4", ""}, {"1", ""}, {"6", ""}, {"3", ""}});
    // The list of five stays in the file while it is not restored.
    setSetting("Setup", "KeepMemberEntry", "7"); // not 1: nothing restored, but the list is still there
    const std::string before = testsupport::readBytes(gstrIniFile);
    run([&](frmNewScoreSetup& f) {
        enter(f, {6, 1});
        teamDialogAnswers(" B");
        select(f.lstMember[1], {1});
        sim::click(f.btnSetTeam);
        // Esc after a team was set leaves the ini bytes identical and nothing entered.
        sim::pressKey(f, forms::vbKeyEscape);
    });
    EXPECT_EQ(gintDlgRet, -1);
    EXPECT_TRUE(gtypEntries.empty());
    EXPECT_EQ(testsupport::readBytes(gstrIniFile), before);

    run([&](frmNewScoreSetup& f) {
        enter(f, {6, 1});
        teamDialogAnswers("B");
        select(f.lstMember[1], {1});
        sim::click(f.btnSetTeam);
        // The box opened unchecked because of the 7, so this click checks it and 1 is written.
        sim::click(f.chkKeepMemberEntry);
        // Index 2 is 札幌中央, which is written as 1.
        sim::chooseItem(f.cobBelong, 2);
        sim::click(f.btnOK);
    });
    EXPECT_EQ(gintDlgRet, 0);
    ASSERT_EQ(gtypEntries.size(), 2u);
    EXPECT_EQ(gtypEntries[0].IDNo, 6);
    EXPECT_EQ(gtypEntries[0].TeamID, "");
    EXPECT_EQ(gtypEntries[1].IDNo, 1);
    EXPECT_EQ(gtypEntries[1].TeamID, "B");
    EXPECT_EQ(setting("ScoreEntry", "player1"), "6");
    EXPECT_EQ(setting("ScoreEntry", "team1"), "");
    EXPECT_EQ(setting("ScoreEntry", "player2"), "1");
    EXPECT_EQ(setting("ScoreEntry", "team2"), "B");
    // The five-player list is replaced, not overlaid.
    EXPECT_EQ(setting("ScoreEntry", "player3"), ""); // the old list is gone
    EXPECT_EQ(setting("Setup", "KeepMemberEntry"), "1");
    EXPECT_EQ(setting("Setup", "LastBelong_at_NewGame"), "1");
    // Nothing set the sort in this test, so the unchecked box is written as 0.
    EXPECT_EQ(setting("Setup", "Sort_at_NewGame"), "0");

    // OK with nobody entered: no entrants, and an empty kept list.
    run([&](frmNewScoreSetup& f) {
        EXPECT_EQ(f.lstMember[1].ListCount(), 2); // restored
        sim::click(f.btnSelectAll[1]);
        sim::click(f.btnOutEntry);
        sim::click(f.btnOK);
    });
    EXPECT_EQ(gintDlgRet, 0);
    EXPECT_TRUE(gtypEntries.empty());
    EXPECT_EQ(setting("ScoreEntry", "player1"), "");
    // No player key of any number remains in the file.
    EXPECT_EQ(testsupport::readBytes(gstrIniFile).find("player"), std::string::npos);
}

// From the keyboard, Tab follows the dialog as it reads: the candidates'
// filter, list and buttons, the entry button between the frames, then the
// entrants' side and the closing buttons.
TEST_F(frmNewScoreSetupTest, TabFollowsTheDialogFromTheCandidatesToTheEntrants) {
    run([&](frmNewScoreSetup& f) {
        const auto tab = [&f] {
            sim::pressKey(f, forms::vbKeyTab);
            return f.ActiveControl();
        };
        EXPECT_EQ(f.ActiveControl(), &f.cobBelong);
        EXPECT_EQ(tab(), &f.chkSort);
        EXPECT_EQ(tab(), &f.lstMember[0]);
        // Down selects the first candidate, which enables the entry button so that Tab stops on
        // it.
        sim::pressKey(f, forms::vbKeyDown); // a candidate chosen: the entry button is enabled
        EXPECT_EQ(tab(), &f.btnSelectAll[0]);
        EXPECT_EQ(tab(), &f.btnEntry);
        // Space presses the entry button. The new entrant is selected, so the entrant buttons are
        // enabled and each takes its place in the order.
        sim::pressKey(f, forms::vbKeySpace);
        EXPECT_EQ(tab(), &f.chkKeepMemberEntry);
        EXPECT_EQ(tab(), &f.lstMember[1]);
        EXPECT_EQ(tab(), &f.btnUpDown[0]);
        EXPECT_EQ(tab(), &f.btnUpDown[1]);
        EXPECT_EQ(tab(), &f.btnOutEntry);
        EXPECT_EQ(tab(), &f.btnSetTeam);
        EXPECT_EQ(tab(), &f.btnOffsetTeam);
        EXPECT_EQ(tab(), &f.btnSelectAll[1]);
        EXPECT_EQ(tab(), &f.btnOK);
        EXPECT_EQ(tab(), &f.btnCancel);
        // Esc leaves the dialog as Cancel does.
        sim::pressKey(f, forms::vbKeyEscape);
    });
    EXPECT_EQ(gintDlgRet, -1);
}

// OK writes the kept list, its teams and the choices beside it as one
// group: a process killed at any moment of it leaves the settings file as
// it was or as OK makes it, never with part of a list.
TEST_F(frmNewScoreSetupTest, AKillWhileOKWritesLeavesTheOldKeptListOrTheNew) {
    // A large section beside the list, so that each write takes a while.
    testsupport::writeBytes(gstrIniFile,
                            "[Setup]\r\nKeepMemberEntry=1\r\n[Pad]\r\nP=" + std::string(300000, 'p') + "\r\n");
    // Version 0 enters every player, version 1 only the first two.
    const auto confirm = [this](int version) {
        run([version](frmNewScoreSetup& f) {
            sim::click(f.btnSelectAll[1]);
            sim::click(f.btnOutEntry);
            if (version == 0) {
                sim::click(f.btnSelectAll[0]);
                sim::click(f.btnEntry);
            } else {
                enter(f, {1, 2});
            }
            sim::click(f.btnOK);
        });
    };
    std::string versions[2];
    // Confirming 0, 1, 0 records both versions and leaves the file at version 0 for the kills.
    for (int v : {0, 1, 0}) {
        confirm(v);
        versions[v] = testsupport::readBytes(gstrIniFile);
    }
    ASSERT_NE(versions[0], versions[1]);
    // Version 0 has at least five entrants, so the two versions differ in their player keys.
    ASSERT_NE(versions[0].find("player5="), std::string::npos);

    // A process that confirms the two versions in turn, `rounds` times.
    const auto confirming = [&](int rounds) {
        // The child confirms alternately, version 1 first, and leaves with _exit so that the test
        // framework's cleanup does not run in it.
        const pid_t child = ::fork();
        if (child == 0) {
            for (int round = 0; round < rounds; ++round) confirm(1 - round % 2);
            ::_exit(0);
        }
        return child;
    };
    const auto start = std::chrono::steady_clock::now();
    int status = -1;
    ::waitpid(confirming(3), &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto threeRounds =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    // With a fixed seed, every run uses the same delays.
    std::mt19937 random(38);
    // Delays range from 0 to twice the three-round time, or to 8000 µs if that is longer.
    std::uniform_int_distribution<long> delayUs(0, std::max<long>(8000, 2 * threeRounds));
    int changed = 0;
    std::string last = testsupport::readBytes(gstrIniFile);
    for (int kill = 0; kill < 60; ++kill) {
        // 1 << 30 rounds do not end before the kill.
        const pid_t child = confirming(1 << 30);
        ASSERT_GT(child, 0);
        ::usleep(static_cast<useconds_t>(delayUs(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        // The child died by the signal, not by finishing.
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string now = testsupport::readBytes(gstrIniFile);
        // After each kill, the file is one whole version.
        ASSERT_TRUE(now == versions[0] || now == versions[1]) << kill;
        // Counts the kills after which the file differs from before. A count of none would mean
        // the children never got as far as a write.
        if (now != last) ++changed;
        last = now;
    }
    EXPECT_GT(changed, 0) << "the writes went on between the kills";
}
