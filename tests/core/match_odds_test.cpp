#include "core/match_odds.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchOddsTest, SixOfFortyNine) {
    EXPECT_NEAR(1 / MatchProbability(3, 49, 6), 56.66L, 0.01L);
    EXPECT_NEAR(1 / MatchProbability(4, 49, 6), 1032.4L, 0.1L);
    EXPECT_NEAR(1 / MatchProbability(5, 49, 6), 54200.8L, 0.1L);
    EXPECT_NEAR(1 / MatchProbability(6, 49, 6), 13983816.0L, 0.5L);
}

TEST(MatchOddsTest, ClassesAddUpToOne) {
    long double total = 0;
    for (int m = 0; m <= 6; ++m)
        total += MatchProbability(m, 53, 6);
    EXPECT_NEAR(total, 1.0L, 1e-15L);
    EXPECT_EQ(MatchProbability(7, 53, 6), 0);
    EXPECT_EQ(MatchProbability(6, 6, 6), 1);
}

} // namespace
