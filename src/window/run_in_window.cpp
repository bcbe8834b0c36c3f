#include "window/run_in_window.h"

#include <algorithm>

#include "core/results.h"
#include "core/run.h"
#include "core/start_rule.h"
#include "kit/ez.h"
#include "msgbox/message_box.h"
#include "window/control_ids.h"
#include "window/game_grid_controls.h"
#include "window/key_commands.h"
#include "window/layers.h"
#include "window/money_chart.h"
#include "window/results_timer.h"
#include "window/start_button.h"
#include "window/window_state.h"

namespace {

// The run writes the window's controls by ID: they must be the window's own, in the order of
// the results it writes.
constexpr int ResultLabelIds[] = {
    DrawCountLabelId,     YearsLabelId,         MatchCountLabelId(3),   MatchMoneyLabelId(3),
    MatchCountLabelId(4), MatchMoneyLabelId(4), MatchCountLabelId(5),   MatchMoneyLabelId(5),
    MatchCountLabelId(6), MatchMoneyLabelId(6), FavoritesWonLabelId,    QuickPicksWonLabelId,
    TotalWonLabelId,      TotalSpentLabelId,    ReturnPerDollarLabelId, BankValueLabelId};
static_assert(std::ranges::equal(kResultLabels, ResultLabelIds));
static_assert(kCostLineLabel == ReturnPerDollarCaptionId);
static_assert(kStartStopButton == StartStopButtonId);

class MainWindowRunBinding final : public WindowBinding {
public:
    explicit MainWindowRunBinding(WindowState& state) : state_(state) {}

    bool IsQuickPick(int row) override {
        return EZ_GETCHECK(MainFormName, QuickPickCheckboxId(row)) != 0;
    }
    std::string CellText(int row, int cell) override {
        return EZ_GETTEXT(MainFormName, NumberBoxId(row, cell));
    }
    void SetText(int id, std::string_view text) override { EZ_SETTEXT(MainFormName, id, text); }
    void UseRunningKeys(bool running) override { DefineAccelerators(!running); }
    void ShowResultsLayer() override { ShowLayer(state_, ResultsLayer); }
    void StartResultsTimer() override {
        EZ_STARTTIMER(MainFormName, ResultsTimerId, ResultsTimerSeconds);
    }
    void StopResultsTimer() override { EZ_STOPTIMER(MainFormName, ResultsTimerId); }
    // Closing the window stops the run at once: there is nobody left to show the results to.
    bool Yield() override {
        EZ_DOEVENTS(5);
        return state_.StopRequested != 0 || state_.WindowClosed;
    }
    void ClearStopRequest() override { state_.StopRequested = 0; }
    void YearEnded(std::int32_t year, const SimulationTotals& totals) override {
        RecordChartYear(state_.Chart, year, totals, state_.Options, *this);
    }
    // Once the window is gone, the run ends without a sound or a message.
    void Beep(std::string_view sound) override {
        if (!state_.WindowClosed) EZ_PLAYBEEP(sound);
    }
    // The chart shows the run's end before the box that tells of it does.
    void ShowOkBox(std::string_view title, std::string_view text1,
                   std::string_view text2) override {
        if (state_.WindowClosed) return;
        RefreshMoneyChart(state_, ChartRedraw::Now);
        ::ShowOkBox(std::string(title), std::string(text1), std::string(text2));
    }

private:
    WindowState& state_;
};

} // namespace

void RefreshResultsInWindow(WindowState& state) {
    MainWindowRunBinding binding(state);
    RefreshResults(state.Totals, binding);
}

void RunSimulationInWindow(WindowState& state) {
    if (state.RunInProgress || state.WindowClosed) return;
    // The rule is the run's own guard, whatever the button shows: a run on bounds that cannot
    // draw would never end.
    if (!StartRuleHolds(ReadGameGrid(), state.Options)) {
        UpdateStartButton(state);
        return;
    }
    state.RunInProgress = true;
    MainWindowRunBinding binding(state);
    RunSimulation(state.Options, state.Totals, binding, state.Random);
    state.RunInProgress = false;
    RefreshMoneyChart(state, ChartRedraw::Now);
    UpdateStartButton(state); // the games may have changed during the run
}
