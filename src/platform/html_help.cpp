#include "platform/html_help.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "kit/help_window.h"

std::optional<std::string> HelpTopicPage(const std::string& helpFilePath, int topic) {
    if (topic < 0) return std::nullopt;
    std::string path = helpFilePath;
    std::ranges::replace(path, '\\', '/');
    const std::filesystem::path helpFile(path);
    std::string extension = helpFile.extension().string();
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".chm") return std::nullopt;
    // The topic is only ever digits, so the page stays inside the help folder.
    const std::filesystem::path page = helpFile.parent_path() / (std::to_string(topic) + ".html");
    std::error_code error;
    if (!std::filesystem::is_regular_file(page, error)) return std::nullopt;
    return page.string();
}

void HtmlHelp(const std::string& helpFilePath, int command, int topic) {
    if (command != kHelpContextCommand) return;
    if (const auto page = HelpTopicPage(helpFilePath, topic)) kit::ShowHelpWindow(*page);
}
