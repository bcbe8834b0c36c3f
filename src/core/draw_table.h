#pragma once
// The numbers of the current draw: one flag byte per number, so a game's matches are a sum
// of six loads. Index 0 stands for every number outside 1..99 and is never set.

#include <array>
#include <cstdint>

struct DrawTable {
    std::array<std::uint8_t, 128> Flags{};
};

constexpr std::uint8_t FlagIndex(std::int32_t number) {
    return number >= 1 && number <= 99 ? static_cast<std::uint8_t>(number) : 0;
}
