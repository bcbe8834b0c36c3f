#pragma once
// The simulation run: every week, every draw, every game, until the weeks are played, the user
// stops it or a game matches exactly the stop-on target.

#include "core/instruction_set.h"
#include "core/options.h"
#include "core/random_source.h"
#include "core/totals.h"
#include "core/window_binding.h"

// The button the run captions "Stop" while it goes and "Start" again at its end.
inline constexpr int kStartStopButton = 810;

// The title of the message that a run which reached its stop-on target ends with.
inline constexpr const char* kTargetReachedTitle = "Success!";

// Options are read live as the run goes (the window may edit them inside Yield), except the
// numbers' range and the numbers drawn, which the run copies at set-up. Returns false, having
// done nothing, when those bounds cannot make a draw (see IsPlayable in core/run_bounds.h).
// The instructions choose the loop's build; every build plays the same run.
bool RunSimulation(SimulationOptions& options, SimulationTotals& totals, WindowBinding& window,
                   RandomSource& random, InstructionSet instructions = ProcessorInstructionSet());
