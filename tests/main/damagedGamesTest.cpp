// Hand-edited game files whose packs cannot be read as the game they claim
// to be: refused wherever they are read, and never written over.
#include "frmMainFixture.h"

#include "core/gameFile.h"
#include "core/season.h"

#include <string>

namespace {

namespace sim = forms::sim;

TEST_F(MainWindowTest, AGameWithAPackItCannotHoldIsRefusedEverywhereAndLeftAsItIs) {
    // Game 1 is of 4 courses of 9 holes, its second player's pack 36 cells.
    const std::string whole = testsupport::readBytes(data.gamePath(1));
    const auto edited = [&whole](const std::string& from, const std::string& to) {
        std::string bytes = whole;
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    };
    // Game 1 counts its two players; the count at its highest, every
    // section it names there, and one more.
    std::string fullest = edited("MaxScoreNo=2", "MaxScoreNo=32767");
    for (int32_t k = 3; k <= 32768; ++k) fullest += "[Score" + std::to_string(k) + "]\r\nIDNo=1\r\nHoles=3,\r\n";
    const struct {
        const char* what;
        std::string bytes;
        // Written after the game list was read, as another program empties
        // a file; until then the game is stored whole.
        bool afterListing = false;
    } cases[] = {
        {"no player number", edited("IDNo=2\r\n", "")},
        {"the key in lower case", edited("IDNo=2", "idno=2")},
        {"blanks round the key", edited("IDNo=2", " IDNo = 2 ")},
        {"no number", edited("IDNo=2", "IDNo=abc")},
        {"player 0", edited("IDNo=2", "IDNo=0")},
        {"a player number with an exponent", edited("IDNo=2", "IDNo=1e2")},
        {"a player number with a fraction", edited("IDNo=2", "IDNo=2.4")},
        {"a player number followed by letters", edited("IDNo=2", "IDNo=1abc")},
        {"a player number with a NUL inside", edited("IDNo=2", std::string("IDNo=1\0"
                                                                           "2",
                                                                           8))},
        {"strokes past the courses", edited("Round=4", "Round=3")},
        {"a score section after a gap past the count", whole + "[Score4]\r\nIDNo=1\r\nHoles=3,\r\n"},
        {"a score section past the highest count", fullest},
        {"a score section numbered past 32 bits", whole + "[Score99999999999]\r\nIDNo=1\r\nHoles=3,\r\n"},
        {"a fraction of holes", edited("Hole=9", "Hole=4.5")},
        {"emptied", "", true},
        {"emptied but for a blank line", "\r\n", true},
        {"emptied but for the header's name", "[Management]\r\n", true},
    };
    // Each case is a game of its own, 7 onward.
    const auto gameOf = [&cases](const auto& c) { return static_cast<int32_t>(&c - cases) + 7; };
    for (const auto& c : cases) testsupport::writeBytes(data.gamePath(gameOf(c)), c.afterListing ? whole : c.bytes);
    data.writeManager(std::to_string(gameOf(std::end(cases)[-1])));
    open();
    for (const auto& c : cases)
        if (c.afterListing) testsupport::writeBytes(data.gamePath(gameOf(c)), c.bytes);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t game = gameOf(c);
        // Scrolled to, as the list shows fewer rows than there are games.
        grid().gsSetTopIndexOfRowsY(rowOf(fileName(game)));
        clickRow(rowOf(fileName(game)));
        const typGameInfo& g = gtypGames[static_cast<std::size_t>(game - 1)];
        const std::string label = "ゲーム：「" + g.Date + "：" + g.Tittle + "」\r\n";
        sim::click(f.btnOpenGame);
        EXPECT_EQ(desk.lastMessage().prompt, label + "ファイルを読み込めないため開けません。");
        EXPECT_EQ(f.tallyWindow(), nullptr);
        sim::click(f.btnGamePrint);
        EXPECT_EQ(desk.lastMessage().prompt, label + "ファイルを読み込めないため印刷できません。");
        EXPECT_TRUE(desk.modal.unscripted().empty());

        glngSeasonGames = {game - 1, 2};
        std::vector<SeasonSkippedGame> skipped;
        gsClearResults();
        EXPECT_FALSE(gfSetSeasonVarnel(1, skipped));
        EXPECT_EQ(seasonSkippedPrompt(skipped), "次のゲームは集計から除きました。\r\n" + fileName(game) + "（" +
                                                    g.Date + " " + g.Tittle + "）：ファイルを読み込めません。");
        EXPECT_FALSE(gtypSeasonScores.empty());
        for (const typSeasonScore& row : gtypSeasonScores) EXPECT_EQ(row.GameIndex, 2);

        EXPECT_EQ(testsupport::readBytes(data.gamePath(game)), c.bytes);
    }
}

} // namespace
