#pragma once
// Where the program keeps its settings: one rule, the same at every start.
//
// An installed program (its folder is a system one, under /usr or /opt, or it has the installed
// layout, its help in ../share/quorvane2) keeps them in the user's own copy,
// $XDG_CONFIG_HOME/quorvane2/QV2.ini (~/.config/quorvane2/QV2.ini by default), and never
// writes beside itself, as the superuser neither. A program run from its own folder (the build
// folder, an unpacked archive) keeps them in QV2.ini beside itself while a save can replace or
// rewrite that file; when one cannot, the save goes to the user's copy, which from then on
// stays in use for that folder until the user removes it. A QV2.ini that cannot be read as
// settings (a directory, a pipe, a loop of links) is left untouched and the copy is used.

#include <optional>
#include <string>
#include <vector>

#include "platform/profile_file.h"

// The settings as read, and the places a save tries, in order.
struct SettingsProfile {
    ProfileFile file;
    std::vector<std::string> places;
    std::string programFolder; // remembered when its save moves to the user's copy
};

// Reads the settings for the file beside the program, removing first what a killed save left.
SettingsProfile LoadSettingsProfile(const std::string& besideProgram);

// Saves into the first place that takes the settings, making the user's settings folder when
// the copy is the first one; nothing when nothing changed. When no place takes them: where it
// tried and why each failed, one line each.
std::optional<std::string> SaveSettingsProfile(const SettingsProfile& settings);

// The file the settings are read from and saved to, and why there: a line for the user.
std::string DescribeSettingsPlace(const std::string& besideProgram);

// "QV2.ini" in the folder of the running program.
std::string SettingsBesideThisProgram();
