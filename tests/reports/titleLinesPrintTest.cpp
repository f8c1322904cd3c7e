#include <gtest/gtest.h>

#include "seasonRowsFixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace seasonreport;
using forms::doubles::Drawing;
using Kind = forms::doubles::Drawing::Kind;

// The score sheet and the reports that end the second title with the
// player's name have title lines one line high: a second title far too long
// to be condensed into its width prints one line cut to end in "…", never a
// second one across the table's top rule. A personal report's line still
// ends with the player's name: the title in front of it is cut instead.
TEST_F(SeasonReport, ALongSecondTitlePrintsOneLineAboveTheTableEndingWithThePlayersName) {
    std::string title;
    for (int i = 0; i < 150; ++i) title += "秋";
    gstrPrintTitle2 = title;
    // Player 101 in the first stored game: its score rows for the score
    // sheet, its season rows for the personal reports.
    gtypGame = gtypGames.item(0);
    for (int16_t c = 1; c <= gtypGame.Round; ++c) {
        typScoreData score;
        score.IDNo = 101;
        score.RoundNo = c;
        gtypScores.append(score);
        typSeasonRoundScore course;
        course.IDNo = 101;
        course.GameIndex = 0;
        course.Date = gtypGame.Date;
        course.RoundNo = c;
        gtypSeasonRoundRows.append(course);
    }
    gintEntryCount = 1;
    gtypSeasonGameRows.append(row(101, 0, {30, 30, 30}));
    gtypPersonalGame = gtypSeasonGame;

    const struct {
        const char* report;
        bool (*print)(int16_t, forms::Form*);
        std::string ending;
    } cases[] = {{"score sheet", gfPrintScore, "秋…"},
                 {"game information", gfPrintSeasonPersonalGameInfo, "秋… ： 【青木一郎】"},
                 {"game scores", gfPrintSeasonPersonalGameScore, "秋… ： 【青木一郎】"},
                 {"course scores", gfPrintSeasonPersonalRoundScore, "秋… ： 【青木一郎】"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        rec.drawings.clear();
        ASSERT_FALSE(c.print(1, nullptr));
        std::vector<Drawing> titleLines;
        for (const Drawing& d : rec.of(Kind::Text))
            if (d.text.find("秋秋") != std::string::npos) titleLines.push_back(d);
        EXPECT_EQ(titleLines.size(), 1u);
        if (titleLines.empty()) continue;
        EXPECT_EQ(titleLines[0].text.rfind("秋秋", 0), 0u);
        EXPECT_TRUE(titleLines[0].text.ends_with(c.ending)) << titleLines[0].text;
        // The table's top rule is the page's highest rule.
        const std::vector<Drawing> rules = rec.of(Kind::Line);
        ASSERT_FALSE(rules.empty());
        const auto higher = [](const Drawing& a, const Drawing& b) { return a.y < b.y; };
        const double topRule = std::min_element(rules.begin(), rules.end(), higher)->y;
        EXPECT_LE(titleLines[0].y + 195, topRule);
    }
}
