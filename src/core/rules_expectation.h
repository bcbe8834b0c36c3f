#pragma once
// The exact expected money back per dollar of a rules-file run, under the model the run
// plays (core/rules_run.h): fixed tiers at their prize; a pool tier at the expectation of its
// pool over 1 + a Poisson count of other winners, rounded down to the cent as the run pays it;
// the jackpot followed draw by draw, its expected size times (1 - e^-m)/m for m other winners
// expected (the run's rounding of a jackpot share to the cent, under a cent a win, left out).

#include <cstdint>
#include <optional>

#include "core/lottery_rules.h"

struct RulesTickets {
    std::int32_t DistinctFavourites = 0; // favourites with different numbers
    std::int32_t Favourites = 0;         // every favourite, repeats included
    std::int32_t QuickPicks = 0;
};

// Over all the weeks; none when nothing is spent. A jackpot hit by one favourite is hit by
// every copy of it and by no other favourite (a jackpot needs every ball of every drum the
// game picks from), while Quick Picks hit it on their own.
std::optional<long double> ExpectedRulesReturn(const LotteryRules& rules,
                                               const RulesTickets& tickets, std::int64_t weeks);

// One ticket's expected money back per dollar in a draw whose jackpot is at its start.
long double ExpectedReturnAtStart(const LotteryRules& rules);

// One ticket's expected prize in one draw, in cents, the jackpot left out.
long double ExpectedFixedAndPoolPrize(const LotteryRules& rules);
