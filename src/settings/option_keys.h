#pragma once
// The "Options" section of the settings file: one key for each field of SimulationOptions,
// in the order they are read and written, with the text a missing key reads as.

#include <array>
#include <string>
#include <string_view>

#include "core/options.h"

struct OptionKey {
    std::string_view Name;
    std::string_view DefaultText;
    void (*Store)(SimulationOptions& options, std::string_view text); // no bound or check
    std::string (*Text)(const SimulationOptions& options);            // the text written
};

extern const std::array<OptionKey, 10> OptionKeys;
