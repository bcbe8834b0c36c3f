#include "core/expected_return.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/match_odds.h"
#include "core/memory_binding.h"
#include "core/money_rules.h"
#include "core/run.h"
#include "run_model.h"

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

// A second, plain working of the jackpot: every possible draw and every possible pick of each
// Quick Pick, each with its chance, the games checked in order against the one draw they fall
// into. Slow, but it knows nothing of which games win together.
long double EnumeratedJackpotMillions(int high, const std::vector<std::vector<int>>& favorites,
                                      int quickPicks, std::int64_t draws) {
    std::vector<std::uint64_t> sets; // every six of 1..high as a bit set
    for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << high); ++bits)
        if (std::popcount(bits) == 6) sets.push_back(bits << 1);
    std::vector<std::uint64_t> games;
    for (const auto& numbers : favorites) {
        std::uint64_t bits = 0;
        for (int n : numbers)
            bits |= std::uint64_t{1} << n;
        games.push_back(bits);
    }
    const auto ladder = JackpotLadder(Money{300});
    const long double each = 1.0L / static_cast<long double>(sets.size());
    std::array<long double, kRolloverStates> chain{};
    chain[0] = 1;
    long double won = 0;
    for (std::int64_t draw = 0; draw < draws; ++draw) {
        std::array<long double, kRolloverStates> next{};
        // The outcome index counts the draw and each Quick Pick's pick in base sets.size().
        std::int64_t outcomes = 1;
        for (int q = 0; q <= quickPicks; ++q)
            outcomes *= static_cast<std::int64_t>(sets.size());
        for (std::int64_t outcome = 0; outcome < outcomes; ++outcome) {
            std::int64_t rest = outcome;
            const std::uint64_t drawn = sets[rest % sets.size()];
            long double chance = each;
            std::vector<bool> six;
            for (int q = 0; q < quickPicks; ++q) {
                rest /= static_cast<std::int64_t>(sets.size());
                six.push_back(sets[rest % sets.size()] == drawn);
                chance *= each;
            }
            for (std::uint64_t game : games)
                six.push_back(game == drawn);
            std::array<long double, kRolloverStates> state = chain;
            for (bool wins : six) {
                std::array<long double, kRolloverStates> after{};
                for (int k = 0; k < kRolloverStates; ++k) {
                    if (wins) {
                        won += chance * state[k] * ladder[k];
                        after[0] += state[k];
                    } else {
                        after[0] += state[k] * (k + 1) / 19;
                        if (k < kMostRollovers) after[k + 1] += state[k] * (18 - k) / 19;
                    }
                }
                state = after;
            }
            for (int k = 0; k < kRolloverStates; ++k)
                next[k] += chance * state[k];
        }
        chain = next;
    }
    return won;
}

struct RepeatCase {
    const char* name;
    int high;
    std::vector<std::vector<int>> favorites;
    int quickPicks;
};

class JackpotOfRepeatedGames : public testing::TestWithParam<RepeatCase> {};

TEST_P(JackpotOfRepeatedGames, IsTheSumOverEveryDrawAndPick) {
    const RepeatCase& c = GetParam();
    std::vector<std::array<std::string, kRowCells>> rows;
    for (const auto& numbers : c.favorites) {
        std::array<std::string, kRowCells> row;
        for (int i = 0; i < kRowCells; ++i)
            row[i] = std::to_string(numbers[i]);
        rows.push_back(row);
    }
    const Lottery lottery({1, c.high, 6}, rows, c.quickPicks);
    for (std::int64_t draws : {1, 2, 7}) {
        const long double exact =
            EnumeratedJackpotMillions(c.high, c.favorites, c.quickPicks, draws);
        EXPECT_NEAR(ExpectedJackpotMillions(lottery.games, lottery.bounds, Money{300}, draws),
                    exact, exact * 1e-15L)
            << draws << " draws";
    }
}

INSTANTIATE_TEST_SUITE_P(
    SmallRanges, JackpotOfRepeatedGames,
    testing::Values(RepeatCase{"OneGameTwice", 7, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}}, 0},
                    RepeatCase{"TwoDifferentGames", 7, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}}, 0},
                    RepeatCase{"RepeatsAroundAnother",
                               8,
                               {{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6}},
                               0},
                    RepeatCase{"QuickPicksThatMayEqualAFavorite",
                               7,
                               {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
                               2}),
    [](const testing::TestParamInfo<RepeatCase>& info) { return info.param.name; });

// The mean return of many seeded runs, played by the plain model of the run, agrees with the
// exact figure within four standard errors. Small ranges make the jackpot won often enough to
// weigh in clearly: six numbers from nine win it once in 84 games, where the roll-over odds
// rule the chain; from seven, once in 7, where the resets after a win do. A slip in either
// shows, and so does a game counted as if it won apart from its copy.
struct SeededCase {
    const char* name;
    int high;
    std::vector<std::array<std::string, kRowCells>> favorites;
    int quickPicks;
};

class ExpectedReturnAgainstRuns : public testing::TestWithParam<SeededCase> {};

TEST_P(ExpectedReturnAgainstRuns, AgreesWithTheMeanOfManySeededRuns) {
    const SeededCase& c = GetParam();
    ModelRun model;
    model.Options.HighNumber = c.high;
    model.Options.WeeksToPlay = 160;
    model.Options.StopOn = 0;
    model.Options.CostToPlay = Money{200};
    const Lottery lottery({1, c.high, 6}, c.favorites, c.quickPicks);
    model.Grid = lottery.window.Grid;
    const std::int64_t draws = std::int64_t{model.Options.WeeksToPlay} * model.Options.DrawsPerWeek;
    const long double expected = *ExpectedReturnPerDollar(
        lottery.games, lottery.bounds, model.Options.CostToPlay, model.Options.JackpotStart, draws);

    constexpr int kRuns = 7'000;
    long double sum = 0;
    long double squares = 0;
    for (int run = 0; run < kRuns; ++run) {
        model.Seed = static_cast<std::uint64_t>(run);
        const ModelOutcome outcome = PlayModelRun(model);
        const long double back = static_cast<long double>(outcome.TotalWon) /
                                 static_cast<long double>(outcome.TotalSpent);
        sum += back;
        squares += back * back;
    }
    const long double mean = sum / kRuns;
    const long double error = std::sqrt((squares / kRuns - mean * mean) / (kRuns - 1));
    EXPECT_NEAR(mean, expected, 4 * error) << "standard error " << error;
    EXPECT_LT(error, expected / 100) << "too few runs to tell a slip in the rules";
}

const std::array<std::string, kRowCells> kSmallGame = {"01", "02", "03", "04", "05", "06"};

// Two Quick Picks, a clean game and one with a number the range never draws; one game twice;
// one game ten times.
INSTANTIATE_TEST_SUITE_P(
    SmallRanges, ExpectedReturnAgainstRuns,
    testing::Values(
        SeededCase{"MixedOf9", 9, {kSmallGame, {"03", "04", "05", "07", "06", "40"}}, 2},
        SeededCase{"MixedOf7", 7, {kSmallGame, {"03", "04", "05", "07", "06", "40"}}, 2},
        SeededCase{"TwiceOf9", 9, {kSmallGame, kSmallGame}, 0},
        SeededCase{"TenTimesOf7",
                   7,
                   {kSmallGame, kSmallGame, kSmallGame, kSmallGame, kSmallGame, kSmallGame,
                    kSmallGame, kSmallGame, kSmallGame, kSmallGame},
                   0}),
    [](const testing::TestParamInfo<SeededCase>& info) { return info.param.name; });

} // namespace
