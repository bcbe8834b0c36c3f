#pragma once
// What the main window's handlers and its runs share, for as long as the window lives: one
// record, owned by whoever opens the window (the program's shell, or a test), and handed to
// every handler that reads or changes it.

#include <cstdint>

#include "core/match_odds.h"
#include "core/options.h"
#include "core/random_source.h"
#include "core/totals.h"
#include "core/year_series.h"
#include "window/control_ids.h"
#include "window/layers.h"

// What the chart draws besides the totals: the run's yearly samples and the odds of its games.
struct ChartRecord {
    YearSeries Series;
    MatchOdds Odds{};
};

struct WindowState {
    SimulationOptions Options; // live: the option boxes store into it as the user types
    SimulationTotals Totals;   // of the last run, until the next one starts
    RandomSource Random;
    ChartRecord Chart;

    std::int32_t StopRequested = 0; // set by Stop or Escape; the run reads it after every game
    std::int32_t CurrentLayer = GamesLayer; // the layer shown: 1 Games, 2 Results, 3 Options
    std::int32_t HelpContext = HelpTopicOf(GamesLayer); // the help topic of that layer

    bool RunInProgress = false;
    // Set when the window closes; a run going on then stops at once and tells nobody.
    bool WindowClosed = false;
};
