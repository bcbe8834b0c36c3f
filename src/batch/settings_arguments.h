#pragma once
// The settings of a run written back as the runner's own options, every one of them, so that
// any output can be replayed and two shards can be told to be of the same study.

#include <string>
#include <string_view>
#include <vector>

#include "core/game_grid.h"
#include "core/options.h"

// "--weeks 2964 --draws-per-week 2 ... --stop-on 6 --game QP --game 01,02,03,04,05,06": the
// games up to the last one filled, an empty row between as ",,,,,".
std::string SettingsArguments(const SimulationOptions& options, const GameGrid& grid);

// The words of such a line, split at its blanks, as ParseBatchArguments takes them.
std::vector<std::string_view> SplitArguments(std::string_view line);
