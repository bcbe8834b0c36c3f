#include "platform/settings_place.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "platform/atomic_file.h"
#include "platform/in_place_rewrite.h"
#include "platform/user_folder.h"

namespace {

namespace fs = std::filesystem;

// The portable program folders whose settings moved to the user's copy, one a line, kept
// beside the copy.
constexpr const char* kMovedFoldersName = "portable-folders";

fs::path ProgramFolderOf(const std::string& besideProgram) {
    const fs::path folder = fs::path(besideProgram).parent_path();
    std::error_code error;
    const fs::path real = fs::weakly_canonical(folder.empty() ? fs::path(".") : folder, error);
    return error ? folder : real;
}

// A program in a system folder, or laid out as an install lays it out, is installed.
bool Installed(const fs::path& programFolder) {
    const std::string folder = programFolder.string() + "/";
    if (folder.starts_with("/usr/") || folder.starts_with("/opt/")) return true;
    std::error_code error;
    return fs::is_directory(programFolder / QV_INSTALLED_HELP, error);
}

std::string UserCopy(const std::string& besideProgram) {
    const fs::path folder = UserSettingsFolder();
    if (folder.empty()) return {};
    return (folder / fs::path(besideProgram).filename()).string();
}

fs::path MovedFoldersList(const std::string& copy) {
    return fs::path(copy).parent_path() / kMovedFoldersName;
}

// Only while the copy exists: a user who removes it brings the file beside the program back.
bool MovedToCopy(const std::string& copy, const fs::path& folder) {
    std::error_code error;
    if (copy.empty() || !fs::exists(fs::symlink_status(copy, error))) return false;
    std::ifstream list(MovedFoldersList(copy));
    for (std::string line; std::getline(list, line);)
        if (line == folder.string()) return true;
    return false;
}

void RememberMovedFolder(const std::string& copy, const fs::path& folder) {
    // A name with a line break cannot be listed; such a folder is tried again at each save.
    if (folder.string().find('\n') != std::string::npos || MovedToCopy(copy, folder)) return;
    std::ofstream(MovedFoldersList(copy), std::ios::app) << folder.string() << '\n';
}

std::string WhyUnusable(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return std::strerror(errno);
    return "not a settings file (a folder, a pipe or a loop of links), left as it is";
}

enum class Place { Beside, MovedToCopy, NoSettingsFile, Installed };

struct PlaceRule {
    Place place;
    ProfileFile beside; // read when the place is beside the program
};

PlaceRule ApplyRule(const std::string& besideProgram, const std::string& copy,
                    const fs::path& folder) {
    if (Installed(folder)) return {Place::Installed, {}};
    if (MovedToCopy(copy, folder)) return {Place::MovedToCopy, {}};
    ProfileFile beside = LoadProfileFile(besideProgram);
    if (!beside.usable) return {Place::NoSettingsFile, {}};
    return {Place::Beside, std::move(beside)};
}

} // namespace

SettingsProfile LoadSettingsProfile(const std::string& besideProgram) {
    FinishInterruptedRewrite();
    const std::string copy = UserCopy(besideProgram);
    SettingsProfile settings;
    settings.programFolder = ProgramFolderOf(besideProgram).string();
    PlaceRule rule = ApplyRule(besideProgram, copy, settings.programFolder);
    if (rule.place == Place::Beside) {
        RemoveLeftoverTemporaries(besideProgram);
        settings.file = LoadProfileFile(besideProgram);
        settings.places = {besideProgram};
        if (!copy.empty()) settings.places.push_back(copy);
        return settings;
    }
    if (copy.empty()) return settings;
    RemoveLeftoverTemporaries(copy);
    settings.file = LoadProfileFile(copy);
    settings.places = {copy};
    return settings;
}

std::optional<std::string> SaveSettingsProfile(const SettingsProfile& settings) {
    if (settings.places.empty()) return "No home folder to keep your own copy of the settings in.";
    if (!settings.file.usable) return settings.file.path + ": " + WhyUnusable(settings.file.path);
    if (!settings.file.changed) return std::nullopt;
    std::string tried;
    for (const std::string& place : settings.places) {
        ProfileFile attempt = settings.file;
        attempt.path = place;
        std::error_code ignored;
        fs::create_directories(fs::path(place).parent_path(), ignored);
        const std::string why = SaveProfileFile(attempt);
        if (why.empty()) {
            if (place != settings.places.front())
                RememberMovedFolder(place, settings.programFolder);
            return std::nullopt;
        }
        tried += place + ": " + why + "\n";
    }
    tried.pop_back();
    return tried;
}

std::string DescribeSettingsPlace(const std::string& besideProgram) {
    const std::string copy = UserCopy(besideProgram);
    const fs::path folder = ProgramFolderOf(besideProgram);
    const PlaceRule rule = ApplyRule(besideProgram, copy, folder);
    const std::string ownCopy = copy.empty() ? "nowhere: you have no home folder" : copy;
    switch (rule.place) {
    case Place::Beside:
        return besideProgram + ", beside the program; your own copy " + ownCopy +
               " once a save cannot be made there";
    case Place::MovedToCopy:
        return ownCopy + ", your own copy, since a save could not be made in " + besideProgram;
    case Place::NoSettingsFile:
        return ownCopy + ", your own copy, since " + besideProgram + " is no settings file";
    case Place::Installed: return ownCopy + ", your own copy, as for every installed program";
    }
    return ownCopy;
}

std::string SettingsBesideThisProgram() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / "QV2.ini").string();
}
