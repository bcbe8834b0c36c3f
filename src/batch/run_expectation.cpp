#include "batch/run_expectation.h"

#include "core/expected_return.h"
#include "core/game_set.h"
#include "core/memory_binding.h"

RunExpectation ExpectationOf(const SimulationOptions& options, const GameGrid& grid) {
    // The games as the run builds them, so repeats and numbers out of range count as it counts.
    MemoryBinding window;
    window.Grid = grid;
    const RunBounds bounds = BoundsOf(options);
    const GameSet games = BuildGameSet(window, bounds);
    const std::int64_t draws = std::int64_t{options.WeeksToPlay} * options.DrawsPerWeek;
    return {ExpectedMatchesPerDraw(games, bounds),
            ExpectedReturnPerDollar(games, bounds, options.CostToPlay, options.JackpotStart, draws),
            options.StopOn};
}
