#pragma once
// The other winners of a tier: a Poisson count with the mean that everyone's tickets and the
// tier's odds give, drawn exactly, and what a share of a pool is worth against it.

#include <cstdint>

#include "core/money.h"
#include "core/random_source.h"

// A uniform double in [0, 1) from the word's top 53 bits.
inline double UnitInterval(RandomSource& random) {
    return static_cast<double>(random.NextWord() >> 11) * 0x1.0p-53;
}

// A Poisson count of the given mean: by multiplying uniforms for a small mean, by Hörmann's
// transformed rejection (PTRS, 1993) from a mean of 10 on, both exact.
std::int64_t PoissonCount(RandomSource& random, double mean);

// The expectation of pool / (1 + K) rounded down to the cent, K a Poisson count of the mean:
// one winning ticket's share when the others are K. Summed over every K that can matter; the
// terms left out weigh less than e^-800.
long double ExpectedShare(Money pool, long double mean);
