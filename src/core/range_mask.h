#pragma once
// The numbers of a run's range as bits counted from LowNumber, and the distinct picks of a
// draw or a Quick Pick made with them. One word holds a range of up to 64 numbers, the
// lotteries people play; the widest ranges, up to 99 numbers, take a second word.

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

#include "core/game_grid.h"
#include "core/game_set.h"
#include "core/random_source.h"
#include "core/run_bounds.h"

constexpr bool IsWideRange(const RunBounds& bounds) {
    return bounds.HighNumber - bounds.LowNumber >= 64;
}

struct NoWord {};

template <bool Wide> struct RangeMask {
    std::uint64_t low = 0; // offsets 0..63
    // Offsets 64..127, in a wide range only: a narrow mask is one word, so ten games' masks
    // take two cache lines.
    [[no_unique_address]] std::conditional_t<Wide, std::uint64_t, NoWord> high{};

    bool Has(std::uint32_t offset) const {
        if constexpr (Wide)
            return (((offset < 64 ? low : high) >> (offset & 63)) & 1) != 0;
        else
            return ((low >> offset) & 1) != 0;
    }
    void Add(std::uint32_t offset) {
        if constexpr (Wide) {
            // A select, not an indexed word: the mask stays in registers while a row is picked.
            const std::uint64_t bit = std::uint64_t{1} << (offset & 63);
            low |= offset < 64 ? bit : 0;
            high |= offset < 64 ? 0 : bit;
        } else {
            low |= std::uint64_t{1} << offset;
        }
    }
};

// RandomInt(LowNumber, HighNumber) as an offset from LowNumber: the same word, one add less.
struct RangePicker {
    std::int32_t Low;
    std::uint64_t Count;
    std::int32_t Drawn;

    explicit RangePicker(const RunBounds& bounds)
        : Low(bounds.LowNumber),
          Count(static_cast<std::uint64_t>(bounds.HighNumber - bounds.LowNumber + 1)),
          Drawn(bounds.NumbersDrawn) {}

    std::uint32_t Offset(RandomSource& random) const {
        return static_cast<std::uint32_t>(((random.NextWord() >> 32) * Count) >> 32);
    }
};

// NumbersDrawn distinct numbers of the range, each pick repeated until it is a number not yet
// taken: a draw, or a Quick Pick's numbers. Needs playable bounds.
template <bool Wide> RangeMask<Wide> PickMask(RandomSource& random, const RangePicker& picker) {
    RangeMask<Wide> taken;
    for (std::int32_t position = 0; position < picker.Drawn; ++position) {
        std::uint32_t offset;
        do {
            offset = picker.Offset(random);
        } while (taken.Has(offset));
        taken.Add(offset);
    }
    return taken;
}

// A favorite game's numbers that can match.
template <bool Wide> RangeMask<Wide> GameMask(const Game& game, const RunBounds& bounds) {
    // A number outside the range is never drawn, and a repeat matches once: a mask holds
    // neither.
    RangeMask<Wide> mask;
    for (std::int32_t p = 0; p < bounds.NumbersDrawn; ++p) {
        const std::int32_t number = game.Numbers[p];
        if (number >= bounds.LowNumber && number <= bounds.HighNumber)
            mask.Add(static_cast<std::uint32_t>(number - bounds.LowNumber));
    }
    return mask;
}

// The numbers of a mask in ascending order, then 0s: a Quick Pick as its winning text shows it.
template <bool Wide>
std::array<std::int32_t, kRowCells> MaskNumbers(const RangeMask<Wide>& mask, std::int32_t low) {
    std::array<std::int32_t, kRowCells> numbers{};
    std::size_t stored = 0;
    const std::uint32_t bits = Wide ? 128 : 64;
    for (std::uint32_t offset = 0; offset < bits && stored < numbers.size(); ++offset)
        if (mask.Has(offset)) numbers[stored++] = low + static_cast<std::int32_t>(offset);
    return numbers;
}

// The bits of a word: the popcnt instruction where the loop is built for it, else the
// shift-and-add count that every x86-64 runs (std::popcount would be a library call there).
template <bool Popcnt> int BitCount(std::uint64_t x) {
    if constexpr (Popcnt) {
        return std::popcount(x);
    } else {
        x -= (x >> 1) & 0x5555555555555555;
        x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
        x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0f;
        return static_cast<int>((x * 0x0101010101010101) >> 56);
    }
}

template <bool Popcnt, bool Wide>
std::int32_t CommonNumbers(const RangeMask<Wide>& a, const RangeMask<Wide>& b) {
    if constexpr (Wide)
        return BitCount<Popcnt>(a.low & b.low) + BitCount<Popcnt>(a.high & b.high);
    else
        return BitCount<Popcnt>(a.low & b.low);
}
