#include "core/poisson_count.h"

#include <algorithm>
#include <cmath>

namespace {

// log(k!) for a whole k >= 0. Not std::lgamma: it writes the global signgam, a data race when
// runs play on several threads. Exact products below 16, Stirling's series from there on (its
// error is below 1e-14 there).
double LogFactorial(double k) {
    if (k < 16) {
        double product = 1;
        for (double i = 2; i <= k; ++i)
            product *= i;
        return std::log(product);
    }
    constexpr double kHalfLogTwoPi = 0.91893853320467274178;
    const double inverse = 1 / k;
    const double inverse2 = inverse * inverse;
    return k * std::log(k) - k + 0.5 * std::log(k) + kHalfLogTwoPi +
           inverse *
               (1.0 / 12 - inverse2 * (1.0 / 360 - inverse2 * (1.0 / 1260 - inverse2 / 1680)));
}

std::int64_t PoissonBySmallMean(RandomSource& random, double mean) {
    const double limit = std::exp(-mean);
    std::int64_t count = 0;
    for (double product = UnitInterval(random); product > limit; product *= UnitInterval(random))
        ++count;
    return count;
}

std::int64_t PoissonByRejection(RandomSource& random, double mean) {
    const double root = std::sqrt(mean);
    const double logMean = std::log(mean);
    const double b = 0.931 + 2.53 * root;
    const double a = -0.059 + 0.02483 * b;
    const double inverseAlpha = 1.1239 + 1.1328 / (b - 3.4);
    const double acceptAlways = 0.9277 - 3.6224 / (b - 2);
    while (true) {
        const double u = UnitInterval(random) - 0.5;
        const double v = UnitInterval(random);
        const double us = 0.5 - std::fabs(u);
        const double k = std::floor((2 * a / us + b) * u + mean + 0.43);
        if (us >= 0.07 && v <= acceptAlways) return static_cast<std::int64_t>(k);
        if (k < 0 || (us < 0.013 && v > us)) continue;
        if (std::log(v) + std::log(inverseAlpha) - std::log(a / (us * us) + b) <=
            -mean + k * logMean - LogFactorial(k))
            return static_cast<std::int64_t>(k);
    }
}

} // namespace

std::int64_t PoissonCount(RandomSource& random, double mean) {
    if (mean <= 0) return 0;
    return mean < 10 ? PoissonBySmallMean(random, mean) : PoissonByRejection(random, mean);
}

long double ExpectedShare(Money pool, long double mean) {
    if (mean <= 0) return static_cast<long double>(pool.hundredths);
    const long double reach = 40 * std::sqrt(mean) + 40;
    const auto first = static_cast<std::int64_t>(std::max(0.0L, std::floor(mean - reach)));
    const auto last = static_cast<std::int64_t>(std::ceil(mean + reach));
    const long double logMean = std::log(mean);
    long double sum = 0;
    for (std::int64_t k = first; k <= last; ++k) {
        const long double kk = static_cast<long double>(k);
        const long double weight = std::exp(-mean + kk * logMean - std::lgamma(kk + 1));
        sum += weight * static_cast<long double>(pool.hundredths / (k + 1));
    }
    return sum;
}
