#include "shell/application.h"

#include <iostream>

#include "kit/ez.h"
#include "platform/ending_requests.h"
#include "platform/single_instance.h"
#include "settings/file_paths.h"
#include "shell/kit_setup.h"
#include "window/main_window.h"
#include "window/saved_settings.h"
#include "window/window_state.h"

namespace {

constexpr std::size_t kMaxHelpPath = 259;

int exitStatus = 0;
constexpr int kNotAnsweringStatus = 1;

// Every ending a desktop uses saves as a close does: the close itself stops a run going on, as
// Stop does but without its message, and saves. A signal's number shows in the exit status as a
// shell shows it, so that whoever sent it sees the program ended by it.
void WatchEndings() {
    WatchEndingSignals([](int signal) {
        if (exitStatus == 0) exitStatus = 128 + signal;
        EZ_UNLOADFORM(MainFormName);
    });
    WatchSessionSaveRequests([] {
        const WindowState* state = RoutedMainWindowState();
        if (state && !state->WindowClosed) SaveSettings(state->Options);
    });
    WatchWindowDestroyedOutside(MainWindowTitle, [] { EZ_UNLOADFORM(MainFormName); });
}

} // namespace

// The kit's start value means nothing to this program.
void StartApplication(int /*value*/) {
    SetUpKit();
    // With no form the kit's run loop returns at once and the program ends. Until the window
    // exists a signal ends the program at once: there is nothing to save yet.
    if (!InitApplication()) return;
    WatchEndings();
    CreateMainWindow();
}

bool InitApplication() {
    if (IsAnotherCopyRunning(kInstanceLockName)) return false;
    if (!HoldInstanceLock(kInstanceLockName, MainWindowTitle)) return false;
    SetFilePaths(EZ_APPPATH());
    return true;
}

bool IsAnotherCopyRunning(const std::string& lockName) {
    const InstanceProbe probe = KnockOnRunningInstance(lockName);
    switch (probe.answer) {
    case InstanceAnswer::AnotherRunning: return true;
    case InstanceAnswer::NoneRunning: return false;
    case InstanceAnswer::NotAnswering:
        // Nothing shows, so the user must hear why nothing came up.
        std::cerr << "quorvane2: a copy is running (process " << probe.holder
                  << ") but does not answer; end it or wait for it\n";
        exitStatus = kNotAnsweringStatus;
        return true;
    case InstanceAnswer::Failed: break;
    }
    EZ_PLAYBEEP("");
    return false;
}

void SetFilePaths(const std::string& programFolder) {
    SettingsFilePath = programFolder + "QV2.ini";
    // A longer help path is cut, and help then does not open.
    HelpFilePath = (programFolder + "Help\\QV2Help.chm").substr(0, kMaxHelpPath);
}

int ProgramExitStatus() {
    if (exitStatus != 0) return exitStatus;
    return SettingsLostAtClose() ? 1 : 0;
}
