#include "core/rules_run.h"

#include <bit>
#include <cmath>

#include "core/poisson_count.h"
#include "core/tier_odds.h"

namespace {

std::int32_t Count(NumberMask mask) {
    return std::popcount(mask.low) + std::popcount(mask.high);
}

NumberMask Intersection(NumberMask a, NumberMask b) {
    return NumberMask{a.low & b.low, a.high & b.high};
}

// Adds `count` distinct balls of low..high that `taken` does not hold, each pick repeated
// until it is new, and returns the balls added.
NumberMask DrawBalls(RandomSource& random, const RulesDrum& drum, std::int32_t count,
                     NumberMask taken) {
    NumberMask added;
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t ball;
        do {
            ball = RandomInt(random, drum.Low, drum.High);
        } while (taken.Has(ball));
        taken.Add(ball);
        added.Add(ball);
    }
    return added;
}

// What each tier pays, worked out once for the run.
struct TierPayment {
    PrizeKind kind;
    Money amount;     // a fixed prize, or a pool
    double otherMean; // the other winners expected, for a pool or the jackpot
};

Money Times(Money amount, std::int64_t count) {
    return Money{amount.hundredths * count};
}

} // namespace

long double YearsOfDraws(const LotteryRules& rules, std::int64_t draws) {
    return static_cast<long double>(draws) / rules.DrawsPerWeek / 52;
}

long double OtherWinnersMean(const LotteryRules& rules, long double chance) {
    return static_cast<long double>(rules.TicketsPerDraw) * chance;
}

Money TierPool(const LotteryRules& rules, const RulesTier& tier) {
    const long double sales =
        static_cast<long double>(rules.TicketsPerDraw) * Units(rules.TicketPrice);
    return MoneyFromUnits(sales * tier.PoolShare);
}

Money JackpotGrowthPerDraw(const LotteryRules& rules) {
    const long double sales =
        static_cast<long double>(rules.TicketsPerDraw) * Units(rules.TicketPrice);
    return MoneyFromUnits(sales * rules.JackpotGrowth);
}

YearSample RulesYearSample(const LotteryRules& rules, const RulesTotals& totals) {
    return {static_cast<float>(YearsOfDraws(rules, totals.Draws)), totals.TotalSpent,
            totals.TotalWon, Money{}, totals.Jackpot};
}

RulesTotals PlayRulesRun(const LotteryRules& rules, const RulesRunSettings& settings,
                         RandomSource& random, const std::function<bool()>& stopRequested,
                         YearSeries* series) {
    const std::vector<long double> odds = TierOdds(rules);
    const std::size_t drums = rules.Drums.size();
    std::vector<int> tierOfPattern(PatternCount(rules), -1);
    std::vector<TierPayment> payments;
    for (std::size_t t = 0; t < rules.Tiers.size(); ++t) {
        const RulesTier& tier = rules.Tiers[t];
        for (std::size_t index : TierPatterns(rules, tier))
            tierOfPattern[index] = static_cast<int>(t);
        payments.push_back({tier.Kind,
                            tier.Kind == PrizeKind::Pool ? TierPool(rules, tier) : tier.Amount,
                            static_cast<double>(OtherWinnersMean(rules, odds[t]))});
    }
    std::array<std::size_t, kMostDrums> stride{};
    for (std::size_t d = 0, s = 1; d < drums;
         s *= static_cast<std::size_t>(rules.Drums[d].Drawn) + 1, ++d)
        stride[d] = s;
    const int jackpotTier = JackpotTier(rules);
    const double othersWinJackpot =
        jackpotTier < 0 ? 0
                        : -std::expm1(-payments[static_cast<std::size_t>(jackpotTier)].otherMean);
    const Money growth = JackpotGrowthPerDraw(rules);

    RulesTotals totals;
    totals.TierHits.assign(rules.Tiers.size(), 0);
    totals.TierWon.assign(rules.Tiers.size(), Money{});
    totals.Jackpot = rules.JackpotStart;
    std::vector<RulesGame> games = settings.Games;
    const auto ticketCount = static_cast<std::int64_t>(games.size());
    if (series) RecordYear(*series, 0, RulesYearSample(rules, totals));

    for (std::int64_t week = 0; week < settings.Weeks; ++week) {
        for (std::int32_t draw = 0; draw < rules.DrawsPerWeek; ++draw) {
            std::array<NumberMask, kMostDrums> drawn{};
            for (std::size_t d = 0; d < drums; ++d) {
                const RulesDrum& drum = rules.Drums[d];
                drawn[d] = DrawBalls(random, drum, drum.Drawn,
                                     drum.IsBonus() ? drawn[static_cast<std::size_t>(drum.LeftOf)]
                                                    : NumberMask{});
            }
            bool jackpotWon = false;
            bool targetHit = false;
            for (RulesGame& game : games) {
                std::size_t pattern = 0;
                for (std::size_t d = 0; d < drums; ++d) {
                    const RulesDrum& drum = rules.Drums[d];
                    if (game.QuickPick && !drum.IsBonus())
                        game.Picks[d] = DrawBalls(random, drum, drum.Drawn, NumberMask{});
                    const NumberMask& picks =
                        game.Picks[drum.IsBonus() ? static_cast<std::size_t>(drum.LeftOf) : d];
                    pattern +=
                        stride[d] * static_cast<std::size_t>(Count(Intersection(picks, drawn[d])));
                }
                const int tier = tierOfPattern[pattern];
                if (tier < 0) continue;
                const TierPayment& payment = payments[static_cast<std::size_t>(tier)];
                Money prize = payment.amount;
                if (payment.kind != PrizeKind::Fixed) {
                    const Money pot =
                        payment.kind == PrizeKind::Jackpot ? totals.Jackpot : payment.amount;
                    // A jackpot grown past what Money holds is no longer an amount to share.
                    const std::int64_t winners = 1 + PoissonCount(random, payment.otherMean);
                    prize = IsSaturated(pot) ? pot : Money{pot.hundredths / winners};
                    jackpotWon = jackpotWon || payment.kind == PrizeKind::Jackpot;
                }
                const auto t = static_cast<std::size_t>(tier);
                ++totals.TierHits[t];
                totals.TierWon[t] += prize;
                totals.TotalWon += prize;
                (game.QuickPick ? totals.QuickPicksWon : totals.FavouritesWon) += prize;
                targetHit = targetHit || tier == settings.StopTier;
            }
            if (!jackpotWon && jackpotTier >= 0)
                jackpotWon = UnitInterval(random) < othersWinJackpot;
            totals.Jackpot = jackpotWon ? rules.JackpotStart : totals.Jackpot + growth;
            ++totals.Draws;
            totals.Tickets += ticketCount;
            totals.TotalSpent += Times(rules.TicketPrice, ticketCount);
            if (targetHit) {
                totals.ReachedTarget = true;
                return totals;
            }
        }
        if (series && (week + 1) % 52 == 0)
            RecordYear(*series, static_cast<std::int32_t>((week + 1) / 52),
                       RulesYearSample(rules, totals));
        if (stopRequested && stopRequested()) {
            totals.Stopped = week + 1 < settings.Weeks;
            if (totals.Stopped) return totals;
        }
    }
    return totals;
}
