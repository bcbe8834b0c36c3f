// Runs per second of a study of the default settings on one thread and on two, in wall-clock
// time: items_per_second is runs per second, so the two lines show how the study scales.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "batch/study.h"
#include "batch/study_summary.h"

namespace {

void StudyOnThreads(benchmark::State& state) {
    const std::string threads = std::to_string(state.range(0));
    const std::vector<std::string_view> arguments = {
        "--game", "QP",     "--game", "3,11,17,25,38,49", "--stop-on", "0", "--seed",
        "1",      "--runs", "400",    "--threads",        threads};
    const BatchRequest request = ParseBatchArguments(arguments);
    std::int64_t runs = 0;
    for (auto _ : state) {
        StudySummer summer(request.Runs, request.Options.StopOn);
        PlayStudy(
            request, 1,
            [&summer](const RunRecord& run) {
                summer.Add(run);
                return true;
            },
            [](std::int64_t, std::int64_t) {});
        runs += summer.Runs();
        benchmark::DoNotOptimize(summer);
    }
    state.SetItemsProcessed(runs);
}

} // namespace

BENCHMARK(StudyOnThreads)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
