#include "platform/profile_file.h"

#include <fstream>
#include <string_view>
#include <sys/stat.h>

#include "platform/atomic_file.h"
#include "platform/profile_lines.h"

namespace {

constexpr std::size_t kMaxName = 299;
constexpr std::size_t kMaxValue = 999;

std::string Limited(std::string_view text, std::size_t limit) {
    return std::string(TrimProfileBlanks(text).substr(0, limit));
}

// A name that could not be read back from the file (a line break, or the character that
// ends it) is no name at all: reads give the default and writes do nothing.
bool UsableName(std::string_view name, std::string_view forbidden) {
    return !name.empty() && name.find_first_of(forbidden) == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string Unquoted(std::string_view value) {
    value = TrimProfileBlanks(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, kMaxValue));
}

} // namespace

std::string ReadIniText(const std::string& path, const std::string& section,
                        const std::string& key, const std::string& defaultText) {
    const std::string sectionName = Limited(section, kMaxName);
    const std::string keyName = Limited(key, kMaxName);
    const std::string fallback = Limited(defaultText, kMaxValue);
    if (!UsableName(sectionName, "]\r\n") || !UsableName(keyName, "=\r\n")) return fallback;

    // The path is trimmed but never cut: a shortened path would name some other file.
    const std::string file(TrimProfileBlanks(path));
    // Only a regular file is read: a pipe or a device could block or never end.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return fallback;
    std::ifstream in(file, std::ios::binary);
    if (!in) return fallback;
    const ProfileKeySearch found = FindProfileKey(in, sectionName, keyName);
    return found.keyFound ? Unquoted(found.value) : fallback;
}

void WriteIniText(const std::string& path, const std::string& section, const std::string& key,
                  const std::string& value) {
    const std::string sectionName = Limited(section, kMaxName);
    const std::string keyName = Limited(key, kMaxName);
    if (!UsableName(sectionName, "]\r\n") || !UsableName(keyName, "=\r\n")) return;
    // One key is one line of the file, so a value ends at its first line break.
    const std::string_view raw = value;
    const std::string text =
        Limited(raw.substr(0, raw.find_first_of(std::string_view("\r\n\0", 3))), kMaxValue);

    const std::string file(TrimProfileBlanks(path));
    ProfileKeySearch found;
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) return;
        std::ifstream in(file, std::ios::binary);
        if (!in) return;
        found = FindProfileKey(in, sectionName, keyName);
    }
    const std::string br(found.lineBreak);
    const std::string line = keyName + "=" + text;
    if (found.keyFound) {
        SpliceFile(file, found.keyStart, found.keyEnd, line);
    } else if (found.sectionFound) {
        const std::string insert = (found.sectionEndNeedsBreak ? br : "") + line + br;
        SpliceFile(file, found.sectionEnd, found.sectionEnd, insert);
    } else {
        const std::uint64_t size = S_ISREG(info.st_mode) ? static_cast<std::uint64_t>(info.st_size) : 0;
        const std::string lead = size > 0 && !found.fileEndsWithBreak ? br : "";
        SpliceFile(file, size, size, lead + "[" + sectionName + "]" + br + line + br);
    }
}
