#pragma once
// The settings file "QV2.ini": the run's settings in section "Options" and the ten game rows
// in section "Game". Every read and write goes through the profile-string layer, one key at a
// time, on the file as loaded; what cannot be read takes its default.

#include <string>
#include <string_view>

#include "core/game_grid.h"
#include "core/option_fields.h"
#include "core/options.h"
#include "platform/profile_file.h"

// The "Options" keys as stored, each by its own rule, before any box bounds them.
SimulationOptions ReadOptions(const ProfileFile& file);
void WriteOptions(ProfileFile& file, const SimulationOptions& options);

// A game row is stored as seven fields joined by ",": the Quick Pick state ("0" or "1"), then
// the six box texts as they stand: "0,07,12,23,31,40,45", "1,03,,,,,".
std::string GameRowText(const GameRow& row);
GameRow GameRowFromText(std::string_view text); // missing fields are empty; past seven ignored

std::string GameKey(int row); // "Game1" for row 0
GameGrid ReadGames(const ProfileFile& file);
void WriteGames(ProfileFile& file, const GameGrid& games);

// The order in which the start-up writes the option boxes. Each box's change rule bounds its
// field as the text lands, so LowNumber is bounded by the stored HighNumber, then HighNumber by
// the bounded LowNumber.
inline constexpr OptionField BoxLoadOrder[] = {
    OptionField::StopOn,     OptionField::WeeksToPlay,  OptionField::LowNumber,
    OptionField::HighNumber, OptionField::DrawsPerWeek, OptionField::NumbersDrawn,
    OptionField::CostToPlay, OptionField::JackpotStart, OptionField::BankInterest};

// Bounds the settings as showing them in their boxes does: a LowNumber of 0 becomes 1, a
// StopOn of 9 becomes 6, a fractional jackpot whole millions, an interest rate one decimal.
void BoundAsTheBoxesDo(SimulationOptions& options);

// Everything the batch runner takes from a settings file: the options bounded as the window
// bounds them, and the games as stored. The games come whatever RecallNumbers says: that flag
// only tells the window whether to show them again, while a batch run of a settings file
// means to play what was set up in it.
struct SavedSettings {
    SimulationOptions Options;
    GameGrid Games;
};
SavedSettings LoadSettingsFile(const std::string& path);
