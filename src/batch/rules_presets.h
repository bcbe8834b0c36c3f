#pragma once
// The lotteries installed with the program: rules files in a folder beside it (the build
// folder's bin/rules) or where an install puts them (share/quorvane2/rules), found from the
// program's own folder as the help pages are.

#include <string>
#include <vector>

struct RulesPreset {
    std::string Name; // the file's name without ".ini": "5-of-69+1-of-26"
    std::string Path;
};

std::vector<RulesPreset> InstalledRules();

// A preset's path by name, or the path itself when it names a file (holds a "/" or ends in
// ".ini"); empty when neither.
std::string RulesPath(const std::string& nameOrFile);
