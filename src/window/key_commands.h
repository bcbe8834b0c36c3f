#pragma once
// The window's keys: two key tables, one while no run is going and one during a run, and
// the commands they raise.

#include <string>

struct WindowState;

// The key table as the kit takes it: "ESC,1000|%F1,1105|...|F4,1520|F5,1530" while idle, else
// "F1,911|ESC,1510|F5,1530", where Escape stops the run instead of closing the window. F5
// opens the chart in both.
std::string AcceleratorTable(bool idle);
void DefineAccelerators(bool idle);

void ClearGame(int row); // empties the six boxes of row 0..9; its Quick Pick stays
void ClearAllGames();    // asks first; empties every row on Yes

// A command from the key table (code 1); anything else is ignored.
void HandleCommand(WindowState& state, int id, int code);
