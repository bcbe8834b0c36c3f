#pragma once
// The batch runner's binding: plain memory, and a progress line on standard error when that
// is a terminal, so a long run shows that it is moving.

#include <cstdint>

#include "core/memory_binding.h"
#include "core/options.h"
#include "core/totals.h"

class ProgressBinding : public MemoryBinding {
  public:
    ProgressBinding(const SimulationOptions& options, const SimulationTotals& totals);

    // Takes the progress line off the terminal, before the results are printed.
    void ClearProgress();

    bool Yield() override {
        if (--gamesUntilReport_ == 0) Report();
        return Stop;
    }

  private:
    void Report();

    const SimulationOptions& options_;
    const SimulationTotals& totals_;
    bool shown_ = false;
    // Counting down costs next to nothing per game; a report every few million games is
    // several a second at full speed.
    static constexpr std::int64_t kGamesPerReport = std::int64_t{1} << 23;
    std::int64_t gamesUntilReport_ = kGamesPerReport;
};
