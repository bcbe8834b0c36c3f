#pragma once
// The program's frame: the kit's three callbacks, the kit's set-up, the single-instance rule
// and the two file paths.

#include <string>

struct WindowState;

inline constexpr const char* kInstanceLockName = "Quorvane_2";

void StartApplication(int value);         // start callback: set-up, then the main window
bool InitApplication();                   // true when this copy may go on and open its window
void DesignForm(const std::string& form); // design callback, by form name
void RouteFormEvent(const std::string& form, int id, int code, int& value, int& cancel);

// The state the main window's events act on from now on; its owner keeps it for as long as
// the window lives.
void RouteMainWindowTo(WindowState& state);
// That state, for what acts on the window from outside its events (signals, timers); null
// before RouteMainWindowTo.
WindowState* RoutedMainWindowState();

// True when a copy already runs; that copy is asked to restore and raise its window. One that
// does not answer (stopped, hanging) is named on standard error, and the process then ends
// with status 1. A lock that cannot be checked at all beeps and counts as no copy.
bool IsAnotherCopyRunning(const std::string& lockName);

// What the process hands the system at its end: 0 after a close, 1 when the close could not
// save the settings or a running copy did not answer, 128 + the signal's number when a signal
// ended it (after the same save).
int ProgramExitStatus();

// SettingsFilePath and HelpFilePath from the program's folder (ending with a separator).
void SetFilePaths(const std::string& programFolder);
