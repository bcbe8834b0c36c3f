#include "core/poisson_range.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The range written plainly: P(X >= count) and P(X <= count) summed term by term, and the
// means where each is 2.5 % found by halving.
double Term(long long i, double mean) {
    return std::exp(-mean + static_cast<double>(i) * std::log(mean) -
                    std::lgamma(static_cast<double>(i) + 1));
}

double MeanWhere(long long count, bool atLeast) {
    double low = 1e-12, high = 2.0 * static_cast<double>(count) + 20;
    for (int step = 0; step < 200; ++step) {
        const double mean = (low + high) / 2;
        double tail = 0;
        if (atLeast) {
            for (long long i = 0; i < count; ++i)
                tail += Term(i, mean);
            tail = 1 - tail; // P(X >= count) grows with the mean
            (tail < 0.025 ? low : high) = mean;
        } else {
            for (long long i = 0; i <= count; ++i)
                tail += Term(i, mean);
            (tail > 0.025 ? low : high) = mean;
        }
    }
    return (low + high) / 2;
}

TEST(PoissonMeanRange95, MatchesTheTailsSummedPlainly) {
    for (long long count : {0LL, 1LL, 2LL, 5LL, 10LL, 100LL, 101LL, 150LL, 1000LL, 20000LL}) {
        SCOPED_TRACE(count);
        const MeanRange range = PoissonMeanRange95(count);
        const double low = count == 0 ? 0 : MeanWhere(count, true);
        const double high = MeanWhere(count, false);
        EXPECT_NEAR(range.Low, low, 1e-3 * std::max(1.0, low));
        EXPECT_NEAR(range.High, high, 1e-3 * high);
    }
}

// Published exact values: none seen still allows a mean of 3.689.
TEST(PoissonMeanRange95, KnownValues) {
    EXPECT_NEAR(PoissonMeanRange95(0).High, -std::log(0.025), 1e-6);
    EXPECT_NEAR(PoissonMeanRange95(1).Low, 0.0253, 1e-4);
    EXPECT_NEAR(PoissonMeanRange95(1).High, 5.5716, 1e-4);
    EXPECT_NEAR(PoissonMeanRange95(10).Low, 4.7954, 1e-4);
    EXPECT_NEAR(PoissonMeanRange95(10).High, 18.3904, 1e-4);
}

} // namespace
