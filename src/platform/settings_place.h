#pragma once
// Where the program keeps its settings. The file beside the program counts while it can be
// saved there: the folder is ours, or at least the file is. Where neither is (a system-wide
// install), the settings go to the user's own copy, $XDG_CONFIG_HOME/quorvane2/QV2.ini
// (~/.config/quorvane2/QV2.ini by default), which is read in place of the program's file once
// it exists; until then the program's file is read, and seeds the copy at the first save.

#include <string>

#include "platform/profile_file.h"

// The settings for the file beside the program: loaded from where they are read, with the
// path they are saved to.
ProfileFile LoadSettingsProfile(const std::string& besideProgram);

// Saves the settings, making the user's settings folder when the copy is the first one.
void SaveSettingsProfile(const ProfileFile& settings);
