#include "core/option_fields.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>

#include "core/number_format.h"
#include "core/number_reading.h"

namespace {

// Bounds the whole value read, however large, before it is narrowed to the field.
std::int32_t Bounded(std::int64_t value, std::int64_t low, std::int64_t high) {
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

} // namespace

std::string OptionNumberPart(OptionField field, std::string_view text) {
    std::string kept(text);
    auto drop = [&kept](char c) { std::erase(kept, c); };
    if (field == OptionField::WeeksToPlay || field == OptionField::CostToPlay) drop(',');
    if (field == OptionField::CostToPlay) drop('$');
    return kept;
}

void ApplyOptionText(OptionField field, std::string_view text, SimulationOptions& options) {
    const long double number = NumberInText(OptionNumberPart(field, text));
    const std::int64_t rounded = RoundHalfEven(number);
    switch (field) {
    case OptionField::WeeksToPlay: options.WeeksToPlay = Bounded(rounded, 1, 20'000'000); break;
    case OptionField::StopOn: options.StopOn = Bounded(rounded, 0, 6); break;
    // The lowest and highest numbers bound each other: the larger of the floor and (the
    // smaller of the ceiling and the value), so LowNumber <= HighNumber after either edit.
    case OptionField::LowNumber:
        options.LowNumber = static_cast<std::int32_t>(
            std::max<std::int64_t>(1, std::min<std::int64_t>(options.HighNumber, rounded)));
        break;
    case OptionField::HighNumber:
        options.HighNumber = static_cast<std::int32_t>(
            std::max<std::int64_t>(options.LowNumber, std::min<std::int64_t>(99, rounded)));
        break;
    case OptionField::DrawsPerWeek: options.DrawsPerWeek = Bounded(rounded, 1, 7); break;
    case OptionField::NumbersDrawn: options.NumbersDrawn = Bounded(rounded, 1, 9); break;
    case OptionField::CostToPlay: options.CostToPlay = MoneyFromUnits(number); break;
    case OptionField::JackpotStart:
        options.JackpotStart =
            MoneyFromUnits(static_cast<long double>(std::max<std::int64_t>(1, rounded)));
        break;
    case OptionField::BankInterest:
        // Kept within what a float holds: a larger rate is no more useful, and no infinity
        // ever reaches the bank account.
        options.BankInterest =
            static_cast<float>(std::clamp<long double>(number, -FLT_MAX, FLT_MAX));
        break;
    }
}

std::string OptionDisplayText(OptionField field, const SimulationOptions& options) {
    switch (field) {
    case OptionField::WeeksToPlay: return FormatNumber(options.WeeksToPlay, "#,");
    case OptionField::StopOn: return NumberText(options.StopOn);
    case OptionField::LowNumber: return NumberText(options.LowNumber);
    case OptionField::HighNumber: return NumberText(options.HighNumber);
    case OptionField::DrawsPerWeek: return NumberText(options.DrawsPerWeek);
    case OptionField::NumbersDrawn: return NumberText(options.NumbersDrawn);
    case OptionField::CostToPlay: return FormatMoney(options.CostToPlay);
    case OptionField::JackpotStart: return NumberText(Units(options.JackpotStart));
    case OptionField::BankInterest: return FormatNumber(options.BankInterest, "#.0");
    }
    return {};
}
