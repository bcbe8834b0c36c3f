#include "core/rules_expectation.h"

#include <cmath>

#include "core/poisson_count.h"
#include "core/rules_run.h"
#include "core/tier_odds.h"

long double ExpectedFixedAndPoolPrize(const LotteryRules& rules) {
    const std::vector<long double> odds = TierOdds(rules);
    long double prize = 0; // in cents
    for (std::size_t t = 0; t < rules.Tiers.size(); ++t) {
        const RulesTier& tier = rules.Tiers[t];
        if (tier.Kind == PrizeKind::Fixed)
            prize += odds[t] * static_cast<long double>(tier.Amount.hundredths);
        if (tier.Kind == PrizeKind::Pool)
            prize +=
                odds[t] * ExpectedShare(TierPool(rules, tier), OtherWinnersMean(rules, odds[t]));
    }
    return prize;
}

namespace {

// What one ticket's chance of the jackpot is worth for each cent in it: the chance, times the
// expected share against a Poisson count of other winners, (1 - e^-m) / m.
long double JackpotWorthPerCent(const LotteryRules& rules, long double chance) {
    const long double others = OtherWinnersMean(rules, chance);
    return chance * (others > 0 ? -std::expm1(-others) / others : 1);
}

} // namespace

long double ExpectedReturnAtStart(const LotteryRules& rules) {
    long double prize = ExpectedFixedAndPoolPrize(rules);
    if (const int jackpot = JackpotTier(rules); jackpot >= 0)
        prize += JackpotWorthPerCent(rules, TierOdds(rules)[static_cast<std::size_t>(jackpot)]) *
                 static_cast<long double>(rules.JackpotStart.hundredths);
    return prize / static_cast<long double>(rules.TicketPrice.hundredths);
}

std::optional<long double> ExpectedRulesReturn(const LotteryRules& rules,
                                               const RulesTickets& tickets, std::int64_t weeks) {
    const std::int64_t perDraw = tickets.Favourites + tickets.QuickPicks;
    const long double draws = static_cast<long double>(weeks) * rules.DrawsPerWeek;
    const long double spent = draws * static_cast<long double>(perDraw) *
                              static_cast<long double>(rules.TicketPrice.hundredths);
    if (spent <= 0) return std::nullopt;
    long double won = draws * static_cast<long double>(perDraw) * ExpectedFixedAndPoolPrize(rules);

    const int jackpot = JackpotTier(rules);
    if (jackpot >= 0) {
        const long double chance = TierOdds(rules)[static_cast<std::size_t>(jackpot)];
        const long double others = OtherWinnersMean(rules, chance);
        // The chance that the jackpot survives a draw: no game of the player's and no one else
        // hits it.
        const long double playerMisses =
            (1 - tickets.DistinctFavourites * chance) * std::pow(1 - chance, tickets.QuickPicks);
        const long double survives = playerMisses * std::exp(-others);
        const long double start = static_cast<long double>(rules.JackpotStart.hundredths);
        const long double growth = static_cast<long double>(JackpotGrowthPerDraw(rules).hundredths);
        // Expected jackpot at each draw, summed; once it stops changing the rest of the draws
        // add the same.
        long double expectedJackpot = start;
        long double sum = 0;
        const auto drawCount = static_cast<std::int64_t>(draws);
        for (std::int64_t d = 0; d < drawCount; ++d) {
            sum += expectedJackpot;
            const long double next = survives * (expectedJackpot + growth) + (1 - survives) * start;
            if (next == expectedJackpot) {
                sum += expectedJackpot * static_cast<long double>(drawCount - d - 1);
                break;
            }
            expectedJackpot = next;
        }
        won += static_cast<long double>(perDraw) * JackpotWorthPerCent(rules, chance) * sum;
    }
    return won / spent;
}
