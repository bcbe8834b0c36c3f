#include "core/start_rule.h"

#include "core/number_reading.h"
#include "core/run_bounds.h"

bool StartRuleHolds(const GameGrid& grid, const SimulationOptions& options) {
    const RunBounds bounds = BoundsOf(options);
    if (!IsPlayable(bounds)) return false;
    // Boxes are counted, not distinct numbers: a repeat is refused when its box is left.
    for (const GameRow& row : grid) {
        if (row.QuickPick) return true;
        std::int32_t inRange = 0;
        for (const std::string& cell : row.Cells) {
            const std::int64_t value = RoundedNumberInText(cell);
            inRange += value >= bounds.LowNumber && value <= bounds.HighNumber;
        }
        if (inRange >= bounds.NumbersDrawn) return true;
    }
    return false;
}
