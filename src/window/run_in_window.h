#pragma once
// The simulation run inside the main window: the run's view of the window, and its start.

#include "core/window_binding.h"

// The run's binding to "QV": the grid, the labels, the keys, the Results layer, timer 3, the
// yield to the kit and the end messages.
WindowBinding& MainWindowBinding();

// Runs the simulation with the program's options and totals; returns when the run has ended.
// Does nothing when a run is going or the Start rule no longer holds.
void RunSimulationInWindow();
