#pragma once
// What the main window's handlers and the run share, for as long as the program runs.

#include <cstdint>

#include "core/options.h"
#include "core/random_source.h"
#include "core/totals.h"

inline SimulationOptions Options; // live: the option boxes store into it as the user types
inline SimulationTotals Totals;   // of the last run, until the next one starts
inline RandomSource Random;

inline std::int32_t StopRequested = 0; // set by Stop or Escape; the run reads it after every game
inline std::int32_t CurrentLayer = 1;  // the layer shown: 1 Games, 2 Results, 3 Options
inline std::int32_t HelpContext = 14;  // the help topic of that layer: 14, 16 or 17

inline bool RunInProgress = false;
// Set when the window closes; a run going on then stops at once and tells nobody.
inline bool WindowClosed = false;
