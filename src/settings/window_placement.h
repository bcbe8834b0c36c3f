#pragma once
// The place of a form on the screen, kept in the settings file in the section named after
// the form (keys LastCol, LastRow, FormWid, FormHgt, in character cells).

#include <string>

// Places the form where it was saved; with no saved place the kit places it. The saved size
// counts only when restoreSize is set and both sides are positive.
void LoadWindowPlacement(const std::string& form, const std::string& path, bool restoreSize);

// Saves the form's place, pulled back onto the screen, and its size.
void SaveWindowPlacement(const std::string& form, const std::string& path);

// One axis: a start before 0 becomes 0, and an end past the screen's edge moves back to it.
float KeptOnScreen(float start, float size, float screenSize);
