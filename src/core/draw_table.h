#pragma once
// The numbers of the current draw: one flag byte per number, so a game's matches are a sum
// of six loads. Index 0 stands for every number outside 1..99 and is never set.

#include <array>
#include <cstdint>

#include "core/number_mask.h"

struct DrawTable {
    std::array<std::uint8_t, 128> Flags{};
    std::array<std::uint8_t, 6> Numbers{}; // this draw's numbers, so the next clears only them
};

constexpr std::uint8_t FlagIndex(std::int32_t number) {
    return number >= 1 && number <= 99 ? static_cast<std::uint8_t>(number) : 0;
}

// Clears the table and draws NumbersDrawn distinct numbers of the range into it.
inline void NewDraw(RandomSource& random, const RunBounds& bounds, DrawTable& draw) {
    for (std::uint8_t number : draw.Numbers)
        draw.Flags[number] = 0;
    PickDistinctNumbers(random, bounds, [&draw](std::int32_t position, std::int32_t pick) {
        draw.Flags[pick] = 1;
        draw.Numbers[position] = static_cast<std::uint8_t>(pick);
    });
}
