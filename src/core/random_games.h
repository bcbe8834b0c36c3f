#pragma once
// Random rows of distinct numbers: the Quick Pick games of every draw and the generated games.

#include <array>
#include <cstdint>

#include "core/game_set.h"
#include "core/number_mask.h"
#include "core/random_source.h"
#include "core/run_bounds.h"

inline constexpr std::int32_t kEmptyEntry = 100;

// Six entries: NumbersDrawn distinct numbers of the range in ascending order, then 100s.
using RandomRowEntries = std::array<std::int32_t, 6>;

// Fills the row; false (and every entry empty, nothing drawn) when the bounds cannot make a
// row, such as more numbers per draw than the range holds or than a game has room for.
bool RandomRow(RandomSource& random, const RunBounds& bounds, RandomRowEntries& row);

// Gives every Quick Pick game of the set fresh numbers, game by game, into its slots alone
// (see QuickPickNumbers). Inline: the run calls it before every draw.
inline void FillQuickPicks(RandomSource& random, const RunBounds& bounds, GameSet& games) {
    for (std::int32_t g = 0; g < games.QuickPickCount; ++g) {
        Game& game = games.Games[g];
        PickDistinctNumbers(random, bounds, [&game](std::int32_t p, std::int32_t pick) {
            game.Slots[p] = static_cast<std::uint8_t>(pick);
        });
    }
}
