#pragma once
// Enter moves the focus on as Tab does (and so ends the edit of a box), in every control of
// the main window that takes the focus.

inline constexpr int KeyEventCode = 30;

inline void EnterMovesOn(int code, int& value) {
    if (code == KeyEventCode && value == 13) value = 9;
}
