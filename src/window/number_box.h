#pragma once
// The check of a game number box when the user leaves it.

struct WindowState;

// boxId: the number box left; rowId: its row's Quick Pick checkbox, whose six boxes follow it.
// Empties a box without a number, refuses a number out of range or already in the row (with
// a beep, a message, an empty box and the focus back in it), else writes it with two digits;
// then applies the Start rule.
void ValidateNumberBox(const WindowState& state, int boxId, int rowId);
