#include "core/expected_return.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "core/match_odds.h"

namespace {

using Spread = std::array<long double, kRolloverStates>; // entry k: chance of k roll-overs

// One jackpot step after a game with the given chance of six: a win resets it, otherwise after
// k roll-overs it rolls over with chance (18 − k) / 19 and resets with (k + 1) / 19.
Spread StepSpread(const Spread& spread, long double sixChance) {
    Spread next{};
    long double resets = 0;
    for (int k = 0; k < kRolloverStates; ++k) {
        resets += spread[k] * (k + 1) / 19;
        if (k + 1 < kRolloverStates) next[k + 1] = (1 - sixChance) * spread[k] * (18 - k) / 19;
    }
    next[0] = sixChance + (1 - sixChance) * resets;
    return next;
}

long double MeanJackpot(const Spread& spread,
                        const std::array<std::int64_t, kRolloverStates>& ladder) {
    long double mean = 0;
    for (int k = 0; k < kRolloverStates; ++k)
        mean += spread[k] * static_cast<long double>(ladder[k]);
    return mean;
}

bool Settled(const Spread& a, const Spread& b) {
    for (int k = 0; k < kRolloverStates; ++k)
        if (std::fabs(a[k] - b[k]) > 8 * LDBL_EPSILON) return false;
    return true;
}

// One way a draw can fall for the games' sixes. The draw equals at most one favorite's six
// numbers, so the favorites win together exactly when they hold the same numbers; a Quick Pick
// is drawn afresh, and wins with the same chance whatever the draw and the other games hold.
struct DrawCase {
    long double Chance = 0;
    std::vector<long double> SixChance; // per game, in the order the run checks them
};

bool SameNumbers(const NumberMask& a, const NumberMask& b) {
    return a.low == b.low && a.high == b.high;
}

std::vector<DrawCase> DrawCases(const GameSet& games, const RunBounds& bounds) {
    const std::int32_t rangeSize = bounds.HighNumber - bounds.LowNumber + 1;
    const long double oneDraw = MatchProbability(6, rangeSize, bounds.NumbersDrawn, 6);
    // The sets of numbers that a favorite can match six with, each once.
    std::vector<NumberMask> sixes;
    for (std::int32_t g = games.QuickPickCount; g < games.GameCount; ++g) {
        const NumberMask numbers = NumberSetInPlay(games.Games[g], bounds);
        if (GameMatchOdds(games, g, bounds)[6] > 0 &&
            std::ranges::none_of(sixes,
                                 [&](const NumberMask& m) { return SameNumbers(m, numbers); }))
            sixes.push_back(numbers);
    }
    // The draw is one of those sets, or none of them (drawn: null).
    auto caseOf = [&](long double chance, const NumberMask* drawn) {
        DrawCase drawCase{chance, std::vector<long double>(games.GameCount)};
        for (std::int32_t g = 0; g < games.GameCount; ++g)
            drawCase.SixChance[g] =
                g < games.QuickPickCount
                    ? oneDraw
                    : drawn && SameNumbers(*drawn, NumberSetInPlay(games.Games[g], bounds));
        return drawCase;
    };
    std::vector<DrawCase> cases = {
        caseOf(1 - oneDraw * static_cast<long double>(sixes.size()), nullptr)};
    for (const NumberMask& drawn : sixes)
        cases.push_back(caseOf(oneDraw, &drawn));
    return cases;
}

} // namespace

long double MeanPrizeDollars(const PrizeBand& band) {
    return 0.25L + (band.FewestDollars + band.MostDollars) / 2.0L;
}

std::array<std::int64_t, kRolloverStates> JackpotLadder(Money jackpotStart) {
    return ChainFromReset(jackpotStart).Millions;
}

long double ExpectedJackpotMillions(const GameSet& games, const RunBounds& bounds,
                                    Money jackpotStart, std::int64_t draws) {
    if (games.GameCount == 0 || draws <= 0) return 0;
    const auto ladder = JackpotLadder(jackpotStart);
    const std::vector<DrawCase> cases = DrawCases(games, bounds);

    // Plays one draw's games from the spread in each case, adding each game's expected jackpot
    // win; the draw is independent of the chain before it, so the cases mix by their chances.
    auto playDraw = [&](Spread& spread) {
        long double won = 0;
        Spread mixed{};
        for (const DrawCase& drawCase : cases) {
            Spread inCase = spread;
            for (long double chance : drawCase.SixChance) {
                won += drawCase.Chance * chance * MeanJackpot(inCase, ladder);
                inCase = StepSpread(inCase, chance);
            }
            for (int k = 0; k < kRolloverStates; ++k)
                mixed[k] += drawCase.Chance * inCase[k];
        }
        spread = mixed;
        return won;
    };

    Spread spread{};
    spread[0] = 1;
    long double won = 0;
    for (std::int64_t draw = 0; draw < draws; ++draw) {
        const Spread before = spread;
        const long double wonInDraw = playDraw(spread);
        won += wonInDraw;
        // Every reset forgets the past and one comes at least once in 19 games, so the spread
        // settles within a few hundred draws; from then on every draw is the same.
        if (Settled(before, spread))
            return won + wonInDraw * static_cast<long double>(draws - draw - 1);
    }
    return won;
}

std::optional<long double> ExpectedReturnPerDollar(const GameSet& games, const RunBounds& bounds,
                                                   Money costToPlay, Money jackpotStart,
                                                   std::int64_t draws) {
    const long double spent = Units(costToPlay) * games.GameCount *
                              static_cast<long double>(std::max<std::int64_t>(draws, 0));
    if (spent == 0) return std::nullopt;
    const MatchOdds perDraw = ExpectedMatchesPerDraw(games, bounds);
    long double lowerPrizes = 0;
    for (int m = 3; m <= 5; ++m)
        lowerPrizes += perDraw[m] * MeanPrizeDollars(kPrizeBands[m - 3]);
    const long double won =
        lowerPrizes * static_cast<long double>(draws) +
        1'000'000.0L * ExpectedJackpotMillions(games, bounds, jackpotStart, draws);
    return won / spent;
}
