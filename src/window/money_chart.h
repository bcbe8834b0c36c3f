#pragma once
// F5: the chart of the current or last run, in a window of its own beside the main window:
// the money spent, won and in the bank year by year, and the matches of each class seen
// beside the number the odds expect.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/game_set.h"
#include "core/match_odds.h"
#include "core/options.h"
#include "core/run_bounds.h"
#include "core/totals.h"
#include "core/window_binding.h"
#include "core/year_series.h"
#include "kit/chart_window.h"
#include "window/window_state.h"

// Axis labels: dollars with thousands separators, and from a million on in millions, billions
// and trillions ($1.5M, $2B, $1,000T), with the decimals the step between labels needs; counts
// with thousands separators. Never an exponent.
std::string MoneyAxisText(double dollars, double step);
std::string CountAxisText(double value, double step);

// A logarithmic axis shows values best when the largest positive one is a thousand times the
// smallest or more; zeros do not count.
bool SpansOrdersOfMagnitude(std::span<const double> values);

// Entry m: the chance that a game the run checks matches m numbers, the mean over its games
// (a game with repeated numbers or numbers outside the range holds fewer that can match).
MatchOdds OddsOfAGameChecked(const GameSet& games, const RunBounds& bounds);

// The games the run checked times the odds of each class.
long double ExpectedMatches(std::int32_t matches, const SimulationTotals& totals,
                            const MatchOdds& gameOdds);

ChartData MoneyChartData(const std::vector<YearSample>& samples, const SimulationTotals& totals,
                         const MatchOdds& gameOdds);

// The run's binding hands every yearly sample here; year 0 also notes the odds of the games
// the grid holds.
void RecordChartYear(ChartRecord& chart, std::int32_t year, const SimulationTotals& totals,
                     const SimulationOptions& options, WindowBinding& grid);

// F5: opens the window, or closes it when it is open.
void ToggleMoneyChart(const WindowState& state);
// When it is open: the timer's tick during a run, and at once before the run's end is told.
void RefreshMoneyChart(const WindowState& state, ChartRedraw when = ChartRedraw::WhenDue);
