#include "platform/profile_lines.h"

#include <algorithm>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool SameName(std::string_view a, std::string_view b) {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) {
        return lower(static_cast<unsigned char>(x)) == lower(static_cast<unsigned char>(y));
    });
}

// The name of a "[name]" line; a header without its "]" runs to the end of the line.
bool SectionName(std::string_view trimmed, std::string_view& name) {
    if (trimmed.empty() || trimmed.front() != '[') return false;
    std::string_view inside = trimmed.substr(1);
    name = TrimProfileBlanks(inside.substr(0, inside.find(']')));
    return true;
}

// Longer lines are never a key or a section, whatever they begin with.
ProfileLineKind KindOf(std::string_view text) {
    const std::string_view trimmed = TrimProfileBlanks(text.substr(0, kMaxProfileLine));
    if (trimmed.empty()) return ProfileLineKind::Blank;
    const bool named = trimmed.front() == '[' || trimmed.find('=') != std::string_view::npos;
    return named && text.size() <= kMaxProfileLine ? ProfileLineKind::Named
                                                   : ProfileLineKind::Plain;
}

struct KeySearch {
    std::optional<std::size_t> keyLine;
    std::optional<std::size_t> sectionLastLine; // its last non-blank line, the header at least
};

KeySearch FindKeyLine(const ProfileLines& file, std::string_view section, std::string_view key) {
    KeySearch found;
    bool inSection = false;
    for (std::size_t index = 0; index < file.lines.size(); ++index) {
        const ProfileLine& line = file.lines[index];
        if (line.kind == ProfileLineKind::Blank) continue;
        if (line.kind == ProfileLineKind::Named) {
            const std::string_view trimmed = TrimProfileBlanks(line.text);
            const auto equals = trimmed.find('=');
            std::string_view name;
            if (SectionName(trimmed, name)) {
                if (inSection) break;
                inSection = SameName(name, section);
            } else if (inSection && SameName(TrimProfileBlanks(trimmed.substr(0, equals)), key)) {
                found.keyLine = index;
                return found;
            }
        }
        if (inSection) found.sectionLastLine = index;
    }
    return found;
}

// The lines we add end as the file's first line does; a last line without a break gets one.
void InsertLines(ProfileLines& file, std::size_t at, std::initializer_list<std::string> texts) {
    if (at > 0 && file.lines[at - 1].lineBreak.empty())
        file.lines[at - 1].lineBreak = file.lineBreak;
    std::vector<ProfileLine> added;
    for (const std::string& text : texts)
        added.push_back({file.written->emplace_back(text), file.lineBreak, ProfileLineKind::Named});
    file.lines.insert(file.lines.begin() + static_cast<std::ptrdiff_t>(at), added.begin(),
                      added.end());
}

} // namespace

std::string_view TrimProfileBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

ProfileLines ParseProfileLines(std::string bytes) {
    ProfileLines file;
    file.bytes = std::make_shared<const std::string>(std::move(bytes));
    std::string_view rest = *file.bytes;
    if (rest.starts_with(kByteOrderMark)) {
        file.byteOrderMark = true;
        rest.remove_prefix(kByteOrderMark.size());
    }
    bool firstBreakSeen = false;
    while (!rest.empty()) {
        std::size_t end = 0;
        while (end < rest.size() && rest[end] != '\r' && rest[end] != '\n')
            ++end;
        ProfileLine line{rest.substr(0, end), {}, KindOf(rest.substr(0, end))};
        if (end < rest.size()) {
            const bool crlf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
            line.lineBreak = crlf ? "\r\n" : rest[end] == '\r' ? "\r" : "\n";
        }
        if (!firstBreakSeen && !line.lineBreak.empty()) {
            file.lineBreak = line.lineBreak;
            firstBreakSeen = true;
        }
        if (line.kind != ProfileLineKind::Named && !file.lines.empty() &&
            file.lines.back().kind == line.kind) {
            // The run's text reaches from its first line to this one's break.
            ProfileLine& run = file.lines.back();
            run.text = std::string_view(run.text.data(), line.text.data() + end - run.text.data());
            run.lineBreak = line.lineBreak;
        } else {
            file.lines.push_back(line);
        }
        rest.remove_prefix(end + line.lineBreak.size());
    }
    return file;
}

std::string ProfileBytes(const ProfileLines& file) {
    std::size_t size = file.byteOrderMark ? kByteOrderMark.size() : 0;
    for (const ProfileLine& line : file.lines)
        size += line.text.size() + line.lineBreak.size();
    std::string bytes;
    bytes.reserve(size);
    if (file.byteOrderMark) bytes += kByteOrderMark;
    for (const ProfileLine& line : file.lines) {
        bytes += line.text;
        bytes += line.lineBreak;
    }
    return bytes;
}

std::optional<std::string_view> FindProfileValue(const ProfileLines& file, std::string_view section,
                                                 std::string_view key) {
    const KeySearch found = FindKeyLine(file, section, key);
    if (!found.keyLine) return std::nullopt;
    const std::string_view text = file.lines[*found.keyLine].text;
    return text.substr(text.find('=') + 1);
}

bool SetProfileValue(ProfileLines& file, std::string_view section, std::string_view key,
                     std::string_view value) {
    std::string line = std::string(key) + "=" + std::string(value);
    const KeySearch found = FindKeyLine(file, section, key);
    if (found.keyLine) {
        std::string_view& text = file.lines[*found.keyLine].text;
        if (text == line) return false;
        text = file.written->emplace_back(std::move(line));
    } else if (found.sectionLastLine) {
        InsertLines(file, *found.sectionLastLine + 1, {std::move(line)});
    } else {
        InsertLines(file, file.lines.size(), {"[" + std::string(section) + "]", std::move(line)});
    }
    return true;
}
