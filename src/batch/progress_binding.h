#pragma once
// The batch runner's binding: plain memory, a progress line on standard error when that is a
// terminal, so a long run shows that it is moving, and Ctrl-C as the Stop button.

#include <cstdint>

#include "batch/interruption.h"
#include "batch/progress_line.h"
#include "core/memory_binding.h"
#include "core/options.h"
#include "core/totals.h"

class ProgressBinding final : public MemoryBinding {
public:
    ProgressBinding(const SimulationOptions& options, const SimulationTotals& totals);

    void ClearProgress() { line_.Clear(); }

    bool Yield() override {
        if (--gamesUntilReport_ == 0) Report();
        return Stop || Interrupted();
    }

private:
    void Report();

    const SimulationOptions& options_;
    const SimulationTotals& totals_;
    ProgressLine line_;
    // Counting down costs next to nothing per game; a report every few million games is
    // several a second at full speed.
    static constexpr std::int64_t kGamesPerReport = std::int64_t{1} << 23;
    std::int64_t gamesUntilReport_ = kGamesPerReport;
};
