#pragma once
// The exact odds of a game matching m of the n numbers drawn from a range of R. A game holding
// k distinct numbers of the range (a clean game or a Quick Pick holds n; repeats and numbers
// outside the range hold fewer) matches m with C(k, m) · C(R − k, n − m) / C(R, n), never
// more than k.

#include <array>
#include <cstdint>

#include "core/game_set.h"
#include "core/number_mask.h"
#include "core/run_bounds.h"

long double MatchProbability(std::int32_t matches, std::int32_t rangeSize, std::int32_t drawn,
                             std::int32_t held);

// The distinct numbers of the range that a favorite game can match, and how many they are.
NumberMask NumberSetInPlay(const Game& game, const RunBounds& bounds);
std::int32_t NumbersInPlay(const Game& game, const RunBounds& bounds);

// Entry m: the chance of game g (Quick Picks first, as the run plays them) matching m numbers.
using MatchOdds = std::array<long double, 7>;
MatchOdds GameMatchOdds(const GameSet& games, std::int32_t g, const RunBounds& bounds);

// Entry m: how many times the games are expected to match m numbers in one draw, together.
MatchOdds ExpectedMatchesPerDraw(const GameSet& games, const RunBounds& bounds);
