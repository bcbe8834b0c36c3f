#pragma once
// A set of lottery numbers 1..99 as a 128-bit mask, and the distinct picks made with it.

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "core/random_source.h"
#include "core/run_bounds.h"

struct NumberMask {
    std::array<std::uint64_t, 2> bits{};

    bool Has(std::int32_t number) const { return (bits[number >> 6] >> (number & 63)) & 1; }
    void Add(std::int32_t number) { bits[number >> 6] |= std::uint64_t{1} << (number & 63); }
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
