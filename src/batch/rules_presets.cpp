#include "batch/rules_presets.h"

#include <algorithm>
#include <filesystem>

#include "platform/program_folder.h"

namespace {

std::vector<std::string> RulesFolders() {
    const std::string program = RunningProgramFolder();
    if (program.empty()) return {};
    return {program + "rules", program + QV_INSTALLED_RULES};
}

} // namespace

std::vector<RulesPreset> InstalledRules() {
    std::vector<RulesPreset> presets;
    for (const std::string& folder : RulesFolders()) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::filesystem::path& path = entry.path();
            if (path.extension() != ".ini" || !entry.is_regular_file(error)) continue;
            const std::string name = path.stem().string();
            if (std::ranges::none_of(presets, [&](const RulesPreset& p) { return p.Name == name; }))
                presets.push_back({name, path.string()});
        }
        if (!presets.empty()) break; // the build folder's, or else the installed ones
    }
    std::ranges::sort(presets, {}, &RulesPreset::Name);
    return presets;
}

std::string RulesPath(const std::string& nameOrFile) {
    if (nameOrFile.find('/') != std::string::npos || nameOrFile.ends_with(".ini"))
        return nameOrFile;
    for (const RulesPreset& preset : InstalledRules())
        if (preset.Name == nameOrFile) return preset.Path;
    return {};
}
