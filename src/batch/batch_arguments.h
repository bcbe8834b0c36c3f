#pragma once
// The batch runner's command line: the options of a run, the games, the seed and the output
// form. Every value is bounded as its option box bounds it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/game_grid.h"
#include "core/options.h"

struct BatchRequest {
    SimulationOptions Options; // the settings file's defaults unless given
    GameGrid Grid;
    std::optional<std::uint64_t> Seed; // none: seeded from the clock, as the program is
    bool Json = false;
    std::string SeriesFile; // not empty: the yearly samples go there as CSV
    bool Help = false;
    std::string Error; // not empty: what is wrong, naming the option
};

BatchRequest ParseBatchArguments(std::span<const std::string_view> arguments);

extern const char* const kBatchUsage;
