#pragma once
// A set of lottery numbers 1..99 as a 128-bit mask: the draw's flags, and a Quick Pick game.
// Bit 0 stands for every number outside 1..99, which no draw produces, so it is never set.

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "core/random_source.h"

struct NumberMask {
    std::array<std::uint64_t, 2> bits{};

    static constexpr int Bit(std::int32_t number) { return number >= 1 && number <= 99 ? number : 0; }
    bool Has(std::int32_t number) const {
        const int bit = Bit(number);
        return (bits[bit >> 6] >> (bit & 63)) & 1;
    }
    void Add(std::int32_t number) {
        const int bit = Bit(number);
        bits[bit >> 6] |= std::uint64_t{1} << (bit & 63);
    }
};

// Adds `count` distinct numbers picked from low..high to an empty mask, each pick repeated
// until it is a number not yet taken. Needs 1 <= low, high <= 99, high - low + 1 >= count.
inline void PickDistinctNumbers(RandomSource& random, std::int32_t low, std::int32_t high,
                                std::int32_t count, NumberMask& mask) {
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t pick;
        do {
            pick = RandomInt(random, low, high);
        } while (mask.Has(pick));
        mask.Add(pick);
    }
}

// Writes the mask's members in ascending order into the first entries; the rest stay as they are.
inline void ListMembers(const NumberMask& mask, std::span<std::int32_t> entries) {
    std::size_t next = 0;
    for (int word = 0; word < 2; ++word)
        for (std::uint64_t bits = mask.bits[word]; bits != 0 && next < entries.size(); bits &= bits - 1)
            entries[next++] = word * 64 + std::countr_zero(bits);
}
