#pragma once
// The events of the game grid: the sixty number boxes and the ten Quick Pick checkboxes.

struct WindowState;

bool IsQuickPickCheckbox(int id);
bool IsNumberBox(int id);

void HandleQuickPickEvent(const WindowState& state, int checkboxId, int code, int& value);
void HandleNumberBoxEvent(const WindowState& state, int boxId, int code, int& value);

// What leaving a number box does: its usual colours, then its check (ValidateNumberBox).
void LeaveNumberBox(const WindowState& state, int boxId);
