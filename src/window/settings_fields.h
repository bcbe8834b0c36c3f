#pragma once
// The nine boxes and the checkbox that edit the settings of a run. A box stores every change
// of its text at once, bounded, so the settings are always usable; leaving it shows the stored
// value in the box's own format.

struct WindowState;

bool IsSettingsField(int id);
void HandleSettingsFieldEvent(WindowState& state, int id, int code, int& value);

// What leaving a settings box does: its usual colours and the stored value in its format, then
// the Start rule when the value bounds it. Nothing for the checkbox.
void LeaveSettingsField(const WindowState& state, int id);
