// The main window's game list: the listed games and their cells
// (gameListRows) put into the grid, each with a tally box; the remembered
// game selected and scrolled into view; and the buttons that depend on the
// list.
#include "main/frmMain.h"
#include "main/gameListRows.h"

#include "core/gameRecords.h"
#include "core/globals.h"
#include "core/iniFile.h"
#include "core/rememberedChoices.h"
#include "platform/files/Profile.h"
#include "platform/forms/ComboChoice.h"
#include "platform/forms/Services.h"
#include "platform/text/Numbers.h"
#include "platform/text/RuntimeError.h"
#include "platform/text/Strings.h"

#include <algorithm>

namespace {

constexpr int32_t kRowHeight = 350;
constexpr forms::Color kStripeColor = forms::RGB(240, 255, 240);

} // namespace

void frmMain::psSetGamesList() {
    // While mintNoSetList is 1, the grid is left exactly as it is and no rebuild happens.
    if (mintNoSetList == 1) return;
    try {
        buildGamesList();
    } catch (const text::RuntimeError& e) {
        // Any RuntimeError raised while building ends the rebuild where it stands and is reported
        // with this method's name in front of its description.
        forms::MsgBox("psSetGamesList() : " + e.Description, forms::vbOKOnly | forms::vbCritical,
                      std::string("エラー"));
    }
}

void frmMain::buildGamesList() {
    lblGameListCount.setCaption("");
    // Without a season choice the grid is emptied and the count label stays blank; psSetButtons
    // disables the game commands in the same case.
    if (!forms::hasChoice(cobSeason)) {
        uctGameList.gsClear();
        uctGameList.gsUpdate();
        return;
    }

    // An unchosen shape or course goes into the filter as -1; the period strings are passed as
    // stored, blank included.
    const GameListFilter filter{forms::chosenData(cobSeason), forms::choice(cobHoleRound).value_or(-1),
                                forms::choice(cobCource).value_or(-1), mstrPeriodFrom, mstrPeriodTo};
    const std::vector<int32_t> listed = listedGames(gtypGames, filter);
    const std::vector<GameListColumn> cols = gameListColumns(filter);
    const auto rows = static_cast<int32_t>(listed.size());
    lblGameListCount.setCaption(text::Str(rows) + " ｹﾞｰﾑ");

    uctMyGrid& grid = uctGameList;
    grid.gsClear();
    grid.gsSetFixedTopRow(true, true);
    grid.gsSetSelectRowColor(forms::vbHighlight, forms::vbHighlightText);
    // One row more than the games, because row 0 is the fixed header row; game row N shows
    // listed[N-1].
    grid.gsCreateColsRows(static_cast<int32_t>(cols.size()), rows + 1);
    for (size_t c = 0; c < cols.size(); ++c) {
        const auto col = static_cast<int32_t>(c);
        grid.gsSetColInfo(col, "Width", cols[c].width);
        grid.gsSetText(col, 0, cols[c].header);
        grid.gsSetCellData(col, 0, "Alignment", cols[c].alignment);
    }
    grid.gsSetRowInfo(0, "Height", kRowHeight);
    // With no listed games only the header row remains, so no remembered game is looked for.
    if (rows == 0) {
        grid.gsUpdate();
        return;
    }
    fillGameRows(cols, listed);
    showRememberedGame();
}

void frmMain::fillGameRows(const std::vector<GameListColumn>& cols, const std::vector<int32_t>& listed) {
    uctMyGrid& grid = uctGameList;
    // Every row reads its course and series names from the two registries.
    files::ProfileReadBatch batch;
    for (int32_t row = 1; row <= static_cast<int32_t>(listed.size()); ++row) {
        const int32_t index = listed[static_cast<size_t>(row - 1)];
        const typGameInfo& g = gtypGames[static_cast<size_t>(index)];
        grid.gsSetRowInfo(row, "Height", kRowHeight);
        // RowItemData holds the game's index in gtypGames; the selection, tick and click methods
        // read it back and range-check it against glngGamesMax.
        grid.gsSetRowInfo(row, "RowItemData", index);
        // Rows 2, 4, 6 and so on get the stripe colour. It is set before the column loop, so a
        // Number cell's own BackColor overrides it.
        if (row % 2 == 0)
            for (size_t c = 0; c < cols.size(); ++c)
                grid.gsSetCellData(static_cast<int32_t>(c), row, "BackColor", kStripeColor);
        for (size_t c = 0; c < cols.size(); ++c) {
            const auto col = static_cast<int32_t>(c);
            grid.gsSetCellData(col, row, "Alignment", cols[c].alignment);
            grid.gsSetText(col, row, gameCellText(cols[c].kind, g, row));
            switch (cols[c].kind) {
            case GameColumn::Tally:
                grid.gsSetCellData(col, row, "Type", MGCellTypeCheckBox);
                // A Value of 2 means ticked, so every listed game starts ticked; callers put back
                // unticked boxes afterwards with untickGames.
                grid.gsSetCellData(col, row, "Value", 2);
                break;
            case GameColumn::Number: grid.gsSetCellData(col, row, "BackColor", forms::vbButtonFace); break;
            case GameColumn::Shape: grid.gsSetCellData(col, row, "FontSize", 10); break;
            default: break;
            }
        }
    }
}

// The remembered game, selected and shown near the bottom of the view.
void frmMain::showRememberedGame() {
    uctMyGrid& grid = uctGameList;
    const int32_t rows = grid.gfRowCount() - 1;
    const std::string remembered = text::Trim(gfReadIniFile(gstrIniFile, "Setup", "SelectedGame"));
    int32_t selected = 0;
    for (int32_t row = 1; row <= rows; ++row) {
        if (text::Trim(gtypGames[static_cast<size_t>(grid.gfGetRowItemData(row))].FileName) != remembered) continue;
        // Only the first row with a matching trimmed file name counts. If that row is already
        // selected, `selected` stays 0 and the view is not scrolled to it.
        if (!grid.gfGetRowSelected(row)) {
            grid.gsSetSelectRow(row);
            selected = row;
        }
        break;
    }
    grid.gsUpdate();
    // A top row saved before the rebuild wins over scrolling to the selection, and it is used only
    // once.
    if (mlngTopRow != -1) {
        grid.gsSetTopIndexOfRowsY(mlngTopRow);
        mlngTopRow = -1;
    } else if (selected > 0) {
        // For example, with a grid height of 3500 there are 10 rows in view. A selected row 20
        // gives top index 13. A selected row 5 gives -2, so the list stays at the top.
        const int32_t visible = text::CLng(grid.Height() / kRowHeight);
        if (selected - visible + 3 >= 1) grid.gsSetTopIndexOfRowsY(selected - visible + 3);
    }
    grid.gsUpdate();
}

void frmMain::psSetButtons() {
    // Without a season every game command is off, including the season print.
    if (!forms::hasChoice(cobSeason)) {
        for (forms::CommandButton* b : {&btnSeasonPrint, &btnNewGame, &btnOpenGame, &btnGamePrint, &btnDeleteGame})
            b->setEnabled(false);
        return;
    }
    // A new game needs at least one player whose State is not 2.
    btnNewGame.setEnabled(std::any_of(gtypPlayers.begin(), gtypPlayers.end(),
                                      [](const typPlayerInfo& p) { return p.State != 2; }));
    bool ticked = false, selected = false;
    for (int32_t row = 1; row < uctGameList.gfRowCount(); ++row) {
        // Column 0 is read as the tally box. Season print needs a box that is not 0; open, print
        // and delete need any selected row.
        ticked = ticked || uctGameList.gfGetCellData(0, row, "Value").toInt32() != 0;
        selected = selected || uctGameList.gfGetRowSelected(row);
    }
    btnSeasonPrint.setEnabled(ticked);
    for (forms::CommandButton* b : {&btnOpenGame, &btnGamePrint, &btnDeleteGame}) b->setEnabled(selected);
}

void frmMain::uctGameList_MGCellClick(int32_t, int32_t lngRow) {
    // The clicked game's file name is written as "SelectedGame", so the next rebuild selects it
    // again. Rows whose item data is outside gtypGames are ignored.
    const int32_t i = uctGameList.gfGetRowItemData(lngRow);
    if (i < 0 || i > glngGamesMax()) return;
    remember("SelectedGame", text::Trim(gtypGames[static_cast<size_t>(i)].FileName));
    psSetButtons();
}

// Opens the selected row's game through btnOpenGame_Click, not the cell's row.
void frmMain::uctGameList_MGCellDblClick(int32_t, int32_t) { btnOpenGame_Click(); }

void frmMain::uctGameList_MGCellCheckBoxClick(int32_t, int32_t, int32_t) { psSetButtons(); }

int32_t frmMain::selectedRow() const {
    // Scans from the top, so with several selected rows the topmost one is returned.
    for (int32_t row = 1; row < uctGameList.gfRowCount(); ++row)
        if (uctGameList.gfGetRowSelected(row)) return row;
    return 0;
}

std::optional<int32_t> frmMain::selectedGame(bool reportNone) {
    const int32_t row = selectedRow();
    if (row == 0) {
        if (reportNone) forms::MsgBox("ゲームを選択してください。", forms::vbOKOnly, std::string("エラー"));
        return std::nullopt;
    }
    const int32_t i = uctGameList.gfGetRowItemData(row);
    // Item data outside gtypGames gives nothing, and unlike the no-selection case no message is
    // shown.
    if (i < 0 || i > glngGamesMax()) return std::nullopt;
    return i;
}

// File names rather than rows or indexes are kept, because both can change when gsReadGameList and
// a rebuild run between this call and untickGames.
std::vector<std::string> frmMain::untickedGames() {
    std::vector<std::string> names;
    for (int32_t row = 1; row < uctGameList.gfRowCount(); ++row) {
        if (uctGameList.gfGetCellData(0, row, "Value").toInt32() != 0) continue;
        const int32_t i = uctGameList.gfGetRowItemData(row);
        if (i >= 0 && i <= glngGamesMax()) names.push_back(text::Trim(gtypGames[static_cast<size_t>(i)].FileName));
    }
    return names;
}

void frmMain::untickGames(const std::vector<std::string>& names) {
    // An empty list means nothing to clear and no redraw.
    if (names.empty()) return;
    bool cleared = false;
    for (int32_t row = 1; row < uctGameList.gfRowCount(); ++row) {
        const int32_t i = uctGameList.gfGetRowItemData(row);
        if (i < 0 || i > glngGamesMax()) continue;
        if (std::find(names.begin(), names.end(), text::Trim(gtypGames[static_cast<size_t>(i)].FileName)) ==
            names.end())
            continue;
        uctGameList.gsSetCellData(0, row, "Value", 0);
        cleared = true;
    }
    // The grid is redrawn only when at least one box was actually cleared.
    if (cleared) uctGameList.gsUpdate();
}
