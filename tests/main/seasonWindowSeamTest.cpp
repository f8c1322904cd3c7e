/*
 * Checks that the season command of gameWindows() opens frmPrintTotalGames modally over the given
 * owner, with its first title taken from gstrDlgParam2, and that clicking OK closes it.
 */
#include "core/globals.h"
#include "core/resultRecords.h"
#include "main/windowSeams.h"
#include "platform/forms/Form.h"
#include "reports/season/frmPrintTotalGames.h"
#include "support/DataFolder.h"
#include "support/TempHome.h"
#include "support/forms/Simulation.h"
#include "support/forms/TestDesktop.h"

#include <gtest/gtest.h>

// The program's own season window stands behind the main window's season
// command, shown modally over the main window.
TEST(SeasonWindowSeam, TheSeasonCommandOpensTheSeasonWindow) {
    testsupport::TempHome home;
    testsupport::DataFolder data(home);
    forms::doubles::TestDesktop desk;
    setGameWindows(nullptr);
    // These globals are shared by the whole process, so the test fills them with one season game
    // here and calls resetSharedGlobals() at its end.
    glngSeasonGames = {0};
    gtypSeasonGame.Round = 2;
    gtypSeasonGame.Hole = 9;
    gstrGamesFormatMix = "00";
    gstrDlgParam2 = "* 春季リーグ * ";
    forms::Form owner("owner");
    bool shown = false;
    // The script runs when the form is shown modally: it records the showing, checks the owner and
    // title, then clicks OK.
    desk.modal.add<frmPrintTotalGames>([&](frmPrintTotalGames& f) {
        shown = true;
        EXPECT_EQ(f.Owner(), &owner);
        EXPECT_EQ(f.txtTittle1.Text(), "* 春季リーグ * ");
        forms::sim::click(f.btnOK);
    });
    gameWindows().showPrintTotalGames(owner);
    EXPECT_TRUE(shown);
    // An empty leftOpen() shows that the click closed the form.
    EXPECT_TRUE(desk.modal.leftOpen().empty());
    resetSharedGlobals();
}
