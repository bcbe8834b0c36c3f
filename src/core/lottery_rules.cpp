#include "core/lottery_rules.h"

int JackpotTier(const LotteryRules& rules) {
    for (std::size_t t = 0; t < rules.Tiers.size(); ++t)
        if (rules.Tiers[t].Kind == PrizeKind::Jackpot) return static_cast<int>(t);
    return -1;
}

std::size_t PatternCount(const LotteryRules& rules) {
    std::size_t count = 1;
    for (const RulesDrum& drum : rules.Drums)
        count *= static_cast<std::size_t>(drum.Drawn) + 1;
    return count;
}

std::vector<std::int32_t> PatternMatches(const LotteryRules& rules, std::size_t index) {
    std::vector<std::int32_t> matches;
    for (const RulesDrum& drum : rules.Drums) {
        const std::size_t radix = static_cast<std::size_t>(drum.Drawn) + 1;
        matches.push_back(static_cast<std::int32_t>(index % radix));
        index /= radix;
    }
    return matches;
}

std::vector<std::size_t> TierPatterns(const LotteryRules& rules, const RulesTier& tier) {
    std::vector<std::size_t> patterns;
    for (std::size_t index = 0; index < PatternCount(rules); ++index) {
        const std::vector<std::int32_t> matches = PatternMatches(rules, index);
        bool wins = true;
        for (std::size_t d = 0; d < matches.size(); ++d)
            wins = wins && (tier.Matches[d] == kAnyMatches || tier.Matches[d] == matches[d]);
        if (wins) patterns.push_back(index);
    }
    return patterns;
}
