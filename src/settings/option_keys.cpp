#include "settings/option_keys.h"

#include <cstdint>

#include "core/number_format.h"
#include "core/number_reading.h"
#include "settings/single_precision.h"

namespace {

// A whole-number setting: the number in the text, rounded, written with 15 digits.
template <std::int32_t SimulationOptions::*Field>
OptionKey WholeNumberKey(std::string_view name, std::string_view defaultText) {
    return {name, defaultText,
            [](SimulationOptions& o, std::string_view t) {
                o.*Field = RoundHalfEven32(NumberInText(t));
            },
            [](const SimulationOptions& o) { return NumberText(o.*Field); }};
}

// An amount kept in hundredths and written in whole units: dollars, or millions for the jackpot.
template <Money SimulationOptions::*Field>
OptionKey AmountKey(std::string_view name, std::string_view defaultText) {
    return {name, defaultText,
            [](SimulationOptions& o, std::string_view t) {
                o.*Field = MoneyFromUnits(NumberInText(t));
            },
            [](const SimulationOptions& o) { return NumberText(Units(o.*Field)); }};
}

} // namespace

const std::array<OptionKey, 10> OptionKeys = {
    OptionKey{"RecallNumbers", "0",
              // Only the low 8 bits of the number are kept: 256 reads as 0.
              [](SimulationOptions& o, std::string_view t) {
                  o.RecallNumbers =
                      static_cast<std::uint8_t>(RoundHalfEven(NumberInText(t)) & 0xFF);
              },
              [](const SimulationOptions& o) { return NumberText(o.RecallNumbers, 7); }},
    AmountKey<&SimulationOptions::JackpotStart>("JackpotStart", "3"),
    AmountKey<&SimulationOptions::CostToPlay>("CostToPlay", "1"),
    OptionKey{"BankInterest", "1.5",
              [](SimulationOptions& o, std::string_view t) { o.BankInterest = SingleInText(t); },
              // Seven digits, as a single-precision rate holds: 1.5, .5.
              [](const SimulationOptions& o) { return NumberText(o.BankInterest, 7); }},
    WholeNumberKey<&SimulationOptions::LowNumber>("LowNumber", "1"),
    WholeNumberKey<&SimulationOptions::HighNumber>("HighNumber", "53"),
    WholeNumberKey<&SimulationOptions::DrawsPerWeek>("DrawsPerWeek", "2"),
    WholeNumberKey<&SimulationOptions::NumbersDrawn>("NumbersDrawn", "6"),
    WholeNumberKey<&SimulationOptions::StopOn>("StopOn", "6"),
    WholeNumberKey<&SimulationOptions::WeeksToPlay>("WeeksToPlay", "2964"),
};
