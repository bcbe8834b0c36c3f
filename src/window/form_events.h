#pragma once
// The main window's own events: loaded, ready and closing.
struct WindowState;

void HandleFormEvent(WindowState& state, int code);
