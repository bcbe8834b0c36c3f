#include "batch/progress_binding.h"

#include <cstdio>
#include <string>

#include "batch/concat.h"
#include "core/number_format.h"
#include "platform/terminal.h"

ProgressBinding::ProgressBinding(const SimulationOptions& options, const SimulationTotals& totals)
    : options_(options), totals_(totals) {
    // Not a terminal: never report, so piped and redirected output stays clean.
    if (!StandardErrorIsTerminal()) gamesUntilReport_ = -1;
}

void ProgressBinding::ClearProgress() {
    if (shown_) std::fputs("\r\033[K", stderr);
    shown_ = false;
}

void ProgressBinding::Report() {
    gamesUntilReport_ = kGamesPerReport;
    const long double draws =
        static_cast<long double>(options_.WeeksToPlay) * options_.DrawsPerWeek;
    const std::string line =
        Concat({"\r", FormatNumber(totals_.DrawCount, "#,"), " of ", FormatNumber(draws, "#,"),
                " draws (", FormatNumber(100 * (totals_.DrawCount / draws), "0"), "%)"});
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    shown_ = true;
}
