#pragma once
// The bounds that size a run's tables: copied at set-up, so edits of the option boxes during
// a run never change them.

#include <cstdint>

#include "core/options.h"

struct RunBounds {
    std::int32_t LowNumber = 1;
    std::int32_t HighNumber = 53;
    std::int32_t NumbersDrawn = 6;
};

inline RunBounds BoundsOf(const SimulationOptions& options) {
    return {options.LowNumber, options.HighNumber, options.NumbersDrawn};
}

// Whether a draw can be made: numbers within 1..99, one to six drawn (a game has six boxes),
// and at least as many numbers in the range as are drawn.
constexpr bool IsPlayable(const RunBounds& b) {
    return b.LowNumber >= 1 && b.HighNumber <= 99 && b.NumbersDrawn >= 1 && b.NumbersDrawn <= 6 &&
           static_cast<std::int64_t>(b.HighNumber) - b.LowNumber + 1 >= b.NumbersDrawn;
}
