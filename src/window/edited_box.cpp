#include "window/edited_box.h"

#include "kit/ez.h"
#include "window/game_grid_handlers.h"
#include "window/settings_fields.h"

void SettleEditedBox(const WindowState& state) {
    const int id = EZ_GETFOCUSID();
    if (IsNumberBox(id))
        LeaveNumberBox(state, id);
    else if (IsSettingsField(id))
        LeaveSettingsField(state, id);
}
