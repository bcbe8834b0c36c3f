// Game checks per second of a whole run on one core, through the same binding the batch
// runner uses, in the processor's build of the run's loop and in the baseline build, beside
// the plain loop of the same rules and the floor of the generator's steps alone:
// items_per_second is games checked per second, and the label is a checksum of the totals
// played, equal for the core's builds and the plain loop.
// The longest run: core_bench --benchmark_filter=/20000000

#include <benchmark/benchmark.h>

#include <cstdio>

#include "core/memory_binding.h"
#include "core/run.h"
#include "tight_loop.h"
#include "totals_checksum.h"

namespace {

constexpr std::uint64_t kSeed = 20240601;

// Final, as the batch runner's and the studies' bindings are, so the run's loop calls its
// yield inlined.
class BenchBinding final : public MemoryBinding {};

struct BenchRun {
    SimulationOptions options;
    BenchBinding window;
};

BenchRun MakeRun(const benchmark::State& state, int quickPicks) {
    BenchRun run;
    run.options.StopOn = 0;
    run.options.WeeksToPlay = static_cast<std::int32_t>(state.range(0));
    run.options.DrawsPerWeek = 7;
    for (int row = 0; row < kGameRows; ++row) {
        run.window.Grid[row].QuickPick = row < quickPicks;
        for (int cell = 0; cell < kRowCells; ++cell)
            run.window.Grid[row].Cells[cell] = std::to_string(1 + row + cell * 8);
    }
    return run;
}

void Report(benchmark::State& state, const SimulationTotals& totals) {
    state.SetItemsProcessed(state.iterations() * std::int64_t{totals.DrawCount} * totals.GameCount);
    char checksum[32];
    std::snprintf(checksum, sizeof checksum, "checksum %016llx",
                  static_cast<unsigned long long>(TotalsChecksum(totals)));
    state.SetLabel(checksum);
}

void CoreRun(benchmark::State& state, int quickPicks, InstructionSet instructions) {
    BenchRun run = MakeRun(state, quickPicks);
    RandomSource random(kSeed);
    SimulationTotals totals;
    for (auto _ : state) {
        RunSimulation(run.options, totals, run.window, random, instructions);
        benchmark::DoNotOptimize(totals.TotalWon);
    }
    Report(state, totals);
}

void LoopRun(benchmark::State& state, int quickPicks) {
    BenchRun run = MakeRun(state, quickPicks);
    SimulationTotals totals;
    for (auto _ : state) {
        totals = PlayTightLoop(run.options, run.window.Grid, kSeed);
        benchmark::DoNotOptimize(totals.TotalWon);
    }
    Report(state, totals);
}

// The floor: the same run's generator steps and nothing else; items are the run's games.
void FloorRun(benchmark::State& state, int quickPicks) {
    BenchRun run = MakeRun(state, quickPicks);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayGeneratorSteps(run.options, run.window.Grid, kSeed));
    state.SetItemsProcessed(state.iterations() * state.range(0) * run.options.DrawsPerWeek *
                            kGameRows);
}

// The processor's own build of the run's loop, and the one every x86-64 runs.
void FavoriteGames(benchmark::State& state) {
    CoreRun(state, 0, ProcessorInstructionSet());
}
void FavoriteGamesBaseline(benchmark::State& state) {
    CoreRun(state, 0, InstructionSet::Baseline);
}
void QuickPickGames(benchmark::State& state) {
    CoreRun(state, kGameRows, ProcessorInstructionSet());
}
void QuickPickGamesBaseline(benchmark::State& state) {
    CoreRun(state, kGameRows, InstructionSet::Baseline);
}
void HalfAndHalf(benchmark::State& state) {
    CoreRun(state, kGameRows / 2, ProcessorInstructionSet());
}
void LoopFavoriteGames(benchmark::State& state) {
    LoopRun(state, 0);
}
void LoopQuickPickGames(benchmark::State& state) {
    LoopRun(state, kGameRows);
}
void FloorFavoriteGames(benchmark::State& state) {
    FloorRun(state, 0);
}
void FloorQuickPickGames(benchmark::State& state) {
    FloorRun(state, kGameRows);
}

// The generator alone: one RandomInt as the jackpot step draws it.
void RandomInts(benchmark::State& state) {
    RandomSource random(7);
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomInt(random, 0, 18));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(RandomInts);
// The longest run takes seconds: one iteration of it is enough.
#define QV_RUN_BENCHMARK(name)                                                                     \
    BENCHMARK(name)->Arg(100'000)->Unit(benchmark::kMillisecond);                                  \
    BENCHMARK(name)->Arg(20'000'000)->Iterations(1)->Unit(benchmark::kMillisecond)
QV_RUN_BENCHMARK(FavoriteGames);
QV_RUN_BENCHMARK(FavoriteGamesBaseline);
QV_RUN_BENCHMARK(LoopFavoriteGames);
QV_RUN_BENCHMARK(FloorFavoriteGames);
QV_RUN_BENCHMARK(QuickPickGames);
QV_RUN_BENCHMARK(QuickPickGamesBaseline);
QV_RUN_BENCHMARK(LoopQuickPickGames);
QV_RUN_BENCHMARK(FloorQuickPickGames);
QV_RUN_BENCHMARK(HalfAndHalf);

} // namespace
