#pragma once
// The exact odds of a game of n distinct numbers matching m of the n numbers drawn from a
// range of R: C(n, m) · C(R − n, n − m) / C(R, n).

#include <cstdint>

long double MatchProbability(std::int32_t matches, std::int32_t rangeSize, std::int32_t drawn);
