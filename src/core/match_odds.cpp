#include "core/match_odds.h"

#include <bit>

namespace {

long double Choose(std::int32_t n, std::int32_t k) {
    if (k < 0 || k > n) return 0;
    long double result = 1;
    for (std::int32_t i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

} // namespace

long double MatchProbability(std::int32_t matches, std::int32_t rangeSize, std::int32_t drawn,
                             std::int32_t held) {
    if (drawn < 0 || drawn > rangeSize || held < 0 || held > rangeSize) return 0;
    return Choose(held, matches) * Choose(rangeSize - held, drawn - matches) /
           Choose(rangeSize, drawn);
}

NumberMask NumberSetInPlay(const Game& game, const RunBounds& bounds) {
    // A repeat and a number outside 1..99 point at the flag no draw sets; a number inside
    // 1..99 but outside the range has a flag that this range never sets.
    NumberMask numbers;
    for (std::int32_t p = 0; p < bounds.NumbersDrawn && p < kRowCells; ++p)
        if (game.Slots[p] != 0 && game.Numbers[p] >= bounds.LowNumber &&
            game.Numbers[p] <= bounds.HighNumber)
            numbers.Add(game.Numbers[p]);
    return numbers;
}

std::int32_t NumbersInPlay(const Game& game, const RunBounds& bounds) {
    const NumberMask numbers = NumberSetInPlay(game, bounds);
    return std::popcount(numbers.low) + std::popcount(numbers.high);
}

MatchOdds GameMatchOdds(const GameSet& games, std::int32_t g, const RunBounds& bounds) {
    const std::int32_t rangeSize = bounds.HighNumber - bounds.LowNumber + 1;
    const std::int32_t held =
        g < games.QuickPickCount ? bounds.NumbersDrawn : NumbersInPlay(games.Games[g], bounds);
    MatchOdds odds{};
    for (std::int32_t m = 0; m <= 6; ++m)
        odds[m] = MatchProbability(m, rangeSize, bounds.NumbersDrawn, held);
    return odds;
}

MatchOdds ExpectedMatchesPerDraw(const GameSet& games, const RunBounds& bounds) {
    MatchOdds expected{};
    for (std::int32_t g = 0; g < games.GameCount; ++g) {
        const MatchOdds odds = GameMatchOdds(games, g, bounds);
        for (std::int32_t m = 0; m <= 6; ++m)
            expected[m] += odds[m];
    }
    return expected;
}
