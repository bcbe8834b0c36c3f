#pragma once
// What the main window's handlers and the run share, for as long as the program runs: one
// record, which ResetWindowState puts back to how the program starts (each test starts there).

#include <cstdint>

#include "core/options.h"
#include "core/random_source.h"
#include "core/totals.h"
#include "window/control_ids.h"

struct WindowState {
    SimulationOptions Options; // live: the option boxes store into it as the user types
    SimulationTotals Totals;   // of the last run, until the next one starts
    RandomSource Random;

    std::int32_t StopRequested = 0; // set by Stop or Escape; the run reads it after every game
    std::int32_t CurrentLayer = GamesLayer; // the layer shown: 1 Games, 2 Results, 3 Options
    std::int32_t HelpContext = 14;          // the help topic of that layer: 14, 16 or 17

    bool RunInProgress = false;
    // Set when the window closes; a run going on then stops at once and tells nobody.
    bool WindowClosed = false;
};

inline WindowState SharedState;

inline void ResetWindowState() {
    SharedState = WindowState();
}

// The handlers' names for its parts.
inline SimulationOptions& Options = SharedState.Options;
inline SimulationTotals& Totals = SharedState.Totals;
inline RandomSource& Random = SharedState.Random;
inline std::int32_t& StopRequested = SharedState.StopRequested;
inline std::int32_t& CurrentLayer = SharedState.CurrentLayer;
inline std::int32_t& HelpContext = SharedState.HelpContext;
inline bool& RunInProgress = SharedState.RunInProgress;
inline bool& WindowClosed = SharedState.WindowClosed;
