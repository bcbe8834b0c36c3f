#include "core/random_games.h"

bool RandomRow(RandomSource& random, const RunBounds& bounds, RandomRowEntries& row) {
    row.fill(kEmptyEntry);
    if (!IsPlayable(bounds)) return false;
    NumberMask picked;
    PickDistinctNumbers(random, bounds.LowNumber, bounds.HighNumber, bounds.NumbersDrawn, picked);
    ListMembers(picked, row);
    return true;
}

void FillQuickPicks(RandomSource& random, const RunBounds& bounds, GameSet& games) {
    for (std::int32_t g = 0; g < games.QuickPickCount; ++g) {
        games.Games[g].Mask = NumberMask{};
        PickDistinctNumbers(random, bounds.LowNumber, bounds.HighNumber, bounds.NumbersDrawn,
                            games.Games[g].Mask);
    }
}
