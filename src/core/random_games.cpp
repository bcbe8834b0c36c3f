#include "core/random_games.h"

#include <algorithm>

bool RandomRow(RandomSource& random, const RunBounds& bounds, RandomRowEntries& row) {
    row.fill(kEmptyEntry);
    if (!IsPlayable(bounds)) return false;
    PickDistinctNumbers(random, bounds,
                        [&row](std::int32_t p, std::int32_t pick) { row[p] = pick; });
    std::sort(row.begin(), row.end());
    return true;
}
