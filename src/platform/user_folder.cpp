#include "platform/user_folder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

std::filesystem::path UserSettingsFolder() {
    namespace fs = std::filesystem;
    // The configuration folder as desktops agree on it.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && fs::path(config).is_absolute()) return fs::path(config) / "quorvane2";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::geteuid());
        home = user ? user->pw_dir : nullptr;
    }
    return home && *home ? fs::path(home) / ".config" / "quorvane2" : fs::path();
}
