#pragma once
// The money a run's games are expected to win for every dollar they cost, worked out exactly
// from the odds and the prize rules rather than played: the lower prizes by their mean, the
// jackpot by the chance of each roll-over count at every game the run checks.

#include <array>
#include <cstdint>
#include <optional>

#include "core/game_set.h"
#include "core/money.h"
#include "core/money_rules.h"
#include "core/run_bounds.h"

// The mean of a band's prize: $4.75, $62.75 and $6,000.25 for 3, 4 and 5 numbers.
long double MeanPrizeDollars(const PrizeBand& band);

// Entry k: the jackpot in millions after k roll-overs in a row, k = 0..18.
inline constexpr int kRolloverStates = kMostRollovers + 1;
std::array<std::int64_t, kRolloverStates> JackpotLadder(Money jackpotStart);

// The jackpot, in millions, that the games are expected to win over `draws` draws: at each game
// checked, the chance of each roll-over count times its jackpot times the game's chance of six,
// worked out for each way a draw can fall (games holding the same numbers win together, and
// the second then wins the jackpot the first one's win has just reset). The chain starts at no
// roll-over, as a run does; once its spread no longer changes from one draw to the next, the
// remaining draws are counted in one step.
long double ExpectedJackpotMillions(const GameSet& games, const RunBounds& bounds,
                                    Money jackpotStart, std::int64_t draws);

// Expected money won over `draws` draws divided by what they cost; none when they cost nothing.
std::optional<long double> ExpectedReturnPerDollar(const GameSet& games, const RunBounds& bounds,
                                                   Money costToPlay, Money jackpotStart,
                                                   std::int64_t draws);
