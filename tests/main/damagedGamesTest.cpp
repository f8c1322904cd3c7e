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
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no player number", edited("IDNo=2\r\n", "")},
        {"the key in lower case", edited("IDNo=2", "idno=2")},
        {"blanks round the key", edited("IDNo=2", " IDNo = 2 ")},
        {"no number", edited("IDNo=2", "IDNo=abc")},
        {"player 0", edited("IDNo=2", "IDNo=0")},
        {"strokes past the courses", edited("Round=4", "Round=3")},
        {"a fraction of holes", edited("Hole=9", "Hole=4.5")},
    };
    // Each case is a game of its own, 7 onward.
    int32_t number = 7;
    for (const auto& c : cases) testsupport::writeBytes(data.gamePath(number++), c.bytes);
    data.writeManager(std::to_string(number - 1));
    open();
    number = 7;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t game = number++;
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
