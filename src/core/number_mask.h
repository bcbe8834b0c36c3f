#pragma once
// A set of lottery numbers 1..99 as a 128-bit mask, and the distinct picks made with it.

#include <bit>
#include <cstdint>
#include <span>

#include "core/random_source.h"
#include "core/run_bounds.h"

// Two named words rather than an array indexed by the number: the choice is a select, so the
// mask stays in registers while a row is picked instead of going through memory every pick.
struct NumberMask {
    std::uint64_t low = 0;  // numbers 0..63
    std::uint64_t high = 0; // numbers 64..127

    bool Has(std::int32_t number) const {
        return (((number < 64 ? low : high) >> (number & 63)) & 1) != 0;
    }
    void Add(std::int32_t number) {
        const std::uint64_t bit = std::uint64_t{1} << (number & 63);
        low |= number < 64 ? bit : 0;
        high |= number < 64 ? 0 : bit;
    }
};

// Picks NumbersDrawn distinct numbers of the range, each pick repeated until it is a number
// not yet taken, and hands each to onPick(position, number). Needs playable bounds.
template <typename OnPick>
void PickDistinctNumbers(RandomSource& random, const RunBounds& bounds, OnPick&& onPick) {
    NumberMask taken;
    for (std::int32_t position = 0; position < bounds.NumbersDrawn; ++position) {
        std::int32_t pick;
        do {
            pick = RandomInt(random, bounds.LowNumber, bounds.HighNumber);
        } while (taken.Has(pick));
        taken.Add(pick);
        onPick(position, pick);
    }
}
