#pragma once
// The simulation run inside the main window: the run's view of the window, and its start.

struct WindowState;

// Writes the state's totals into the Results page (timer 3's tick during a run).
void RefreshResultsInWindow(WindowState& state);

// Runs the simulation with the state's options, totals and random source, bound to "QV": the
// grid, the labels, the keys, the Results layer, timer 3, the yield to the kit and the end
// messages. Returns when the run has ended. Does nothing when a run is going or the Start
// rule no longer holds.
void RunSimulationInWindow(WindowState& state);
