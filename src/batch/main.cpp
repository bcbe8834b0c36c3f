// quorvane2-batch: plays one run without the window and prints its Results page, or plays a
// study of many runs and prints how their outcomes spread.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "batch/batch_arguments.h"
#include "batch/batch_output.h"
#include "batch/concat.h"
#include "batch/failure.h"
#include "batch/interruption.h"
#include "batch/progress_binding.h"
#include "batch/rules_command.h"
#include "batch/series_csv.h"
#include "batch/settings_arguments.h"
#include "batch/study_command.h"
#include "core/random_source.h"
#include "core/run.h"
#include "platform/settings_place.h"

namespace {

// A seed of 64 bits from the system's entropy, printed with the results so that they repeat.
std::uint64_t FreshSeed() {
    std::random_device entropy;
    return (std::uint64_t{entropy()} << 32) ^ entropy();
}

int PlayOneRun(BatchRequest& request) {
    const RunIdentity identity{*request.Seed, SettingsArguments(request.Options, request.Grid)};
    SimulationTotals totals;
    ProgressBinding window(request.Options, totals);
    window.Grid = request.Grid;
    RandomSource random(request.Seed);
    RunSimulation(request.Options, totals, window, random);
    window.ClearProgress();

    std::optional<OkBoxRecord> message;
    if (!window.OkBoxes.empty()) message = window.OkBoxes.back();
    const RunExpectation expectation = ExpectationOf(request.Options, request.Grid);
    std::cout << (request.Json ? ResultsJson(totals, message, expectation, identity)
                               : ResultsText(window, expectation, identity));
    if (!request.SeriesFile.empty() &&
        !WriteSeriesCsv(request.SeriesFile, SeriesUpToNow(window.Series, totals)))
        return SeriesWriteFailed(request.SeriesFile);
    return Interrupted() ? kInterruptedExitStatus : 0;
}

// A full disk or a closed file shows only when the output is flushed or closed: a run that
// could not say what it found has failed. (A reader that went away, as `| head` does, ends
// the program by SIGPIPE, quietly, as it ends any filter.)
int Finished(int status) {
    const bool written =
        static_cast<bool>(std::cout.flush()) && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (std::fclose(stdout) != 0 || !written)
        return Fail(Concat({"cannot write standard output: ", std::strerror(errno)}));
    return status;
}

int Play(BatchRequest& request) {
    if (!request.MergeFiles.empty()) return MergeStudyCommand(MergeLineOf(request));
    if (!request.Seed) request.Seed = FreshSeed();
    if (request.Runs > 0) return PlayStudyCommand(request);
    return PlayOneRun(request);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    BatchRequest request = ParseBatchArguments(arguments);
    if (request.Help) {
        std::cout << kBatchUsage;
        return Finished(0);
    }
    if (AsksForRules(arguments)) {
        RulesRequest rules = ParseRulesArguments(arguments);
        if (!rules.Error.empty()) {
            Fail(Concat({rules.Error, " (see quorvane2-batch --help)"}));
            return kUsageExitStatus;
        }
        StopOnInterruption();
        return Finished(PlayRulesCommand(rules, FreshSeed()));
    }
    if (request.Where) {
        std::cout << "Settings: " << DescribeSettingsPlace(SettingsBesideThisProgram()) << "\n";
        return 0;
    }
    if (!request.Error.empty()) {
        Fail(Concat({request.Error, " (see quorvane2-batch --help)"}));
        return kUsageExitStatus;
    }
    StopOnInterruption();
    return Finished(Play(request));
}
