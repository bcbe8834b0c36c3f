#pragma once
// The controls of each layer of the main window, in ascending ID order.

#include "window/control_spec.h"

#include <vector>

std::vector<ControlSpec> GamesLayerControls();
std::vector<ControlSpec> ResultsLayerControls();
std::vector<ControlSpec> OptionsLayerControls();
std::vector<ControlSpec> CommonControls();
