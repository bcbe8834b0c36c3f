#include "window/saved_settings.h"

#include "core/option_fields.h"
#include "kit/ez.h"
#include "msgbox/message_box.h"
#include "platform/settings_place.h"
#include "settings/file_paths.h"
#include "settings/settings_file.h"
#include "settings/side_window_keys.h"
#include "settings/window_placement.h"
#include "window/control_ids.h"
#include "window/game_grid_controls.h"
#include "window/program_version.h"

void LoadSettings(SimulationOptions& options) {
    const ProfileFile settings = LoadSettingsProfile(SettingsFilePath).file;
    EZ_SETTEXT(MainFormName, VersionLineId, std::string("Version ") + ProgramVersion);
    // Each box shows its value as the box bounds it (a stored LowNumber of 0 shows 1), so what
    // a box shows is what a run uses; its change event then finds the value already bounded.
    options = ReadOptions(settings);
    BoundAsTheBoxesDo(options);
    for (OptionField field : BoxLoadOrder)
        EZ_SETTEXT(MainFormName, static_cast<int>(field), OptionDisplayText(field, options));
    EZ_SETCHECK(MainFormName, RecallNumbersCheckboxId, options.RecallNumbers != 0);
    if (options.RecallNumbers != 0) LoadGames(settings);
    LoadWindowPlacement(MainFormName, settings, false);
    LoadSideWindowPlaces(settings);
}

void LoadGames(const ProfileFile& settings) {
    GameGrid games = ReadGames(settings);
    for (int row = 0; row < kGameRows; ++row) {
        // Setting a check state raises no click, so the boxes get the Quick Pick state here.
        EZ_SETCHECK(MainFormName, QuickPickCheckboxId(row), games[row].QuickPick);
        for (int k = 0; k < kRowCells; ++k) {
            int box = NumberBoxId(row, k);
            if (games[row].QuickPick)
                EZ_DISABLEC(MainFormName, box);
            else
                EZ_ENABLEC(MainFormName, box);
            EZ_SETTEXT(MainFormName, box, games[row].Cells[k]);
        }
    }
}

std::optional<std::string> SaveSettings(const SimulationOptions& options) {
    SettingsProfile settings = LoadSettingsProfile(SettingsFilePath);
    WriteOptions(settings.file, options);
    WriteGames(settings.file, ReadGameGrid());
    SaveWindowPlacement(MainFormName, settings.file);
    SaveSideWindowPlaces(settings.file);
    return SaveSettingsProfile(settings);
}

namespace {
bool lostAtClose = false;
} // namespace

void SaveSettingsAtClose(const SimulationOptions& options) {
    const std::optional<std::string> failure = SaveSettings(options);
    lostAtClose = failure.has_value();
    if (failure) ShowOkBox("Settings Not Saved", "Your settings could not be saved:", *failure);
}

bool SettingsLostAtClose() {
    return lostAtClose;
}
