#include "platform/profile_lines.h"

#include <algorithm>

namespace {

struct ProfileLine {
    std::string text;          // at most kMaxProfileLine bytes
    bool tooLong = false;
    std::uint64_t start = 0;
    std::uint64_t contentEnd = 0;
    std::uint64_t end = 0;     // after the line break
};

// A line ends at CR, LF or CRLF, so files from any system read alike.
bool NextLine(std::streambuf& in, std::uint64_t& offset, ProfileLine& line,
              std::string_view& lineBreak) {
    line.text.clear();
    line.tooLong = false;
    line.start = offset;
    int c = in.sbumpc();
    if (c == std::streambuf::traits_type::eof()) return false;
    while (c != std::streambuf::traits_type::eof() && c != '\r' && c != '\n') {
        ++offset;
        if (line.text.size() < kMaxProfileLine)
            line.text.push_back(static_cast<char>(c));
        else
            line.tooLong = true;
        c = in.sbumpc();
    }
    line.contentEnd = offset;
    if (c == '\r') {
        ++offset;
        lineBreak = "\r";
        if (in.sgetc() == '\n') {
            in.sbumpc();
            ++offset;
            lineBreak = "\r\n";
        }
    } else if (c == '\n') {
        ++offset;
        lineBreak = "\n";
    } else {
        lineBreak = {};
    }
    line.end = offset;
    return true;
}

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

} // namespace

std::string_view TrimProfileBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

ProfileKeySearch FindProfileKey(std::istream& in, std::string_view section, std::string_view key) {
    ProfileKeySearch found;
    std::streambuf* buffer = in.rdbuf();
    if (!buffer) return found;
    std::uint64_t offset = 0;
    ProfileLine line;
    std::string_view lineBreak;
    bool firstBreakSeen = false;
    bool inSection = false;
    while (NextLine(*buffer, offset, line, lineBreak)) {
        if (!firstBreakSeen && !lineBreak.empty()) {
            found.lineBreak = lineBreak;
            firstBreakSeen = true;
        }
        found.fileEndsWithBreak = !lineBreak.empty();
        const std::string_view trimmed = TrimProfileBlanks(line.text);
        std::string_view name;
        if (!line.tooLong && SectionName(trimmed, name)) {
            if (inSection) return found; // only the first section of that name counts
            inSection = SameName(name, section);
        } else if (inSection && !line.tooLong) {
            const auto equals = trimmed.find('=');
            if (equals != std::string_view::npos && SameName(TrimProfileBlanks(trimmed.substr(0, equals)), key)) {
                const std::string_view text = line.text;
                found.keyFound = true;
                found.value = text.substr(text.find('=') + 1);
                found.keyStart = line.start;
                found.keyEnd = line.contentEnd;
                return found;
            }
        }
        if (inSection && !trimmed.empty()) {
            found.sectionFound = true;
            found.sectionEnd = line.end;
            found.sectionEndNeedsBreak = lineBreak.empty();
        }
    }
    return found;
}
