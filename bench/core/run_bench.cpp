// Game checks per second of a whole run on one core, through the same binding the batch
// runner uses: items_per_second is games checked per second.

#include <benchmark/benchmark.h>

#include "core/memory_binding.h"
#include "core/run.h"

namespace {

void RunGames(benchmark::State& state, int quickPicks) {
    SimulationOptions options;
    options.StopOn = 0;
    options.WeeksToPlay = static_cast<std::int32_t>(state.range(0));
    options.DrawsPerWeek = 7;
    MemoryBinding window;
    for (int row = 0; row < kGameRows; ++row) {
        window.Grid[row].QuickPick = row < quickPicks;
        for (int cell = 0; cell < kRowCells; ++cell)
            window.Grid[row].Cells[cell] = std::to_string(1 + row + cell * 8);
    }
    RandomSource random(20240601);
    SimulationTotals totals;
    std::int64_t games = 0;
    for (auto _ : state) {
        RunSimulation(options, totals, window, random);
        games += std::int64_t{totals.DrawCount} * totals.GameCount;
        benchmark::DoNotOptimize(totals.TotalWon);
    }
    state.SetItemsProcessed(games);
}

void FavoriteGames(benchmark::State& state) {
    RunGames(state, 0);
}
void QuickPickGames(benchmark::State& state) {
    RunGames(state, kGameRows);
}
void HalfAndHalf(benchmark::State& state) {
    RunGames(state, kGameRows / 2);
}

// The generator alone: one RandomInt as the jackpot step draws it.
void RandomInts(benchmark::State& state) {
    RandomSource random(7);
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomInt(random, 0, 18));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(RandomInts);
BENCHMARK(FavoriteGames)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(QuickPickGames)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(HalfAndHalf)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
