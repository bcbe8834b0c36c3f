#pragma once
// Whether a run can start: the draw can be made (also: no more than six numbers per draw,
// since a game has six boxes) and some row is a Quick Pick or holds enough numbers in range.

#include "core/game_grid.h"
#include "core/options.h"

bool StartRuleHolds(const GameGrid& grid, const SimulationOptions& options);
