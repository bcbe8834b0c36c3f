#pragma once
// The two files the program reads beside itself, set once by the shell at start-up.

#include <string>

inline std::string SettingsFilePath; // the program's folder + "QV2.ini"
inline std::string HelpFilePath;     // the program's folder + "Help\QV2Help.chm"
