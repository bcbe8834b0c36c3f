#pragma once
// Enter moves the focus on as Tab does (and so ends the edit of a box), in every control of
// the main window that takes the focus.

#include "kit/ez.h"

inline void EnterMovesOn(int code, int& value) {
    if (code == EZCode::Key && value == 13) value = 9;
}
