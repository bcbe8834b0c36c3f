#include "shell/application.h"

#include "kit/ez.h"
#include "platform/single_instance.h"
#include "settings/file_paths.h"
#include "shell/kit_setup.h"
#include "window/main_window.h"

namespace {

constexpr std::size_t kMaxHelpPath = 259;

} // namespace

// The kit's start value means nothing to this program.
void StartApplication(int /*value*/) {
    SetUpKit();
    // With no form the kit's run loop returns at once and the program ends.
    if (InitApplication()) CreateMainWindow();
}

bool InitApplication() {
    if (IsAnotherCopyRunning(kInstanceLockName)) return false;
    if (!HoldInstanceLock(kInstanceLockName, MainWindowTitle)) return false;
    SetFilePaths(EZ_APPPATH());
    return true;
}

bool IsAnotherCopyRunning(const std::string& lockName) {
    switch (KnockOnRunningInstance(lockName)) {
    case InstanceProbe::AnotherRunning: return true;
    case InstanceProbe::NoneRunning: return false;
    case InstanceProbe::Failed: break;
    }
    EZ_PLAYBEEP("");
    return false;
}

void SetFilePaths(const std::string& programFolder) {
    SettingsFilePath = programFolder + "QV2.ini";
    // A longer help path is cut, and help then does not open.
    HelpFilePath = (programFolder + "Help\\QV2Help.chm").substr(0, kMaxHelpPath);
}
