#include "core/run.h"

#include "core/number_format.h"
#include "core/results.h"

namespace {

void ReportInterruption(SimulationTotals& totals, WindowBinding& window) {
    window.StopResultsTimer();
    RefreshResults(totals, window);
    window.Beep("*");
    window.ShowOkBox("Operation Interrupted", "Simulation stopped prior to completion.", "");
}

void ReportTarget(SimulationTotals& totals, WindowBinding& window, const Ending& ending,
                  bool quickPick, std::int32_t numbersDrawn) {
    window.StopResultsTimer();
    RefreshResults(totals, window);
    std::string winning = quickPick ? "Your Winning Quick Pick" : "Your Winning Favorte";
    winning += " Numbers were ";
    for (std::int32_t p = 0; p < numbersDrawn; ++p) {
        if (p > 0) winning += '-';
        winning += FormatNumber(ending.numbers[p], "00");
    }
    window.Beep("!");
    window.ShowOkBox(kTargetReachedTitle,
                     "You have hit your target goal of " + NumberText(ending.matches) +
                         " matches|It required only " + FormatNumber(totals.Years, "0,.0") +
                         " years!",
                     winning);
}

void EndRun(SimulationTotals& totals, WindowBinding& window) {
    window.StopResultsTimer();
    window.UseRunningKeys(false);
    window.SetText(kStartStopButton, "Start");
    RefreshResults(totals, window);
}

} // namespace

std::optional<RunStart> StartRun(const SimulationOptions& options, SimulationTotals& totals,
                                 WindowBinding& window, RandomSource& random) {
    const RunBounds bounds = BoundsOf(options);
    if (!IsPlayable(bounds)) return std::nullopt;

    window.UseRunningKeys(true);
    window.SetText(kCostLineLabel, CostLine(options.CostToPlay));
    RunStart start{bounds, BuildGameSet(window, bounds)};
    window.ShowResultsLayer();
    SeedRandom(random);
    totals = SimulationTotals{};
    totals.QuickPickCount = start.Games.QuickPickCount;
    totals.GameCount = start.Games.GameCount;
    totals.CostLineAmount = options.CostToPlay;
    window.ClearStopRequest();
    window.YearEnded(0, totals);
    window.SetText(kStartStopButton, "Stop");
    window.StartResultsTimer();
    return start;
}

void FinishRun(SimulationTotals& totals, WindowBinding& window, const RunStart& start,
               const Ending& ending) {
    if (ending.how == Ending::Stopped) ReportInterruption(totals, window);
    if (ending.how == Ending::Target)
        ReportTarget(totals, window, ending, ending.game < start.Games.QuickPickCount,
                     start.Bounds.NumbersDrawn);
    EndRun(totals, window);
}
