#pragma once
// The place of a form on the screen, kept in the settings file in the section named after
// the form (keys LastCol, LastRow, FormWid, FormHgt, in character cells). Places are kept
// inside the screen's work area, the screen less the desktop's panels, by its origin and its
// size alike: a window never opens under a panel, and one that was wholly in the work area
// comes back exactly where it was.

#include <string>

#include "platform/profile_file.h"

// Places the form where it was saved; with no saved place the kit places it. The saved size
// counts only when restoreSize is set and both sides are positive.
void LoadWindowPlacement(const std::string& form, const ProfileFile& file, bool restoreSize);

// Saves the form's place, pulled back into the work area, and its size. Where the window
// system does not tell a window's place (Wayland), the saved place stays as it was: the next
// start under X11 still finds it.
void SaveWindowPlacement(const std::string& form, ProfileFile& file);
void SaveWindowPlacement(const std::string& form, ProfileFile& file, bool placeKnown);

// One axis: a start before the area's becomes the area's, and an end past the area's end
// moves back to it.
float KeptInWorkArea(float start, float size, float areaStart, float areaSize);
