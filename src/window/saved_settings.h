#pragma once
// The settings file on the main window: the options into their boxes, the games into the
// grid and the window to its place at start-up, and all three back into the file at closing.
// Each reads the file once, and a close replaces it once.

#include <optional>
#include <string>

#include "core/options.h"
#include "platform/profile_file.h"

// Reads the options into `options` and shows them in their boxes, each box's change rule
// bounding its field as the text lands; restores the games when RecallNumbers is set; moves
// the window to its saved place and notes where the help and chart windows open.
void LoadSettings(SimulationOptions& options);

// The ten stored game rows into the grid, each row's boxes greyed out when it is a Quick Pick.
void LoadGames(const ProfileFile& settings);

// Writes the options, the games whatever RecallNumbers says, and the windows' places. When no
// place takes them: where it tried and why.
std::optional<std::string> SaveSettings(const SimulationOptions& options);

// The close's save: when no place takes the settings, the user is told in an OK box, so that
// no save is ever lost without a word.
void SaveSettingsAtClose(const SimulationOptions& options);
bool SettingsLostAtClose(); // the process then ends with a failure status
