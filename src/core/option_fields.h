#pragma once
// The nine option boxes: how a text typed into one is bounded and stored, and how the stored
// value is shown when the box is left. The window's boxes and the batch runner share them.

#include <string>
#include <string_view>

#include "core/options.h"

enum class OptionField { // the box's control ID
    WeeksToPlay = 455,
    StopOn = 460,
    LowNumber = 755,
    HighNumber = 760,
    DrawsPerWeek = 765,
    NumbersDrawn = 770,
    CostToPlay = 775,
    JackpotStart = 780,
    BankInterest = 785,
};

inline constexpr OptionField kOptionFields[] = {
    OptionField::WeeksToPlay, OptionField::StopOn,       OptionField::LowNumber,
    OptionField::HighNumber,  OptionField::DrawsPerWeek, OptionField::NumbersDrawn,
    OptionField::CostToPlay,  OptionField::JackpotStart, OptionField::BankInterest};

// The text with the separators the box ignores taken out ("," for weeks, "$" and "," for the
// cost), so that a box reads back its own display text.
std::string OptionNumberPart(OptionField field, std::string_view text);

void ApplyOptionText(OptionField field, std::string_view text, SimulationOptions& options);
std::string OptionDisplayText(OptionField field, const SimulationOptions& options);
