#pragma once
// The run's rules as one plain loop, the yardstick of the core's speed: the same random stream
// in the same order and the same rules, with the draw and the games as bit masks counted with
// popcount, no window, no stop request and no game set. Its totals equal the core's for the
// same seed. Beside it the floor: the generator's steps of the same run and nothing else.

#include <cstdint>

#include "core/game_grid.h"
#include "core/options.h"
#include "core/totals.h"

// Favorite rows must hold NumbersDrawn distinct numbers of the range in their first cells.
SimulationTotals PlayTightLoop(const SimulationOptions& options, const GameGrid& grid,
                               std::uint64_t seed);

// The words the run draws, in its order: six for a draw's prizes, the Quick Picks' and the
// draw's picks (repeats drawn again), one for every game's jackpot step. Returns their sum, so
// none can be left out.
std::int64_t PlayGeneratorSteps(const SimulationOptions& options, const GameGrid& grid,
                                std::uint64_t seed);
