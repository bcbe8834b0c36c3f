#pragma once
// The run's algorithm as one tight loop, the yardstick of the core's speed: the same random
// stream in the same order and the same rules, with the draw and the games as bit masks, no
// window, no stop request and no game set. Its totals equal the core's for the same seed.

#include <cstdint>

#include "core/game_grid.h"
#include "core/options.h"
#include "core/totals.h"

// Favorite rows must hold NumbersDrawn distinct numbers of the range in their first cells.
SimulationTotals PlayTightLoop(const SimulationOptions& options, const GameGrid& grid,
                               std::uint64_t seed);
