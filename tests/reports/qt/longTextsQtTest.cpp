#include <gtest/gtest.h>

#include "../longTexts.h"

#include "platform/qt/DocumentMetrics.h"
#include "support/qt/QtDesktop.h"

namespace {

// The same pages measured as the program prints them, with the IPA fonts:
// their Latin letters and digits are wider than the fixed-pitch metric's.
class LongTextsPrinted : public LongTexts {
protected:
    LongTextsPrinted() {
        qtui::testing::application();
        rec.measure = &metrics;
    }
    qtui::DocumentMetrics metrics;
};

TEST_F(LongTextsPrinted, NoTextPrintsOverAnotherOrARuleInThePrintedFonts) {
    printEveryReport();
    expectEveryPageClear(1);
    // The ideographic blank is as wide as a letter here too; the Latin one
    // is narrow enough for a letter after it.
    expectDrawn({{"frmPfTeamRanking", "Ａ…"},
                 {"frmPfSeasonTeamRanking", "Ａ…"},
                 {"frmPfSeasonTeamList", "Ａ…"},
                 {"frmPfSeasonGameRanking", "長谷川原 左…"},
                 {"frmPfSeasonGameRanking", "小笠原谷…"},
                 {"frmPfSeasonRoundRanking", "小笠原谷…"},
                 {"frmPfSeasonTeamList", "小笠原谷…"}});
}

} // namespace
