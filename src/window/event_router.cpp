#include "window/event_router.h"

#include "kit/ez.h"
#include "window/common_buttons.h"
#include "window/control_ids.h"
#include "window/form_events.h"
#include "window/game_grid_handlers.h"
#include "window/key_commands.h"
#include "window/money_chart.h"
#include "window/results_timer.h"
#include "window/run_in_window.h"
#include "window/settings_fields.h"
#include "window/window_state.h"

void RouteMainWindowEvent(WindowState& state, int id, int code, int& value, int&) {
    if (id == 0) {
        HandleFormEvent(state, code);
        if (code == EZCode::Drag) EZ_DRAGFORM(MainFormName);
    } else if (id == ResultsTimerId) {
        if (code == EZCode::TimerTick) {
            RefreshResultsInWindow(state);
            RefreshMoneyChart(state);
        }
    } else if (IsQuickPickCheckbox(id)) {
        HandleQuickPickEvent(state, id, code, value);
    } else if (IsNumberBox(id)) {
        HandleNumberBoxEvent(state, id, code, value);
    } else if (IsSettingsField(id)) {
        HandleSettingsFieldEvent(state, id, code, value);
    } else if (!HandleCommonControlEvent(state, id, code, value)) {
        HandleCommand(state, id, code);
    }
}
