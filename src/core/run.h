#pragma once
// The simulation run: every week, every draw, every game, until the weeks are played, the user
// stops it or a game matches exactly the stop-on target.

#include <optional>

#include "core/game_set.h"
#include "core/instruction_set.h"
#include "core/options.h"
#include "core/play_weeks.h"
#include "core/random_source.h"
#include "core/run_bounds.h"
#include "core/totals.h"
#include "core/window_binding.h"

// The button the run captions "Stop" while it goes and "Start" again at its end.
inline constexpr int kStartStopButton = 810;

// The title of the message that a run which reached its stop-on target ends with.
inline constexpr const char* kTargetReachedTitle = "Success!";

struct RunStart {
    RunBounds Bounds;
    GameSet Games;
};

// Sets the run up through the window: its games, its first texts, a fresh seed and zero
// totals. Nothing, having done nothing, when the bounds cannot make a draw (see IsPlayable in
// core/run_bounds.h).
std::optional<RunStart> StartRun(const SimulationOptions& options, SimulationTotals& totals,
                                 WindowBinding& window, RandomSource& random);

// Tells the window how the run ended and puts it back as it is between runs.
void FinishRun(SimulationTotals& totals, WindowBinding& window, const RunStart& start,
               const Ending& ending);

// Options are read live as the run goes (the window may edit them inside Yield), except the
// numbers' range and the numbers drawn, which the run copies at set-up. Returns false, having
// done nothing, when those bounds cannot make a draw.
// The instructions choose the loop's build; every build plays the same run. A template on the
// binding so that the loop calls the binding's own yield (see PlayWeeks).
template <class Binding>
bool RunSimulation(SimulationOptions& options, SimulationTotals& totals, Binding& window,
                   RandomSource& random, InstructionSet instructions = ProcessorInstructionSet()) {
    const std::optional<RunStart> start = StartRun(options, totals, window, random);
    if (!start) return false;
    const Ending ending =
        PlayWeeks(instructions, options, totals, window, random, start->Bounds, start->Games);
    FinishRun(totals, window, *start, ending);
    return true;
}
