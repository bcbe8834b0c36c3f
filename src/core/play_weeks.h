#pragma once
// The run's loop over weeks, draws and games, where nearly all of a run's time goes.

#include <array>
#include <cstdint>

#include "core/game_set.h"
#include "core/instruction_set.h"
#include "core/options.h"
#include "core/random_source.h"
#include "core/run_bounds.h"
#include "core/totals.h"
#include "core/window_binding.h"

struct Ending {
    enum How { AllWeeks, Stopped, Target } how = AllWeeks;
    std::int32_t game = 0;
    std::int32_t matches = 0;
    std::array<std::int32_t, kRowCells>
        numbers{}; // the target's game, as its winning text shows it
};

// Plays every week until the last, a stop request or the target. Every build of the loop draws
// the same words in the same order, so the results do not depend on the instructions chosen.
Ending PlayWeeks(InstructionSet instructions, const SimulationOptions& options,
                 SimulationTotals& totals, WindowBinding& window, RandomSource& random,
                 const RunBounds& bounds, const GameSet& games);
