#pragma once
// The settings file on the main window: the options into their boxes and the games into the
// grid at start-up, and both back into the file at closing.

#include "core/options.h"

// Reads the options into `options` and shows them in their boxes, each box's change rule
// bounding its field as the text lands; restores the games when RecallNumbers is set.
void LoadSettings(SimulationOptions& options);

// The ten stored game rows into the grid, each row's boxes greyed out when it is a Quick Pick.
void LoadGames();

// Writes the options, and the games whatever RecallNumbers says.
void SaveSettings(const SimulationOptions& options);
