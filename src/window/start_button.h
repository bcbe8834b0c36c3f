#pragma once
// The Start rule on the Start/Stop button, and the Quick Pick state of a game row.

struct WindowState;

// Enables the Start/Stop button when a run can start with the grid and options as they stand;
// keeps it enabled while a run is going, as it is the Stop button then.
void UpdateStartButton(const WindowState& state);

// Greys out the row's six number boxes when its Quick Pick checkbox is checked (their texts
// stay), gives them back when it is clear, then applies the Start rule.
void ApplyQuickPick(const WindowState& state, int checkboxId);
