#include "window/key_commands.h"

#include "kit/ez.h"
#include "msgbox/message_box.h"
#include "window/control_ids.h"
#include "window/edited_box.h"
#include "window/layers.h"
#include "window/money_chart.h"
#include "window/random_games.h"
#include "window/run_in_window.h"
#include "window/start_button.h"
#include "window/window_state.h"

namespace {

constexpr int HelpCommand = 911;
constexpr int CloseCommand = 1000;
constexpr int ClearAllCommand = 1500;
constexpr int GenerateCommand = 1505;
constexpr int StopCommand = 1510;
constexpr int StartCommand = 1520;
constexpr int ChartCommand = 1530;

// Clear game n: the ID of the row's first number box + 1000.
int ClearGameCommand(int row) {
    return NumberBoxId(row, 0) + 1000;
}

// Only the ten IDs the keys raise clear a row: any other ID in their span would name a box
// in the middle of a row and spill into the next one.
int ClearedRow(int id) {
    for (int row = 0; row < kGameRows; ++row)
        if (ClearGameCommand(row) == id) return row;
    return -1;
}

} // namespace

std::string AcceleratorTable(bool idle) {
    auto pair = [](const std::string& key, int command) {
        return key + "," + std::to_string(command);
    };
    const std::string chart = "|" + pair("F5", ChartCommand);
    if (!idle) return pair("F1", HelpCommand) + "|" + pair("ESC", StopCommand) + chart;

    std::string table = pair("ESC", CloseCommand);
    for (int row = 0; row < kGameRows; ++row)
        table += "|" + pair("%F" + std::to_string(row + 1), ClearGameCommand(row));
    return table + "|" + pair("F1", HelpCommand) + "|" + pair("F3", ClearAllCommand) + "|" +
           pair("F2", GenerateCommand) + "|" + pair("F4", StartCommand) + chart;
}

void DefineAccelerators(bool idle) {
    EZ_DEFACCEL(MainFormName, AcceleratorTable(idle));
}

void ClearGame(int row) {
    for (int k = 0; k < kRowCells; ++k)
        EZ_SETTEXT(MainFormName, NumberBoxId(row, k), "");
}

void ClearAllGames() {
    int answer = AskYesNo("Clear All Games", "Are you SURE you want to erase all current games?",
                          "(This action cannot be undone)", 2, 0);
    if (answer != 1) return;
    for (int row = 0; row < kGameRows; ++row)
        ClearGame(row);
}

void HandleCommand(WindowState& state, int id, int code) {
    if (code != EZCode::Click) return;
    // These three read or replace the games, and their boxes may ask first: the box being
    // edited is checked before, so its message never meets theirs.
    if (id == ClearAllCommand || id == GenerateCommand || id == StartCommand)
        SettleEditedBox(state);
    switch (id) {
    case HelpCommand: ShowHelpTopic(state.HelpContext); return;
    case CloseCommand: EZ_UNLOADFORM(MainFormName); return;
    case ClearAllCommand:
        ClearAllGames();
        UpdateStartButton(state);
        return;
    case GenerateCommand:
        GenerateRandomGames(state);
        UpdateStartButton(state);
        return;
    case StopCommand: state.StopRequested = 1; return;
    case StartCommand:
        if (EZ_ISCONTROL(MainFormName, StartStopButtonId, "E")) RunSimulationInWindow(state);
        return;
    case ChartCommand: ToggleMoneyChart(state); return;
    }
    if (int row = ClearedRow(id); row >= 0) {
        ClearGame(row);
        UpdateStartButton(state);
    }
}
