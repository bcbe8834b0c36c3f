#pragma once
// The game grid as the main window's controls hold it: the program keeps no other copy.

#include <array>
#include <string>

#include "core/game_grid.h"

std::array<std::string, kRowCells> ReadRowTexts(int row);
GameGrid ReadGameGrid();
