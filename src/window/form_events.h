#pragma once
// The main window's own events: loaded, ready and closing.
void HandleFormEvent(int code);
