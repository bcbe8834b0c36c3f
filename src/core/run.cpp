#include "core/run.h"

#include "core/game_set.h"
#include "core/money_rules.h"
#include "core/number_format.h"
#include "core/random_games.h"
#include "core/results.h"

namespace {

constexpr int kStartStopButton = 810;

void ReportInterruption(SimulationTotals& totals, WindowBinding& window) {
    window.StopResultsTimer();
    RefreshResults(totals, window);
    window.Beep("*");
    window.ShowOkBox("Operation Interrupted", "Simulation stopped prior to completion.", "");
}

void ReportTarget(SimulationTotals& totals, WindowBinding& window, const Game& game,
                  bool quickPick, std::int32_t matches, std::int32_t numbersDrawn) {
    window.StopResultsTimer();
    RefreshResults(totals, window);
    std::string winning = quickPick ? "Your Winning Quick Pick" : "Your Winning Favorte";
    winning += " Numbers were ";
    const auto numbers = GameNumbers(game, numbersDrawn);
    for (std::int32_t p = 0; p < numbersDrawn; ++p) {
        if (p > 0) winning += '-';
        winning += FormatNumber(numbers[p], "00");
    }
    window.Beep("!");
    window.ShowOkBox("Success!",
                     "You have hit your target goal of " + NumberText(matches) +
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

bool RunSimulation(SimulationOptions& options, SimulationTotals& totals, WindowBinding& window,
                   RandomSource& random) {
    const RunBounds bounds = BoundsOf(options);
    if (!IsPlayable(bounds)) return false;

    window.UseRunningKeys(true);
    window.SetText(kCostLineLabel, CostLine(options.CostToPlay));
    GameSet games = BuildGameSet(window, bounds);
    window.ShowResultsLayer();
    SeedRandom(random);
    totals = SimulationTotals{};
    totals.QuickPickCount = games.QuickPickCount;
    totals.GameCount = games.GameCount;
    totals.CostLineAmount = options.CostToPlay;
    window.ClearStopRequest();
    MoneyState money = SetUpMoney(games.GameCount, options);
    window.SetText(kStartStopButton, "Stop");
    window.StartResultsTimer();

    const std::int32_t weeks = options.WeeksToPlay;
    for (std::int32_t week = 1; week <= weeks; ++week) {
        const std::int32_t draws = options.DrawsPerWeek;
        for (std::int32_t draw = 1; draw <= draws; ++draw) {
            const DrawPrizes prizes = DrawPrizesOfDraw(random);
            if (games.QuickPickCount > 0) FillQuickPicks(random, bounds, games);
            DrawTable drawn;
            PickDistinctNumbers(random, bounds,
                                [&drawn](std::int32_t, std::int32_t pick) { drawn.Flags[pick] = 1; });
            ++totals.DrawCount;
            SpendDraw(money, totals);

            for (std::int32_t g = 0; g < games.GameCount; ++g) {
                const Game& game = games.Games[g];
                const std::int32_t matches = CountMatches(game, drawn);
                ++totals.MatchCount[matches];
                const bool quickPick = g < games.QuickPickCount;
                if (matches >= 3) BookWin(matches, quickPick, prizes, money, totals);
                window.Yield();
                // A stop request seen with a target hit wins: the user asked first.
                if (window.StopRequested()) {
                    ReportInterruption(totals, window);
                    EndRun(totals, window);
                    return true;
                }
                if (options.StopOn > 0 && matches == options.StopOn) {
                    ReportTarget(totals, window, game, quickPick, matches, bounds.NumbersDrawn);
                    EndRun(totals, window);
                    return true;
                }
                if (matches == 6) ResetJackpot(money, options.JackpotStart);
                else StepJackpot(money, RandomInt(random, 0, 18), options.JackpotStart);
            }
        }
        totals.Years = static_cast<float>(week / 52.0L);
        if (week % 52 == 0) AddYearlyInterest(money, totals);
    }
    EndRun(totals, window);
    return true;
}
