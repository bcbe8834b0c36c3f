#include "window/start_button.h"

#include "core/start_rule.h"
#include "kit/ez.h"
#include "window/control_ids.h"
#include "window/game_grid_controls.h"
#include "window/window_state.h"

// During a run the button is Stop, and a Stop must always be clickable, whatever the games
// become meanwhile: the rule is applied again once the run has ended.
void UpdateStartButton(const WindowState& state) {
    if (state.RunInProgress || StartRuleHolds(ReadGameGrid(), state.Options))
        EZ_ENABLEC(MainFormName, StartStopButtonId);
    else
        EZ_DISABLEC(MainFormName, StartStopButtonId);
}

void ApplyQuickPick(const WindowState& state, int checkboxId) {
    bool quickPick = EZ_GETCHECK(MainFormName, checkboxId) != 0;
    const int row = GameRowOf(checkboxId);
    for (int k = 0; k < kRowCells; ++k) {
        const int box = NumberBoxId(row, k);
        if (quickPick)
            EZ_DISABLEC(MainFormName, box);
        else
            EZ_ENABLEC(MainFormName, box);
    }
    UpdateStartButton(state);
}
