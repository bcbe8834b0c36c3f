#pragma once
// The one entry point for every event of the main window "QV".

struct WindowState;

void RouteMainWindowEvent(WindowState& state, int id, int code, int& value, int& cancel);
