#pragma once
// Scanning a profile file for one key, by byte offsets, so that a write can splice the
// file without holding it in memory.

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

// Longer lines are kept in the file but are never a key or a section.
inline constexpr std::size_t kMaxProfileLine = 64 * 1024;

struct ProfileKeySearch {
    bool sectionFound = false;
    bool keyFound = false;
    std::string value;               // the raw text after "=" of the key found
    std::uint64_t keyStart = 0;      // the key's line, without its line break
    std::uint64_t keyEnd = 0;
    std::uint64_t sectionEnd = 0;    // just after the section's last non-blank line
    bool sectionEndNeedsBreak = false; // that line ends the file without a line break
    bool fileEndsWithBreak = true;   // only known when the section was not found
    std::string_view lineBreak = "\r\n"; // the file's first line break, for the lines we add
};

// Reads the stream up to the key (or to its end); section and key are already trimmed.
ProfileKeySearch FindProfileKey(std::istream& in, std::string_view section,
                                std::string_view key);

std::string_view TrimProfileBlanks(std::string_view text);
