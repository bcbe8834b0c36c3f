#include "window/game_grid_handlers.h"

#include "kit/ez.h"
#include "window/control_ids.h"
#include "window/enter_as_tab.h"
#include "window/focus_colours.h"
#include "window/number_box.h"
#include "window/start_button.h"

namespace {
int RowCheckbox(int id) {
    return QuickPickCheckboxId(GameRowOf(id));
}
bool InGrid(int id) {
    return id >= QuickPickCheckboxId(0) && id <= NumberBoxId(kGameRows - 1, kRowCells - 1);
}
} // namespace

bool IsQuickPickCheckbox(int id) {
    return InGrid(id) && RowCheckbox(id) == id;
}
bool IsNumberBox(int id) {
    return InGrid(id) && id % ControlIdStep == 0 && RowCheckbox(id) != id;
}

void HandleQuickPickEvent(const WindowState& state, int checkboxId, int code, int& value) {
    if (code == EZCode::Click) ApplyQuickPick(state, checkboxId);
    if (code == EZCode::TooltipRequest) EZ_SETTOOLTIP("Check to make this game a Quick Pick");
    EnterMovesOn(code, value);
}

void HandleNumberBoxEvent(const WindowState& state, int boxId, int code, int& value) {
    if (code == EZCode::FocusReceived) ShowFocusColours(boxId);
    if (code == EZCode::FocusLost) LeaveNumberBox(state, boxId);
    EnterMovesOn(code, value);
}

void LeaveNumberBox(const WindowState& state, int boxId) {
    ShowNormalColours(boxId);
    ValidateNumberBox(state, boxId, RowCheckbox(boxId));
}
