#include "settings/settings_file.h"

#include "core/number_reading.h"
#include "settings/option_keys.h"

namespace {
constexpr const char* OptionsSection = "Options";
constexpr const char* GameSection = "Game";
} // namespace

SimulationOptions ReadOptions(const ProfileFile& file) {
    SimulationOptions options;
    for (const OptionKey& key : OptionKeys)
        key.Store(options, ReadProfileKey(file, OptionsSection, std::string(key.Name),
                                          std::string(key.DefaultText)));
    return options;
}

void WriteOptions(ProfileFile& file, const SimulationOptions& options) {
    for (const OptionKey& key : OptionKeys)
        WriteProfileKey(file, OptionsSection, std::string(key.Name), key.Text(options));
}

std::string GameRowText(const GameRow& row) {
    std::string text = row.QuickPick ? "1" : "0";
    for (const std::string& cell : row.Cells)
        text += "," + cell;
    return text;
}

GameRow GameRowFromText(std::string_view text) {
    std::string_view fields[1 + kRowCells];
    for (std::string_view& field : fields) {
        std::size_t comma = text.find(',');
        field = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    GameRow row;
    row.QuickPick = RoundedNumberInText(fields[0]) != 0;
    for (int cell = 0; cell < kRowCells; ++cell)
        row.Cells[cell] = fields[1 + cell];
    return row;
}

std::string GameKey(int row) {
    return "Game" + std::to_string(row + 1);
}

GameGrid ReadGames(const ProfileFile& file) {
    GameGrid games;
    for (int row = 0; row < kGameRows; ++row)
        games[row] = GameRowFromText(ReadProfileKey(file, GameSection, GameKey(row), ""));
    return games;
}

void WriteGames(ProfileFile& file, const GameGrid& games) {
    for (int row = 0; row < kGameRows; ++row)
        WriteProfileKey(file, GameSection, GameKey(row), GameRowText(games[row]));
}

void BoundAsTheBoxesDo(SimulationOptions& options) {
    for (OptionField field : BoxLoadOrder)
        ApplyOptionText(field, OptionDisplayText(field, options), options);
}

SavedSettings LoadSettingsFile(const std::string& path) {
    const ProfileFile file = LoadProfileFile(path);
    SavedSettings saved{ReadOptions(file), ReadGames(file)};
    BoundAsTheBoxesDo(saved.Options);
    return saved;
}
