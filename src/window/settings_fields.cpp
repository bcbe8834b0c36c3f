#include "window/settings_fields.h"

#include "core/option_fields.h"
#include "kit/ez.h"
#include "window/control_ids.h"
#include "window/enter_as_tab.h"
#include "window/focus_colours.h"
#include "window/start_button.h"
#include "window/window_state.h"

namespace {

bool IsOptionBox(int id) {
    for (OptionField field : kOptionFields)
        if (static_cast<int>(field) == id) return true;
    return false;
}

// The boxes whose values the Start rule reads.
bool AffectsStartRule(int id) {
    return id == LowNumberBoxId || id == HighNumberBoxId || id == NumbersDrawnBoxId;
}

void HandleOptionBoxEvent(WindowState& state, int id, int code) {
    auto field = static_cast<OptionField>(id);
    if (code == EZCode::FocusReceived) ShowFocusColours(id);
    if (code == EZCode::TextChanged)
        ApplyOptionText(field, EZ_GETTEXT(MainFormName, id), state.Options);
    if (code == EZCode::FocusLost) LeaveSettingsField(state, id);
}

} // namespace

void LeaveSettingsField(const WindowState& state, int id) {
    if (!IsOptionBox(id)) return;
    ShowNormalColours(id);
    EZ_SETTEXT(MainFormName, id, OptionDisplayText(static_cast<OptionField>(id), state.Options));
    if (AffectsStartRule(id)) UpdateStartButton(state);
}

bool IsSettingsField(int id) {
    return IsOptionBox(id) || id == RecallNumbersCheckboxId;
}

void HandleSettingsFieldEvent(WindowState& state, int id, int code, int& value) {
    if (id == RecallNumbersCheckboxId) {
        if (code == EZCode::Click) state.Options.RecallNumbers = EZ_GETCHECK(MainFormName, id) != 0;
    } else {
        HandleOptionBoxEvent(state, id, code);
    }
    EnterMovesOn(code, value);
}
