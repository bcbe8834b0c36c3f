#include "core/random_games.h"

#include <algorithm>

bool RandomRow(RandomSource& random, const RunBounds& bounds, RandomRowEntries& row) {
    row.fill(kEmptyEntry);
    if (!IsPlayable(bounds)) return false;
    PickDistinctNumbers(random, bounds, [&row](std::int32_t p, std::int32_t pick) { row[p] = pick; });
    std::sort(row.begin(), row.end());
    return true;
}

void FillQuickPicks(RandomSource& random, const RunBounds& bounds, GameSet& games) {
    for (std::int32_t g = 0; g < games.QuickPickCount; ++g) {
        Game& game = games.Games[g];
        PickDistinctNumbers(random, bounds, [&game](std::int32_t p, std::int32_t pick) {
            game.Numbers[p] = pick;
            game.Slots[p] = static_cast<std::uint8_t>(pick);
        });
    }
}
