#include "window/game_grid_controls.h"

#include "kit/ez.h"
#include "window/control_ids.h"

std::array<std::string, kRowCells> ReadRowTexts(int row) {
    std::array<std::string, kRowCells> texts;
    for (int k = 0; k < kRowCells; ++k)
        texts[k] = EZ_GETTEXT(MainFormName, NumberBoxId(row, k));
    return texts;
}

GameGrid ReadGameGrid() {
    GameGrid grid;
    for (int row = 0; row < kGameRows; ++row) {
        grid[row].QuickPick = EZ_GETCHECK(MainFormName, QuickPickCheckboxId(row)) != 0;
        grid[row].Cells = ReadRowTexts(row);
    }
    return grid;
}
