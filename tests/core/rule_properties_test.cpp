// Properties of the rules that need no model of the run.

#include <gtest/gtest.h>

#include <cmath>

#include "core/money_rules.h"
#include "core/random_games.h"

namespace {

// After k roll-overs the next step rolls over with chance (18 − k) / 19, so a chain of exactly
// k roll-overs before a reset has chance (k + 1) / 19 × Π(j < k) (18 − j) / 19.
TEST(RulePropertiesTest, RollOverChainLengthsFollowTheirShares) {
    SimulationOptions options;
    MoneyState state = SetUpMoney(1, options);
    RandomSource random(99);
    std::array<std::int64_t, 19> chains{};
    std::int64_t chainCount = 0;
    for (int step = 0; step < 2'000'000; ++step) {
        const std::int32_t before = state.RolloverCount;
        StepJackpot(state, RandomInt(random, 0, 18), options.JackpotStart);
        if (state.RolloverCount == 0) {
            ++chains[before];
            ++chainCount;
        }
    }
    double goOn = 1;
    for (int k = 0; k <= 18; ++k) {
        const double p = goOn * (k + 1) / 19;
        goOn *= (18.0 - k) / 19;
        const double expected = chainCount * p;
        EXPECT_NEAR(static_cast<double>(chains[k]), expected,
                    5 * std::sqrt(chainCount * p * (1 - p)) + 1)
            << k << " roll-overs";
    }
}

TEST(RulePropertiesTest, JackpotOfThreeMillionRollsOverAsTheLotteryAnnouncesIt) {
    SimulationOptions options;
    MoneyState state = SetUpMoney(1, options);
    std::vector<std::int64_t> jackpots = {state.Jackpot()};
    for (int i = 0; i < 6; ++i) {
        StepJackpot(state, 18, options.JackpotStart);
        jackpots.push_back(state.Jackpot());
    }
    EXPECT_EQ(jackpots, (std::vector<std::int64_t>{3, 6, 10, 14, 19, 24, 30}));
}

// The run refills before every draw, so the same game differs from one draw to the next.
TEST(RulePropertiesTest, AQuickPickDiffersBetweenTwoDrawsOfAWeek) {
    RandomSource random(5);
    const RangePicker picker({1, 53, 6});
    RangeMask<false> game;
    FillQuickPicks(random, picker, std::span(&game, 1));
    const RangeMask<false> firstDraw = game;
    FillQuickPicks(random, picker, std::span(&game, 1));
    EXPECT_NE(MaskNumbers(game, 1), MaskNumbers(firstDraw, 1));
}

} // namespace
