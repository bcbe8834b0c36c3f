#include "core/run.h"

#include "core/draw_table.h"
#include "core/game_set.h"
#include "core/money_rules.h"
#include "core/number_format.h"
#include "core/random_games.h"
#include "core/results.h"

namespace {

void ReportInterruption(SimulationTotals& totals, WindowBinding& window) {
    window.StopResultsTimer();
    RefreshResults(totals, window);
    window.Beep("*");
    window.ShowOkBox("Operation Interrupted", "Simulation stopped prior to completion.", "");
}

void ReportTarget(SimulationTotals& totals, WindowBinding& window, const Game& game, bool quickPick,
                  std::int32_t matches, std::int32_t numbersDrawn) {
    window.StopResultsTimer();
    RefreshResults(totals, window);
    std::string winning = quickPick ? "Your Winning Quick Pick" : "Your Winning Favorte";
    winning += " Numbers were ";
    const auto numbers =
        quickPick ? QuickPickNumbers(game, numbersDrawn) : GameNumbers(game, numbersDrawn);
    for (std::int32_t p = 0; p < numbersDrawn; ++p) {
        if (p > 0) winning += '-';
        winning += FormatNumber(numbers[p], "00");
    }
    window.Beep("!");
    window.ShowOkBox(kTargetReachedTitle,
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

struct Ending {
    enum How { AllWeeks, Stopped, Target } how = AllWeeks;
    std::int32_t game = 0;
    std::int32_t matches = 0;
};

Ending PlayWeeks(const SimulationOptions& options, SimulationTotals& totals, WindowBinding& window,
                 RandomSource& random, const RunBounds& bounds, GameSet& games, MoneyState& money) {
    DrawTable drawn;
    const std::int32_t weeks = options.WeeksToPlay;
    for (std::int32_t week = 1; week <= weeks; ++week) {
        const std::int32_t draws = options.DrawsPerWeek;
        for (std::int32_t draw = 1; draw <= draws; ++draw) {
            const DrawPrizes prizes = DrawPrizesOfDraw(random);
            if (games.QuickPickCount > 0) FillQuickPicks(random, bounds, games);
            NewDraw(random, bounds, drawn);
            ++totals.DrawCount;
            SpendDraw(money, totals);

            for (std::int32_t g = 0; g < games.GameCount; ++g) {
                const std::int32_t matches = CountMatches(games.Games[g], drawn);
                ++totals.MatchCount[matches];
                if (matches >= 3) BookWin(matches, g < games.QuickPickCount, prizes, money, totals);
                // A stop request seen with a target hit wins: the user asked first.
                if (window.Yield()) return {Ending::Stopped, g, matches};
                if (options.StopOn > 0 && matches == options.StopOn)
                    return {Ending::Target, g, matches};
                if (matches == 6)
                    ResetJackpot(money, options.JackpotStart);
                else
                    StepJackpot(money, RandomInt(random, 0, 18), options.JackpotStart);
            }
        }
        totals.Years = static_cast<float>(week / 52.0L);
        if (week % 52 == 0) {
            AddYearlyInterest(money, totals);
            window.YearEnded(week / 52, totals);
        }
    }
    return {};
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
    window.YearEnded(0, totals);
    window.SetText(kStartStopButton, "Stop");
    window.StartResultsTimer();

    // The loop draws from a copy that nothing else can reach, so the window's calls after
    // every game do not force the generator's state out to memory; it is handed back after.
    RandomSource stream = random;
    const Ending ending = PlayWeeks(options, totals, window, stream, bounds, games, money);
    random = stream;

    if (ending.how == Ending::Stopped) ReportInterruption(totals, window);
    if (ending.how == Ending::Target)
        ReportTarget(totals, window, games.Games[ending.game], ending.game < games.QuickPickCount,
                     ending.matches, bounds.NumbersDrawn);
    EndRun(totals, window);
    return true;
}
