#include "core/poisson_range.h"

#include <cmath>

namespace {

constexpr double kTail = 0.025;
constexpr double kZ = 1.959963984540054; // the normal quantile of 97.5 %
// Up to this count the range is found exactly; above it Byar's approximation is within a
// thousandth of it.
constexpr std::int64_t kLargestExact = 100;

// P(X <= count) for a Poisson count of this mean, each term from the one before.
double AtMost(std::int64_t count, double mean) {
    double term = std::exp(-mean), sum = term;
    for (std::int64_t i = 1; i <= count; ++i) {
        term *= mean / static_cast<double>(i);
        sum += term;
    }
    return sum;
}

// The mean at which P(X <= count) falls to `chance`: it falls as the mean grows. Sixty
// halvings of a span of at most 210 leave less than 1e-15 of it.
double MeanWhereAtMostIs(std::int64_t count, double chance) {
    double low = 0, high = static_cast<double>(count) * 2 + 10;
    for (int step = 0; step < 60; ++step) {
        const double middle = (low + high) / 2;
        (AtMost(count, middle) > chance ? low : high) = middle;
    }
    return (low + high) / 2;
}

} // namespace

MeanRange PoissonMeanRange95(std::int64_t count) {
    if (count <= kLargestExact) {
        return {count == 0 ? 0 : MeanWhereAtMostIs(count - 1, 1 - kTail),
                MeanWhereAtMostIs(count, kTail)};
    }
    const double seen = static_cast<double>(count);
    const double above = seen + 1;
    return {seen * std::pow(1 - 1 / (9 * seen) - kZ / (3 * std::sqrt(seen)), 3),
            above * std::pow(1 - 1 / (9 * above) + kZ / (3 * std::sqrt(above)), 3)};
}
