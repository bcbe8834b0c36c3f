#pragma once
// What the odds say a run of these settings and games should give: the match counts of one
// draw and the money back per dollar, both exact.

#include <cstdint>
#include <optional>

#include "core/game_grid.h"
#include "core/match_odds.h"
#include "core/options.h"

struct RunExpectation {
    MatchOdds MatchesPerDraw{};                 // all games of one draw together
    std::optional<long double> ReturnPerDollar; // over all the weeks; none when nothing is spent
    std::int32_t StopOn = 0; // not 0: the run may end sooner than the weeks the figure covers
};

RunExpectation ExpectationOf(const SimulationOptions& options, const GameGrid& grid);
