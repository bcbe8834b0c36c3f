// The run with its yearly samples recorded (as the batch runner and the window record them)
// beside the same run with the recording left out: the two times should not differ.

#include <benchmark/benchmark.h>

#include "core/memory_binding.h"
#include "core/run.h"

namespace {

class NotRecordingBinding final : public MemoryBinding {
public:
    void YearEnded(std::int32_t, const SimulationTotals&) override {}
};

// One game a draw and one draw a week: 52 games a year, the most samples per game a run can
// make. 1,000,000 weeks are 19,230 years, which thin the series four times.
template <typename Binding> void OneGameAWeek(benchmark::State& state) {
    SimulationOptions options;
    options.StopOn = 0;
    options.WeeksToPlay = static_cast<std::int32_t>(state.range(0));
    options.DrawsPerWeek = 1;
    Binding window;
    window.Grid[0].QuickPick = true;
    RandomSource random(20240601);
    SimulationTotals totals;
    for (auto _ : state) {
        RunSimulation(options, totals, window, random);
        benchmark::DoNotOptimize(totals.TotalWon);
    }
    state.SetItemsProcessed(state.iterations() * totals.DrawCount);
}

BENCHMARK_TEMPLATE(OneGameAWeek, MemoryBinding)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(OneGameAWeek, NotRecordingBinding)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

} // namespace
