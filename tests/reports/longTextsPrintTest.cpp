#include <gtest/gtest.h>

#include "longTexts.h"

namespace {

TEST_F(LongTexts, NoTextPrintsOverAnotherOrARuleAndEveryCaptionShowsWholeOrCutWithAnEllipsis) {
    printEveryReport();
    expectEveryPageClear(1);
    // The team's first character, condensed with "…" where "…" alone fits
    // as it is, and the spaced names cut at their blank, which goes.
    expectDrawn({{"frmPfTeamRanking", "Ａ…"},
                 {"frmPfSeasonTeamRanking", "Ａ…"},
                 {"frmPfSeasonTeamList", "Ａ…"},
                 {"frmPfSeasonGameRanking", "長谷川原…"},
                 {"frmPfSeasonGameRanking", "小笠原谷…"},
                 {"frmPfSeasonRoundRanking", "長谷川原…"},
                 {"frmPfSeasonRoundRanking", "小笠原谷…"},
                 {"frmPfSeasonTeamList", "長谷川原…"},
                 {"frmPfSeasonTeamList", "小笠原谷…"}});
}

} // namespace
