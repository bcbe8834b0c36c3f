#include "platform/profile_file.h"

#include <cerrno>
#include <fstream>
#include <optional>
#include <string_view>
#include <sys/stat.h>

#include "platform/atomic_file.h"
#include "platform/utf16_text.h"

namespace {

constexpr std::size_t kMaxName = 299;
constexpr std::size_t kMaxValue = 999;

// Cut, then trimmed again: a name cut after a blank would be written with the blank but
// trimmed on reading, and so never found again.
std::string Limited(std::string_view text, std::size_t limit) {
    return std::string(TrimProfileBlanks(TrimProfileBlanks(text).substr(0, limit)));
}

// A name that could not be read back from the file (a line break, or the character that
// ends it) is no name at all: reads give the default and writes do nothing.
bool UsableName(std::string_view name, std::string_view forbidden) {
    return !name.empty() && name.find_first_of(forbidden) == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// A key line starting with "[" would read back as a section header.
bool UsableNames(std::string_view section, std::string_view key) {
    return UsableName(section, "]\r\n") && UsableName(key, "=\r\n") && key.front() != '[';
}

std::string Unquoted(std::string_view value) {
    value = TrimProfileBlanks(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, kMaxValue));
}

} // namespace

ProfileFile LoadProfileFile(const std::string& path) {
    // The path is trimmed but never cut: a shortened path would name some other file.
    ProfileFile file;
    file.path = TrimProfileBlanks(path);
    struct stat info {};
    if (::stat(file.path.c_str(), &info) != 0) {
        file.usable = errno == ENOENT;
        return file;
    }
    // Only a regular file is read: a pipe or a device could block or never end.
    file.usable = S_ISREG(info.st_mode);
    if (!file.usable) return file;
    std::ifstream in(file.path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank while read keeps what was there.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    file.usable = !in.bad() && in.is_open() && !bytes.starts_with(kUtf16BeMark);
    if (file.usable && bytes.starts_with(kUtf16LeMark)) {
        std::optional<std::string> text = Utf8FromUtf16Le(std::string_view(bytes).substr(2));
        file.usable = text.has_value();
        file.utf16 = true;
        bytes = text.value_or(std::string());
    }
    if (file.usable) file.lines = ParseProfileLines(std::move(bytes));
    return file;
}

std::string ReadProfileKey(const ProfileFile& file, const std::string& section,
                           const std::string& key, const std::string& defaultText) {
    const std::string sectionName = Limited(section, kMaxName);
    const std::string keyName = Limited(key, kMaxName);
    const std::string fallback = Limited(defaultText, kMaxValue);
    if (!UsableNames(sectionName, keyName)) return fallback;
    const auto value = FindProfileValue(file.lines, sectionName, keyName);
    return value ? Unquoted(*value) : fallback;
}

void WriteProfileKey(ProfileFile& file, const std::string& section, const std::string& key,
                     const std::string& value) {
    const std::string sectionName = Limited(section, kMaxName);
    const std::string keyName = Limited(key, kMaxName);
    if (!file.usable || !UsableNames(sectionName, keyName)) return;
    // One key is one line of the file, so a value ends at its first line break.
    const std::string_view raw = value;
    const std::string text =
        Limited(raw.substr(0, raw.find_first_of(std::string_view("\r\n\0", 3))), kMaxValue);
    if (SetProfileValue(file.lines, sectionName, keyName, text)) file.changed = true;
}

std::string SaveProfileFile(const ProfileFile& file) {
    if (!file.changed) return {};
    if (!file.usable) return "not a settings file";
    const std::string bytes = ProfileBytes(file.lines);
    return ReplaceFile(file.path,
                       file.utf16 ? std::string(kUtf16LeMark) + Utf16LeFromUtf8(bytes) : bytes);
}

std::string ReadIniText(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& defaultText) {
    return ReadProfileKey(LoadProfileFile(path), section, key, defaultText);
}

void WriteIniText(const std::string& path, const std::string& section, const std::string& key,
                  const std::string& value) {
    ProfileFile file = LoadProfileFile(path);
    WriteProfileKey(file, section, key, value);
    SaveProfileFile(file);
}
