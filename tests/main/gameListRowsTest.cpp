// The main window's game list worked out without a window: which games pass
// the filters and the period, in which order, under which columns, and what
// their cells say.
#include "main/gameListRows.h"

#include "support/DataFolder.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

typGameInfo game(const std::string& date, const std::string& title, int32_t series, int32_t cource, int16_t hole,
                 int16_t round) {
    typGameInfo g;
    g.Date = date;
    g.Tittle = title;
    g.SeriesID = series;
    g.CourceID = cource;
    g.Hole = hole;
    g.Round = round;
    // Two scores per game, so the entrants cell shows "2" unless a test sets its own value, as the
    // opening game does with 48.
    g.MaxScoreNo = 2;
    return g;
}

// Stored in game-number order, which is not the order of their dates.
const std::vector<typGameInfo> kGames{
    game("2010/06/20", "春季第3戦", 1, 1, 18, 2),     // 0
    game("2010/04/10", "春季第1戦", 1, 1, 9, 4),      // 1
    game("2010/05/15", "春季第2戦", 1, 2, 9, 4),      // 2
    game("2010/06/20", "秋季開幕戦", 3, 1, 12, 3),    // 3
    game("2010/03/01", "練習会", 0, 0, 9, 4),         // 4
    game("2010/07/01", "旧リーグ最終戦", 2, 1, 9, 4), // 5
};

// Arguments are series, shape, course, period start and period end. -1 leaves that filter open, as
// the "everything" case lists all six games. A shape is holes times 100 plus rounds, so 904 is 9
// holes by 4. Empty strings leave that end of the period open.
GameListFilter filter(int32_t season, int32_t shape, int32_t cource, std::string from = {}, std::string to = {}) {
    return {season, shape, cource, std::move(from), std::move(to)};
}

} // namespace

TEST(GameListRows, TheFiltersAndThePeriodChooseTheGamesEarliestFirst) {
    const struct {
        const char* what;
        GameListFilter filter;
        // Indices into kGames in the order listedGames must return them: earliest date first, and
        // games of one date in stored order, so 0 comes before 3 on 2010/06/20.
        std::vector<int32_t> games;
    } cases[] = {
        // Games of one date in stored order.
        {"everything", filter(-1, -1, -1), {4, 1, 2, 0, 3, 5}},
        {"one series", filter(1, -1, -1), {1, 2, 0}},
        {"no series", filter(0, -1, -1), {4}},
        {"a deleted series", filter(2, -1, -1), {5}},
        {"9 holes by 4 courses", filter(-1, 904, -1), {4, 1, 2, 5}},
        {"18 holes by 2 courses", filter(-1, 1802, -1), {0}},
        {"a shape nobody played", filter(-1, 1204, -1), {}},
        {"one course", filter(-1, -1, 1), {1, 0, 3, 5}},
        {"no course", filter(-1, -1, 0), {4}},
        {"series, shape and course together", filter(1, 904, 2), {2}},
        {"from a date on, that date included", filter(-1, -1, -1, "2010/05/15"), {2, 0, 3, 5}},
        {"up to a date, that date included", filter(-1, -1, -1, "", "2010/05/15"), {4, 1, 2}},
        {"one day", filter(-1, -1, -1, "2010/06/20", "2010/06/20"), {0, 3}},
        {"a period given with blanks around", filter(-1, -1, -1, " 2010/04/10 ", " 2010/06/20 "), {1, 2, 0, 3}},
        {"a period that ends before it starts", filter(-1, -1, -1, "2010/07/01", "2010/03/01"), {}},
        {"a series within a period", filter(1, -1, -1, "2010/05/01"), {2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case runs even after one fails; SCOPED_TRACE puts the case's name on any failure.
        EXPECT_EQ(listedGames(kGames, c.filter), c.games);
    }
}

// Of 40 games, those with i % 3 != 0 (26 of them) share 2011/05/05. The rest go on 2011/06/01 when
// i < 20 (0, 3, …, 18) or on 2011/04/01 otherwise (21, 24, …, 39). The sort must keep the 26 equal
// dates in stored order.
TEST(GameListRows, ManyGamesOfOneDateStayInStoredOrderAmongOthers) {
    std::vector<typGameInfo> games;
    std::vector<int32_t> sameDay, expected;
    for (int i = 0; i < 40; ++i) {
        const bool onTheDay = i % 3 != 0;
        games.push_back(game(onTheDay ? "2011/05/05" : (i < 20 ? "2011/06/01" : "2011/04/01"), "", 1, 1, 9, 4));
        if (onTheDay) sameDay.push_back(i);
    }
    // 21 is the first multiple of 3 at or above 20, so this lists exactly the April games.
    for (int i = 21; i < 40; i += 3) expected.push_back(i); // 2011/04/01, stored order
    expected.insert(expected.end(), sameDay.begin(), sameDay.end());
    for (int i = 0; i < 20; i += 3) expected.push_back(i); // 2011/06/01
    EXPECT_EQ(listedGames(games, filter(-1, -1, -1)), expected);
}

// Fixing a series, a shape or a course (0 included) drops its column, and the title column takes
// the freed width. From the widths: series 4750 − 2650 = 2100, shape 3800 − 2650 = 1150, course
// 2100. With all three dropped the title is 2650 + 2100 + 1150 + 2100 = 8000.
TEST(GameListRows, ColumnsFollowTheFiltersAndAlwaysFillTheListWidth) {
    const struct {
        GameListFilter filter;
        std::vector<std::string> headers;
        int32_t titleWidth;
    } cases[] = {
        {filter(-1, -1, -1), {"集計", "No.", "日付", "ｹﾞｰﾑ形式", "参加", "タイトル", "コース", "シリーズ"}, 2650},
        {filter(1, -1, -1), {"集計", "No.", "日付", "ｹﾞｰﾑ形式", "参加", "タイトル", "コース"}, 4750},
        {filter(-1, 904, -1), {"集計", "No.", "日付", "参加", "タイトル", "コース", "シリーズ"}, 3800},
        {filter(-1, -1, 0), {"集計", "No.", "日付", "ｹﾞｰﾑ形式", "参加", "タイトル", "シリーズ"}, 4750},
        {filter(0, 904, 1), {"集計", "No.", "日付", "参加", "タイトル"}, 8000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headers.size());
        const std::vector<GameListColumn> cols = gameListColumns(c.filter);
        std::vector<std::string> headers;
        int32_t total = 0;
        for (const GameListColumn& col : cols) {
            headers.push_back(col.header);
            total += col.width;
            if (col.kind == GameColumn::Title) {
                EXPECT_EQ(col.width, c.titleWidth);
            }
            // Names are left-aligned, everything else centred.
            const bool name =
                col.kind == GameColumn::Title || col.kind == GameColumn::Cource || col.kind == GameColumn::Series;
            EXPECT_EQ(col.alignment, name ? 0 : 2) << col.header;
        }
        EXPECT_EQ(headers, c.headers);
        // Every column set adds up to the same 11050.
        EXPECT_EQ(total, 11050);
    }
}

TEST(GameListRows, CellsShowTheGameWithItsRowNumberAndRegisteredNames) {
    testsupport::TempHome home;
    testsupport::DataFolder data(home);
    // Series 2 carries a third value; it is the deleted series whose name must still show. Series
    // 3 is stored with blanks around it, and the cell must show it trimmed.
    data.writeSeries({{1, "春季リーグ"}, {2, "旧リーグ", 2}, {3, " 秋季リーグ "}});
    data.writeCources({{1, "中央コース"}, {2, "河川敷コース"}});

    // One cell text per column, in the full header order, for a game shown as the given row
    // number.
    const auto texts = [](const typGameInfo& g, int32_t row) {
        std::vector<std::string> out;
        for (GameColumn c : {GameColumn::Tally, GameColumn::Number, GameColumn::Date, GameColumn::Shape,
                             GameColumn::Entrants, GameColumn::Title, GameColumn::Cource, GameColumn::Series})
            out.push_back(gameCellText(c, g, row));
        return out;
    };
    // Padded date and title must come out trimmed. 2010 shows as Heisei 22 ("H22"). 12 holes by 3
    // rounds gives "36H(12x3)". Course 2 gives the second registered course name.
    typGameInfo opening = game(" 2010/06/20 ", "  秋季開幕戦 ", 3, 2, 12, 3);
    opening.MaxScoreNo = 48;
    EXPECT_EQ(texts(opening, 5), (std::vector<std::string>{"", "5", "H22/06/20", "36H(12x3)", "48", "秋季開幕戦",
                                                           "河川敷コース", "秋季リーグ"}));
    // No series or course: empty cells; a deleted series still shows its name.
    EXPECT_EQ(texts(game("2010/03/01", "練習会", 0, 0, 9, 4), 1),
              (std::vector<std::string>{"", "1", "H22/03/01", "36H(9x4)", "2", "練習会", "", ""}));
    EXPECT_EQ(gameCellText(GameColumn::Series, game("2010/07/01", "", 2, 1, 9, 4), 12), "旧リーグ");
    // 2019/05/01 is the first day of Reiwa, so the era prints as "R01" with its year zero-padded.
    EXPECT_EQ(gameCellText(GameColumn::Date, game("2019/05/01", "", 0, 0, 9, 4), 1), "R01/05/01");
}
