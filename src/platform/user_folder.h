#pragma once
// The user's own settings folder, $XDG_CONFIG_HOME/quorvane2 (~/.config/quorvane2 by default):
// the user's copy of the settings, and what a save keeps there while it rewrites a file.

#include <filesystem>

// Empty when the user has no home folder at all.
std::filesystem::path UserSettingsFolder();
