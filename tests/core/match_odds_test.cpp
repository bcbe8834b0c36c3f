#include "core/match_odds.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/memory_binding.h"

namespace {

TEST(MatchOddsTest, SixOfFortyNine) {
    EXPECT_NEAR(1 / MatchProbability(3, 49, 6, 6), 56.66L, 0.01L);
    EXPECT_NEAR(1 / MatchProbability(4, 49, 6, 6), 1032.4L, 0.1L);
    EXPECT_NEAR(1 / MatchProbability(5, 49, 6, 6), 54200.8L, 0.1L);
    EXPECT_NEAR(1 / MatchProbability(6, 49, 6, 6), 13983816.0L, 0.5L);
}

TEST(MatchOddsTest, ClassesAddUpToOneAndNoGameMatchesMoreThanItHolds) {
    for (int held = 0; held <= 6; ++held) {
        long double total = 0;
        for (int m = 0; m <= 6; ++m)
            total += MatchProbability(m, 53, 6, held);
        EXPECT_NEAR(total, 1.0L, 1e-15L) << held;
        EXPECT_EQ(MatchProbability(held + 1, 53, 6, held), 0) << held;
    }
    EXPECT_EQ(MatchProbability(6, 6, 6, 6), 1);
}

// Every draw of 3 from 1..8, counted plainly: how often each game matches m numbers.
std::vector<long double> CountedPerDraw(const std::vector<std::vector<int>>& games) {
    std::vector<long double> counts(7, 0);
    int draws = 0;
    for (int a = 1; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b)
            for (int c = b + 1; c <= 8; ++c) {
                ++draws;
                for (const auto& game : games) {
                    int matches = 0;
                    std::vector<int> seen;
                    for (int number : game) {
                        bool repeat = false;
                        for (int s : seen)
                            repeat = repeat || s == number;
                        seen.push_back(number);
                        if (!repeat && (number == a || number == b || number == c)) ++matches;
                    }
                    ++counts[matches];
                }
            }
    for (long double& count : counts)
        count /= draws;
    return counts;
}

TEST(MatchOddsTest, GamesWithRepeatsAndNumbersOutOfRangeMatchAsTheirDistinctNumbersInRange) {
    MemoryBinding window;
    window.Grid[0].QuickPick = true;
    window.Grid[1].Cells = {"02", "05", "07"};
    window.Grid[2].Cells = {"04", "04", "06"}; // a hand-edited settings file can hold repeats
    window.Grid[3].Cells = {"03", "09", "40"}; // the range was narrowed after they were entered
    window.Grid[4].Cells = {"05", "05", "05"};
    const RunBounds bounds{1, 8, 3};
    const GameSet games = BuildGameSet(window, bounds);
    ASSERT_EQ(games.GameCount, 5);

    const MatchOdds expected = ExpectedMatchesPerDraw(games, bounds);
    // The Quick Pick is a clean game of three; the plain count plays it as 1, 2, 3.
    const std::vector<long double> counted =
        CountedPerDraw({{1, 2, 3}, {2, 5, 7}, {4, 4, 6}, {3, 9, 40}, {5, 5, 5}});
    for (int m = 0; m <= 6; ++m)
        EXPECT_NEAR(expected[m], counted[m], 1e-15L) << m;
}

} // namespace
