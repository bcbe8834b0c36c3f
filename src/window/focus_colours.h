#pragma once
// An edit box of the main window shows black on the kit's colour 25 while it has the focus.

#include "kit/ez.h"
#include "window/control_ids.h"

inline void ShowFocusColours(int boxId) {
    EZ_SETCOLOR(MainFormName, boxId, 0, 25);
}
inline void ShowNormalColours(int boxId) {
    EZ_SETCOLOR(MainFormName, boxId, -1, -1);
}
