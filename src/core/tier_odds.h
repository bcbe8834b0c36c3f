#pragma once
// The exact chance per ticket of every pattern of matches and of every tier, by counting:
// each drum of its own is hypergeometric, a bonus drum is drawn from the balls its drum left,
// so its chance follows the matches of that drum.

#include <vector>

#include "core/lottery_rules.h"

// Entry PatternIndex(matches): the chance that a ticket matches exactly that many per drum.
// The entries sum to one.
std::vector<long double> PatternOdds(const LotteryRules& rules);

// Entry t: the chance that a ticket wins tier t.
std::vector<long double> TierOdds(const LotteryRules& rules);

// The chance that a ticket wins anything.
long double AnyTierOdds(const LotteryRules& rules);

// n choose k as a long double, exact while it fits 64 bits of mantissa; 0 outside 0 <= k <= n.
long double Choose(std::int32_t n, std::int32_t k);
