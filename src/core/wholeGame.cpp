/*
 * Reads the current game's scores. When the game's holes or courses are not a playable shape, or
 * its file cannot be read, it refuses with a box whose message ends in the caller's refusal text.
 */
#include "core/wholeGame.h"

#include "core/gameFile.h"
#include "platform/forms/Services.h"

std::string gameLabel(const typGameInfo& g) { return "ゲーム：「" + g.Date + "：" + g.Tittle + "」"; }

bool readWholeGame(const std::string& refusal) {
    const typGameInfo& g = gtypGame;
    if (!isPlayableShape(g)) {
        forms::MsgBox(gameLabel(g) + "\r\nホール数またはコース数が正しくないため" + refusal, forms::vbOKOnly,
                      std::string("エラー"));
        return false;
    }
    // A true result means the read failed; the packs are then emptied so that none of the partly
    // read data stays.
    if (gsReadScoreData()) {
        gtypScorePacks.clear();
        forms::MsgBox(gameLabel(g) + "\r\nファイルを読み込めないため" + refusal, forms::vbOKOnly,
                      std::string("エラー"));
        return false;
    }
    return true;
}
