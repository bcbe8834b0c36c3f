#pragma once
// The box being edited when a key command comes: a box is checked when the user leaves it, and
// a command key does not leave it.

// Runs the leaving steps of the number box or settings box that has the focus, as if the user
// left it now, so that its message, if any, shows before the command goes on and the command
// reads what the box will hold. Leaving it for real later repeats no message.
struct WindowState;

void SettleEditedBox(const WindowState& state);
