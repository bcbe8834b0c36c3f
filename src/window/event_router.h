#pragma once
// The one entry point for every event of the main window "QV".

void RouteMainWindowEvent(int id, int code, int& value, int& cancel);
