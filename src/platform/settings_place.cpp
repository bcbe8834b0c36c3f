#include "platform/settings_place.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

#include "platform/atomic_file.h"

namespace {

namespace fs = std::filesystem;

// The user's configuration folder, as desktops agree on it; empty when there is no home.
fs::path UserConfigFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && fs::path(config).is_absolute()) return config;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::geteuid());
        home = user ? user->pw_dir : nullptr;
    }
    return home && *home ? fs::path(home) / ".config" : fs::path();
}

} // namespace

ProfileFile LoadSettingsProfile(const std::string& besideProgram) {
    const fs::path config = UserConfigFolder();
    if (CanReplaceFile(besideProgram) || config.empty()) return LoadProfileFile(besideProgram);
    const std::string copy = (config / "quorvane2" / fs::path(besideProgram).filename()).string();
    std::error_code error;
    const bool copyMade = fs::exists(fs::symlink_status(copy, error));
    ProfileFile settings = LoadProfileFile(copyMade ? copy : besideProgram);
    settings.path = copy;
    return settings;
}

void SaveSettingsProfile(const ProfileFile& settings) {
    if (!settings.changed) return;
    std::error_code ignored;
    fs::create_directories(fs::path(settings.path).parent_path(), ignored);
    SaveProfileFile(settings);
}
