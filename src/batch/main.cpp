// quorvane2-batch: plays one run without the window and prints its Results page, or plays a
// study of many runs and prints how their outcomes spread.

#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "batch/batch_arguments.h"
#include "batch/batch_output.h"
#include "batch/concat.h"
#include "batch/interruption.h"
#include "batch/progress_binding.h"
#include "batch/series_csv.h"
#include "batch/study_command.h"
#include "core/random_source.h"
#include "core/run.h"
#include "platform/settings_place.h"

namespace {

int PlayOneRun(BatchRequest& request) {
    SimulationTotals totals;
    ProgressBinding window(request.Options, totals);
    window.Grid = request.Grid;
    RandomSource random(request.Seed);
    RunSimulation(request.Options, totals, window, random);
    window.ClearProgress();

    std::optional<OkBoxRecord> message;
    if (!window.OkBoxes.empty()) message = window.OkBoxes.back();
    const RunExpectation expectation = ExpectationOf(request.Options, request.Grid);
    std::cout << (request.Json ? ResultsJson(totals, message, expectation)
                               : ResultsText(window, expectation));
    if (!request.SeriesFile.empty() &&
        !WriteSeriesCsv(request.SeriesFile, SeriesUpToNow(window.Series, totals))) {
        std::cerr << "quorvane2-batch: --series: cannot write " << Quoted(request.SeriesFile)
                  << "\n";
        return 1;
    }
    return Interrupted() ? kInterruptedExitStatus : 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    BatchRequest request = ParseBatchArguments(arguments);
    if (request.Help) {
        std::cout << kBatchUsage;
        return 0;
    }
    if (request.Where) {
        std::cout << "Settings: " << DescribeSettingsPlace(SettingsBesideThisProgram()) << "\n";
        return 0;
    }
    if (!request.Error.empty()) {
        std::cerr << "quorvane2-batch: " << request.Error << " (see quorvane2-batch --help)\n";
        return 2;
    }
    StopOnInterruption();
    if (!request.MergeFiles.empty()) return MergeStudyCommand(request);
    if (request.Runs > 0) return PlayStudyCommand(request);
    return PlayOneRun(request);
}
