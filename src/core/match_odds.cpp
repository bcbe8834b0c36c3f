#include "core/match_odds.h"

namespace {

long double Choose(std::int32_t n, std::int32_t k) {
    if (k < 0 || k > n) return 0;
    long double result = 1;
    for (std::int32_t i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

} // namespace

long double MatchProbability(std::int32_t matches, std::int32_t rangeSize, std::int32_t drawn) {
    if (drawn < 0 || drawn > rangeSize) return 0;
    return Choose(drawn, matches) * Choose(rangeSize - drawn, drawn - matches) /
           Choose(rangeSize, drawn);
}
