#pragma once
// The games of one run, Quick Picks first, built from the grid at set-up.

#include <array>
#include <cstdint>

#include "core/draw_table.h"
#include "core/game_grid.h"
#include "core/run_bounds.h"

class WindowBinding;

struct Game {
    // A favorite's numbers in ascending order. A Quick Pick keeps its numbers in its slots
    // only, as every pick lies in 1..99: one store a pick less, before every draw.
    std::array<std::int32_t, kRowCells> Numbers{};
    // Each position's flag in the draw table; positions past NumbersDrawn, and a repeat of
    // the number before, point at the flag that is never set.
    std::array<std::uint8_t, kRowCells> Slots{};
};

struct GameSet {
    std::array<Game, kGameRows> Games;
    std::int32_t QuickPickCount = 0;
    std::int32_t GameCount = 0;
};

// Reads the Quick Pick flags and the favorite rows through the binding.
GameSet BuildGameSet(WindowBinding& window, const RunBounds& bounds);

inline std::int32_t CountMatches(const Game& game, const DrawTable& draw) {
    std::int32_t matches = 0;
    for (std::uint8_t slot : game.Slots)
        matches += draw.Flags[slot];
    return matches;
}

// The game's numbers in ascending order, as its winning text shows them: 03-11-17-25-38-49.
std::array<std::int32_t, kRowCells> GameNumbers(const Game& game, std::int32_t numbersDrawn);
std::array<std::int32_t, kRowCells> QuickPickNumbers(const Game& game, std::int32_t numbersDrawn);
