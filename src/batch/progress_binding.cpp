#include "batch/progress_binding.h"

#include "batch/concat.h"
#include "core/number_format.h"

ProgressBinding::ProgressBinding(const SimulationOptions& options, const SimulationTotals& totals)
    : options_(options), totals_(totals) {
    if (!line_.Watched()) gamesUntilReport_ = -1; // never reaches 0 again
}

void ProgressBinding::Report() {
    gamesUntilReport_ = kGamesPerReport;
    const long double draws =
        static_cast<long double>(options_.WeeksToPlay) * options_.DrawsPerWeek;
    line_.Show(Concat({FormatNumber(totals_.DrawCount, "#,"), " of ", FormatNumber(draws, "#,"),
                       " draws (", FormatNumber(100 * (totals_.DrawCount / draws), "0"), "%)"}));
}
