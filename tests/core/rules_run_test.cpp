#include "core/rules_run.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <vector>

#include "core/poisson_count.h"
#include "core/rules_expectation.h"
#include "core/tier_odds.h"

namespace {

RulesTier Tier(std::string name, std::vector<std::int32_t> matches, PrizeKind kind,
               std::int64_t cents = 0, long double share = 0) {
    return RulesTier{std::move(name), std::move(matches), kind, Money{cents}, share};
}

// Two drums of their own, a pool tier and a tier that takes any count of the second drum.
LotteryRules TwoDrums() {
    LotteryRules rules;
    rules.Name = "3 of 9 + 2 of 5";
    rules.Drums = {{1, 9, 3, -1}, {1, 5, 2, -1}};
    rules.Tiers = {Tier("3+2", {3, 2}, PrizeKind::Jackpot),
                   Tier("3+1", {3, 1}, PrizeKind::Fixed, 5000),
                   Tier("2+*", {2, kAnyMatches}, PrizeKind::Pool, 0, 0.10L),
                   Tier("1+2", {1, 2}, PrizeKind::Fixed, 200)};
    rules.TicketPrice = Money{100};
    rules.DrawsPerWeek = 2;
    rules.TicketsPerDraw = 40;
    rules.JackpotStart = Money{10'000};
    rules.JackpotGrowth = 0.30L;
    return rules;
}

// One drum and a bonus ball drawn from the balls it left.
LotteryRules WithBonus() {
    LotteryRules rules = TwoDrums();
    rules.Name = "4 of 10 + bonus";
    rules.Drums = {{1, 10, 4, -1}, {1, 10, 1, 0}};
    rules.Tiers = {Tier("4+*", {4, kAnyMatches}, PrizeKind::Jackpot),
                   Tier("3+1", {3, 1}, PrizeKind::Pool, 0, 0.05L),
                   Tier("3+0", {3, 0}, PrizeKind::Fixed, 1000),
                   Tier("2+1", {2, 1}, PrizeKind::Fixed, 300)};
    return rules;
}

// Every set of `count` numbers of 1..n, as masks of bits 1..n.
std::vector<std::uint64_t> Combinations(int n, int count) {
    std::vector<std::uint64_t> sets;
    for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << n); ++bits)
        if (std::popcount(bits) == count) sets.push_back(bits << 1);
    return sets;
}

// The odds of each tier by playing the ticket 1..K of every drum against every draw there
// is, each draw counted once: the tiers as the test writes them.
std::vector<long double> OddsByEnumeration(bool bonus, const std::function<int(int, int)>& tierOf,
                                           std::size_t tiers) {
    std::vector<long double> hits(tiers, 0);
    long double draws = 0;
    if (!bonus) {
        const std::uint64_t ticket1 = 0b1110, ticket2 = 0b110;
        for (std::uint64_t d1 : Combinations(9, 3))
            for (std::uint64_t d2 : Combinations(5, 2)) {
                ++draws;
                const int tier = tierOf(std::popcount(d1 & ticket1), std::popcount(d2 & ticket2));
                if (tier >= 0) ++hits[static_cast<std::size_t>(tier)];
            }
    } else {
        const std::uint64_t ticket = 0b11110;
        for (std::uint64_t d1 : Combinations(10, 4))
            for (int ball = 1; ball <= 10; ++ball) {
                if ((d1 >> ball) & 1) continue;
                ++draws;
                const int tier =
                    tierOf(std::popcount(d1 & ticket), static_cast<int>((ticket >> ball) & 1));
                if (tier >= 0) ++hits[static_cast<std::size_t>(tier)];
            }
    }
    for (long double& h : hits)
        h /= draws;
    return hits;
}

// Each tier as the test writes it: the first drum's matches and the second's (or the bonus).
TEST(RulesOddsTest, OddsMatchEveryDrawEnumerated) {
    const std::function<int(int, int)> twoDrums = [](int m1, int m2) {
        if (m1 == 3) return m2 == 2 ? 0 : m2 == 1 ? 1 : -1;
        if (m1 == 2) return 2;
        return m1 == 1 && m2 == 2 ? 3 : -1;
    };
    const std::function<int(int, int)> withBonus = [](int m1, int bonus) {
        if (m1 == 4) return 0;
        if (m1 == 3) return bonus == 1 ? 1 : 2;
        return m1 == 2 && bonus == 1 ? 3 : -1;
    };
    for (const bool bonus : {false, true}) {
        const LotteryRules rules = bonus ? WithBonus() : TwoDrums();
        const std::vector<long double> expected =
            OddsByEnumeration(bonus, bonus ? withBonus : twoDrums, 4);
        const std::vector<long double> odds = TierOdds(rules);
        for (std::size_t t = 0; t < odds.size(); ++t)
            EXPECT_NEAR(odds[t], expected[t], 1e-15L) << rules.Name << " " << rules.Tiers[t].Name;
    }
}

TEST(RulesOddsTest, PatternsSumToOne) {
    for (const LotteryRules& rules : {TwoDrums(), WithBonus()}) {
        long double sum = 0;
        for (long double chance : PatternOdds(rules))
            sum += chance;
        EXPECT_NEAR(sum, 1.0L, 1e-15L) << rules.Name;
    }
}

// The share of a pool against a Poisson count of others is pool (1 - e^-m) / m before the
// run rounds it down to the cent, which takes less than a cent.
TEST(RulesOddsTest, ExpectedShareIsThePoolFormulaLessUnderACent) {
    for (const long double mean : {0.0L, 0.001L, 0.7L, 9.5L, 10.5L, 400.0L, 1.0e6L}) {
        const Money pool{123'456'789};
        const long double formula =
            mean > 0 ? pool.hundredths * -std::expm1(-mean) / mean : pool.hundredths;
        const long double share = ExpectedShare(pool, mean);
        EXPECT_LE(share, formula + 1e-6L) << mean;
        EXPECT_GT(share, formula - 1) << mean;
    }
}

TEST(RulesOddsTest, PoissonCountsHaveTheirMeanAndVariance) {
    RandomSource random(3);
    for (const double mean : {0.3, 4.0, 9.99, 10.0, 55.5, 2.5e5}) {
        constexpr int kCounts = 200'000;
        long double sum = 0, squares = 0;
        for (int i = 0; i < kCounts; ++i) {
            const auto k = static_cast<long double>(PoissonCount(random, mean));
            sum += k;
            squares += k * k;
        }
        const long double average = sum / kCounts;
        const long double variance = squares / kCounts - average * average;
        // Five standard errors of the mean; the variance within 2 %.
        EXPECT_NEAR(average, mean, 5 * std::sqrt(mean / kCounts)) << mean;
        EXPECT_NEAR(variance / mean, 1.0, 0.02) << mean;
    }
}

RulesGame Favourite(std::initializer_list<int> first, std::initializer_list<int> second) {
    RulesGame game;
    for (int n : first)
        game.Picks[0].Add(n);
    for (int n : second)
        game.Picks[1].Add(n);
    return game;
}

// The run draws the bonus ball from the balls left and checks it against the game's picks:
// each tier comes as often as its odds say, within four standard errors.
TEST(RulesRunTest, TiersComeAsOftenAsTheirOdds) {
    for (const LotteryRules& rules : {TwoDrums(), WithBonus()}) {
        RulesRunSettings settings;
        settings.Weeks = 100'000;
        settings.Games = {RulesGame{true, {}}, Favourite({1, 5, 9, 10}, {})};
        if (rules.Drums[1].LeftOf < 0) settings.Games[1] = Favourite({1, 5, 9}, {2, 3});
        RandomSource random(17);
        const RulesTotals totals = PlayRulesRun(rules, settings, random, nullptr);
        const std::vector<long double> odds = TierOdds(rules);
        for (std::size_t t = 0; t < odds.size(); ++t) {
            const long double expected = odds[t] * static_cast<long double>(totals.Tickets);
            EXPECT_NEAR(static_cast<long double>(totals.TierHits[t]), expected,
                        4 * std::sqrt(expected))
                << rules.Name << " " << rules.Tiers[t].Name;
        }
    }
}

TEST(RulesRunTest, StopsAfterTheDrawThatWinsTheTargetTier) {
    RulesRunSettings settings;
    settings.Weeks = 100'000;
    settings.Games = {RulesGame{true, {}}};
    settings.StopTier = 0; // the jackpot of 3 of 9 + 2 of 5: 1 in 840
    RandomSource random(5);
    const RulesTotals totals = PlayRulesRun(TwoDrums(), settings, random, nullptr);
    EXPECT_TRUE(totals.ReachedTarget);
    EXPECT_EQ(totals.TierHits[0], 1);
    EXPECT_LT(totals.Draws, 100'000 * 2);
}

TEST(RulesRunTest, SameSeedSameRun) {
    RulesRunSettings settings;
    settings.Weeks = 500;
    settings.Games = {RulesGame{true, {}}, Favourite({1, 5, 9}, {2, 3})};
    RandomSource first(9), second(9);
    const RulesTotals a = PlayRulesRun(WithBonus(), settings, first, nullptr);
    const RulesTotals b = PlayRulesRun(WithBonus(), settings, second, nullptr);
    EXPECT_EQ(a.TierHits, b.TierHits);
    EXPECT_EQ(a.TotalWon, b.TotalWon);
}

} // namespace
