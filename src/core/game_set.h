#pragma once
// The games of one run, Quick Picks first, built from the grid at set-up.

#include <array>
#include <bit>
#include <cstdint>

#include "core/game_grid.h"
#include "core/number_mask.h"
#include "core/run_bounds.h"

class WindowBinding;

struct Game {
    // The game's numbers in ascending order, for its winning text. A Quick Pick keeps only
    // its mask; its numbers are the mask's members.
    std::array<std::int32_t, kRowCells> Numbers{};
    NumberMask Mask;
    // A stored game can repeat a number; matches count positions, so such a game is counted
    // position by position instead of through its mask.
    bool HasRepeat = false;
};

struct GameSet {
    std::array<Game, kGameRows> Games;
    std::int32_t QuickPickCount = 0;
    std::int32_t GameCount = 0;
};

// Reads the Quick Pick flags and the favorite rows through the binding.
GameSet BuildGameSet(WindowBinding& window, const RunBounds& bounds);

// How many of the game's NumbersDrawn positions hold a number of the draw.
inline std::int32_t CountMatches(const Game& game, const NumberMask& draw,
                                 std::int32_t numbersDrawn) {
    if (!game.HasRepeat)
        return std::popcount(game.Mask.bits[0] & draw.bits[0]) +
               std::popcount(game.Mask.bits[1] & draw.bits[1]);
    std::int32_t matches = 0;
    for (std::int32_t p = 0; p < numbersDrawn; ++p)
        matches += draw.Has(game.Numbers[p]);
    return matches;
}

// The game's numbers as the winning text shows them: 03-11-17-25-38-49.
std::array<std::int32_t, kRowCells> GameNumbers(const Game& game, bool quickPick,
                                                std::int32_t numbersDrawn);
