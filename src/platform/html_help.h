#pragma once
// Help at a topic number, in place of the system's HTML Help. The help file's name (the
// program's folder + "Help\QV2Help.chm") stands for our HTML help: the backslash reads as a
// path separator, and each topic n is the page "n.html" in the folder of that name
// ("Help/14.html", "Help/16.html", "Help/17.html"), shown in the kit's help window. A page
// missing there is looked for where an installed program keeps it ("bin/quorvane2" finds
// "share/quorvane2/Help/14.html").

#include <optional>
#include <string>

inline constexpr int kHelpContextCommand = 15; // open at a topic number

// The page of a topic, when it is in either place; a name other than "*.chm" or a negative
// topic has none.
std::optional<std::string> HelpTopicPage(const std::string& helpFilePath, int topic);

// Shows the topic's page; anything else, or a missing page, does nothing: false.
bool HtmlHelp(const std::string& helpFilePath, int command, int topic);
