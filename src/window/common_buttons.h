#pragma once
// The controls shown on every page: Start/Stop, the three page buttons, Help, and the
// Minimize and Close hot spots.

struct WindowState;

// Handles the event if it belongs to one of them; false for any other ID.
bool HandleCommonControlEvent(WindowState& state, int id, int code, int& value);
