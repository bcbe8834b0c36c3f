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

// Longer lines are never a key or a section, whatever they begin with.
ProfileLineKind KindOf(std::string_view text) {
    const std::string_view trimmed = TrimProfileBlanks(text.substr(0, kMaxProfileLine));
    if (trimmed.empty()) return ProfileLineKind::Blank;
    if (text.size() > kMaxProfileLine) return ProfileLineKind::Plain;
    if (trimmed.front() == '[') return ProfileLineKind::Section;
    return trimmed.find('=') != std::string_view::npos ? ProfileLineKind::Key
                                                       : ProfileLineKind::Plain;
}

// The name of a "[name]" line; a header without its "]" runs to the end of the line.
std::string_view SectionName(const ProfileLine& header) {
    const std::string_view inside = TrimProfileBlanks(header.text).substr(1);
    return TrimProfileBlanks(inside.substr(0, inside.find(']')));
}

std::string_view KeyName(const ProfileLine& line) {
    const std::string_view trimmed = TrimProfileBlanks(line.text);
    return TrimProfileBlanks(trimmed.substr(0, trimmed.find('=')));
}

struct KeySearch {
    std::optional<std::size_t> keyLine;
    std::optional<std::size_t> sectionLastLine; // its last non-blank line, the header at least
};

// Only the first section of the name counts; it ends at the next header.
KeySearch FindKeyLine(const ProfileLines& file, std::string_view section, std::string_view key) {
    KeySearch found;
    const auto& headers = file.sectionHeaders;
    const auto header = std::ranges::find_if(headers, [&](std::size_t index) {
        return SameName(SectionName(file.lines[index]), section);
    });
    if (header == headers.end()) return found;
    const std::size_t end = header + 1 == headers.end() ? file.lines.size() : *(header + 1);
    found.sectionLastLine = *header;
    for (std::size_t index = *header + 1; index < end; ++index) {
        const ProfileLine& line = file.lines[index];
        if (line.kind == ProfileLineKind::Blank) continue;
        if (line.kind == ProfileLineKind::Key && SameName(KeyName(line), key)) {
            found.keyLine = index;
            return found;
        }
        found.sectionLastLine = index;
    }
    return found;
}

// The lines we add end as the file's first line does; a last line without a break gets one.
void InsertLines(ProfileLines& file, std::size_t at, std::initializer_list<std::string> texts) {
    if (at > 0 && file.lines[at - 1].lineBreak.empty())
        file.lines[at - 1].lineBreak = file.lineBreak;
    for (std::size_t& header : file.sectionHeaders)
        if (header >= at) header += texts.size();
    std::vector<ProfileLine> added;
    for (const std::string& text : texts) {
        const ProfileLineKind kind = KindOf(text);
        if (kind == ProfileLineKind::Section) {
            const auto later = std::ranges::upper_bound(file.sectionHeaders, at + added.size());
            file.sectionHeaders.insert(later, at + added.size());
        }
        added.push_back({file.written->emplace_back(text), file.lineBreak, kind});
    }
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
        const bool runs =
            line.kind == ProfileLineKind::Plain || line.kind == ProfileLineKind::Blank;
        if (runs && !file.lines.empty() && file.lines.back().kind == line.kind) {
            // The run's text reaches from its first line to this one's break.
            ProfileLine& run = file.lines.back();
            run.text = std::string_view(run.text.data(), line.text.data() + end - run.text.data());
            run.lineBreak = line.lineBreak;
        } else {
            if (line.kind == ProfileLineKind::Section)
                file.sectionHeaders.push_back(file.lines.size());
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
