#pragma once
// Random rows of distinct numbers: the Quick Pick games of every draw and the generated games.

#include <array>
#include <cstdint>

#include <span>

#include "core/number_mask.h"
#include "core/random_source.h"
#include "core/range_mask.h"
#include "core/run_bounds.h"

inline constexpr std::int32_t kEmptyEntry = 100;

// Six entries: NumbersDrawn distinct numbers of the range in ascending order, then 100s.
using RandomRowEntries = std::array<std::int32_t, 6>;

// Fills the row; false (and every entry empty, nothing drawn) when the bounds cannot make a
// row, such as more numbers per draw than the range holds or than a game has room for.
bool RandomRow(RandomSource& random, const RunBounds& bounds, RandomRowEntries& row);

// Gives every Quick Pick game fresh numbers, game by game. Inline: the run calls it before
// every draw.
template <bool Wide>
void FillQuickPicks(RandomSource& random, const RangePicker& picker,
                    std::span<RangeMask<Wide>> quickPicks) {
    for (RangeMask<Wide>& game : quickPicks)
        game = PickMask<Wide>(random, picker);
}
