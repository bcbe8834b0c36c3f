#include "core/expected_return.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/match_odds.h"
#include "core/memory_binding.h"
#include "core/money_rules.h"
#include "core/run.h"

namespace {

TEST(ExpectedReturnTest, MeanPrizesOfTheThreeBands) {
    EXPECT_EQ(MeanPrizeDollars(kPrizeBands[0]), 4.75L);
    EXPECT_EQ(MeanPrizeDollars(kPrizeBands[1]), 62.75L);
    EXPECT_EQ(MeanPrizeDollars(kPrizeBands[2]), 6000.25L);
}

TEST(ExpectedReturnTest, BandsAreThoseTheDrawsUse) {
    RandomSource random(7);
    std::array<Money, 3> least{kMoneyMax, kMoneyMax, kMoneyMax};
    std::array<Money, 3> most{kMoneyMin, kMoneyMin, kMoneyMin};
    for (int draw = 0; draw < 200'000; ++draw) {
        const DrawPrizes prizes = DrawPrizesOfDraw(random);
        const std::array<Money, 3> drawn = {prizes.Prize3, prizes.Prize4, prizes.Prize5};
        for (int c = 0; c < 3; ++c) {
            least[c] = std::min(least[c], drawn[c]);
            most[c] = std::max(most[c], drawn[c]);
        }
    }
    // $3.00 to $6.50, $45.00 to $80.50 and $4,000.00 to $8,000.50.
    const std::array<std::int64_t, 3> fewest = {300, 4'500, 400'000};
    const std::array<std::int64_t, 3> largest = {650, 8'050, 800'050};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(least[c].hundredths, fewest[c]) << c;
        EXPECT_EQ(most[c].hundredths, largest[c]) << c;
    }
}

TEST(ExpectedReturnTest, LadderOfTheDefaultJackpot) {
    const auto ladder = JackpotLadder(Money{300});
    EXPECT_EQ(std::vector<std::int64_t>(ladder.begin(), ladder.begin() + 7),
              (std::vector<std::int64_t>{3, 6, 10, 14, 19, 24, 30}));
}

struct Lottery {
    MemoryBinding window;
    RunBounds bounds;
    GameSet games;
    Lottery(RunBounds b, std::vector<std::array<std::string, kRowCells>> rows, int quickPicks)
        : bounds(b) {
        for (int row = 0; row < quickPicks; ++row)
            window.Grid[row].QuickPick = true;
        for (std::size_t r = 0; r < rows.size(); ++r)
            window.Grid[quickPicks + r].Cells = rows[r];
        games = BuildGameSet(window, bounds);
    }
};

TEST(ExpectedReturnTest, FirstDrawsFollowTheChainByHand) {
    const Lottery one({1, 12, 6}, {}, 1);
    const long double six = MatchProbability(6, 12, 6, 6);
    const auto j = JackpotLadder(Money{300});
    EXPECT_NEAR(ExpectedJackpotMillions(one.games, one.bounds, Money{300}, 1), six * j[0], 1e-15L);
    // The second game sees no roll-over after a win or a reset, one after a roll-over.
    const long double second = six * j[0] + (1 - six) * (j[1] * 18.0L / 19 + j[0] * 1.0L / 19);
    EXPECT_NEAR(ExpectedJackpotMillions(one.games, one.bounds, Money{300}, 2),
                six * j[0] + six * second, 1e-15L);
}

TEST(ExpectedReturnTest, LongRunSettlesOnTheStationaryRollOverShares) {
    // A game that can never match six leaves the chain to the roll-over draws alone: after k
    // roll-overs the next comes with chance (18 - k) / 19, so k is held with a share in
    // proportion to the product of those chances up to k.
    const Lottery blind({1, 53, 6}, {{"01", "02", "03", "04", "05", "60"}}, 0);
    const auto ladder = JackpotLadder(Money{300});
    long double weight = 1;
    long double weights = 0;
    long double weightedJackpot = 0;
    for (int k = 0; k < kRolloverStates; ++k) {
        weights += weight;
        weightedJackpot += weight * ladder[k];
        weight *= (18.0L - k) / 19;
    }
    const long double stationary = weightedJackpot / weights;
    // The same chain for one game that can: its chance of six times that mean, in the long run.
    const Lottery clean({1, 53, 6}, {{"01", "02", "03", "04", "05", "06"}}, 0);
    const std::int64_t draws = 40'000'000;
    const long double six = MatchProbability(6, 53, 6, 6);
    EXPECT_EQ(ExpectedJackpotMillions(blind.games, blind.bounds, Money{300}, draws), 0);
    EXPECT_NEAR(ExpectedJackpotMillions(clean.games, clean.bounds, Money{300}, draws) / draws,
                six * stationary, six * stationary * 1e-6);
}

TEST(ExpectedReturnTest, NothingSpentHasNoReturn) {
    const Lottery one({1, 53, 6}, {}, 1);
    EXPECT_FALSE(ExpectedReturnPerDollar(one.games, one.bounds, Money{0}, Money{300}, 100));
    const Lottery none({1, 53, 6}, {}, 0);
    EXPECT_FALSE(ExpectedReturnPerDollar(none.games, none.bounds, Money{100}, Money{300}, 100));
}

// The mean return of many seeded runs agrees with the exact figure within four standard
// errors. Small ranges make the jackpot won often enough to weigh in clearly: six numbers from
// nine win it once in 84 games, where the roll-over odds rule the chain; from seven, once in
// 7, where the resets after a win do. A slip in either shows.
class ExpectedReturnAgainstRuns : public testing::TestWithParam<int> {};

TEST_P(ExpectedReturnAgainstRuns, AgreesWithTheMeanOfManySeededRuns) {
    SimulationOptions options;
    options.HighNumber = GetParam();
    options.WeeksToPlay = 160;
    options.StopOn = 0;
    options.CostToPlay = Money{200};
    // Two Quick Picks, a clean game and one with a number the range never draws.
    Lottery lottery({1, GetParam(), 6},
                    {{"01", "02", "03", "04", "05", "06"}, {"03", "04", "05", "07", "06", "40"}},
                    2);
    const std::int64_t draws = std::int64_t{options.WeeksToPlay} * options.DrawsPerWeek;
    const long double expected = *ExpectedReturnPerDollar(
        lottery.games, lottery.bounds, options.CostToPlay, options.JackpotStart, draws);

    constexpr int kRuns = 7'000;
    long double sum = 0;
    long double squares = 0;
    for (int run = 0; run < kRuns; ++run) {
        SimulationTotals totals;
        RandomSource random(static_cast<std::uint64_t>(run));
        SimulationOptions played = options;
        ASSERT_TRUE(RunSimulation(played, totals, lottery.window, random));
        const long double back = Units(totals.TotalWon) / Units(totals.TotalSpent);
        sum += back;
        squares += back * back;
    }
    const long double mean = sum / kRuns;
    const long double error = std::sqrt((squares / kRuns - mean * mean) / (kRuns - 1));
    EXPECT_NEAR(mean, expected, 4 * error) << "standard error " << error;
    EXPECT_LT(error, expected / 200) << "too few runs to tell a slip in the rules";
}

INSTANTIATE_TEST_SUITE_P(SmallRanges, ExpectedReturnAgainstRuns, testing::Values(9, 7));

} // namespace
