#pragma once
// The games of one run, Quick Picks first, built from the grid at set-up.

#include <array>
#include <cstdint>

#include "core/game_grid.h"
#include "core/run_bounds.h"

class WindowBinding;

struct Game {
    // A favorite's numbers in ascending order; the run keeps a Quick Pick's as a mask.
    std::array<std::int32_t, kRowCells> Numbers{};
    // Each position's number where it can match: 1..99 and not a repeat of the number before;
    // 0 for the rest and for the positions past NumbersDrawn.
    std::array<std::uint8_t, kRowCells> Slots{};
};

struct GameSet {
    std::array<Game, kGameRows> Games;
    std::int32_t QuickPickCount = 0;
    std::int32_t GameCount = 0;
};

// Reads the Quick Pick flags and the favorite rows through the binding.
GameSet BuildGameSet(WindowBinding& window, const RunBounds& bounds);

// The game's numbers in ascending order, as its winning text shows them: 03-11-17-25-38-49.
std::array<std::int32_t, kRowCells> GameNumbers(const Game& game, std::int32_t numbersDrawn);
