#pragma once
// The controls of each layer of the main window, in ascending ID order.

#include "window/control_design.h"

#include <vector>

std::vector<ControlDesign> GamesLayerControls();
std::vector<ControlDesign> ResultsLayerControls();
std::vector<ControlDesign> OptionsLayerControls();
std::vector<ControlDesign> CommonControls();
