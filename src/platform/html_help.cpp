#include "platform/html_help.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "kit/help_window.h"

namespace {

// Set by the build from the install folders: "../share/quorvane2/Help" by default.
constexpr const char* kInstalledHelpFromProgram = QV_INSTALLED_HELP;

} // namespace

std::optional<std::string> HelpTopicPage(const std::string& helpFilePath, int topic) {
    if (topic < 0) return std::nullopt;
    std::string path = helpFilePath;
    std::ranges::replace(path, '\\', '/');
    const std::filesystem::path helpFile(path);
    std::string extension = helpFile.extension().string();
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".chm") return std::nullopt;
    // The topic is only ever digits, so the page stays inside the help folder. The folder
    // beside the program comes first, as the program is built; an installed program keeps its
    // pages with the system's shared data, found from the program's folder.
    const std::filesystem::path helpFolder = helpFile.parent_path();
    const std::string name = std::to_string(topic) + ".html";
    for (const std::filesystem::path& folder :
         {helpFolder, helpFolder.parent_path() / kInstalledHelpFromProgram}) {
        const std::filesystem::path page = (folder / name).lexically_normal();
        std::error_code error;
        if (std::filesystem::is_regular_file(page, error)) return page.string();
    }
    return std::nullopt;
}

bool HtmlHelp(const std::string& helpFilePath, int command, int topic) {
    if (command != kHelpContextCommand) return false;
    const auto page = HelpTopicPage(helpFilePath, topic);
    if (page) kit::ShowHelpWindow(*page);
    return page.has_value();
}
