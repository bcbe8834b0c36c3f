#include "core/tier_odds.h"

#include <numeric>

long double Choose(std::int32_t n, std::int32_t k) {
    if (k < 0 || n < 0 || k > n) return 0;
    if (k > n - k) k = n - k;
    long double result = 1;
    for (std::int32_t i = 1; i <= k; ++i)
        result = result * (n - k + i) / i; // each step is a whole number: C(n - k + i, i)
    return result;
}

namespace {

// A game's picks of the drum, the balls drawn from it, and m of them matched: the chance as
// the hypergeometric law gives it, picks and draws from a drum of `balls`.
long double Hypergeometric(std::int32_t balls, std::int32_t picks, std::int32_t drawn,
                           std::int32_t matched) {
    return Choose(picks, matched) * Choose(balls - picks, drawn - matched) / Choose(balls, drawn);
}

long double PatternChance(const LotteryRules& rules, const std::vector<std::int32_t>& matches) {
    long double chance = 1;
    for (std::size_t d = 0; d < rules.Drums.size(); ++d) {
        const RulesDrum& drum = rules.Drums[d];
        if (!drum.IsBonus()) {
            chance *= Hypergeometric(drum.High - drum.Low + 1, drum.Drawn, drum.Drawn, matches[d]);
            continue;
        }
        // The balls left in the main drum hold the game's picks that it did not match.
        const RulesDrum& main = rules.Drums[static_cast<std::size_t>(drum.LeftOf)];
        const std::int32_t left = main.High - main.Low + 1 - main.Drawn;
        const std::int32_t unmatched = main.Drawn - matches[static_cast<std::size_t>(drum.LeftOf)];
        chance *= Hypergeometric(left, unmatched, drum.Drawn, matches[d]);
    }
    return chance;
}

} // namespace

std::vector<long double> PatternOdds(const LotteryRules& rules) {
    std::vector<long double> odds(PatternCount(rules));
    for (std::size_t index = 0; index < odds.size(); ++index)
        odds[index] = PatternChance(rules, PatternMatches(rules, index));
    return odds;
}

std::vector<long double> TierOdds(const LotteryRules& rules) {
    const std::vector<long double> patterns = PatternOdds(rules);
    std::vector<long double> odds;
    for (const RulesTier& tier : rules.Tiers) {
        long double chance = 0;
        for (std::size_t index : TierPatterns(rules, tier))
            chance += patterns[index];
        odds.push_back(chance);
    }
    return odds;
}

long double AnyTierOdds(const LotteryRules& rules) {
    const std::vector<long double> odds = TierOdds(rules);
    return std::accumulate(odds.begin(), odds.end(), 0.0L);
}
