#pragma once
// A profile file held as its lines, so that a load parses it once and a save writes every
// key it changed in one go. The bytes of every line stay as they were; writing the lines back
// gives the file again.

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Longer lines are kept in the file but are never a key or a section.
inline constexpr std::size_t kMaxProfileLine = 64 * 1024;

// What a line may be. Lines that can name nothing are held as runs, so that a file padded with
// millions of them stays a few entries: no key is found among them, nor added inside a run.
enum class ProfileLineKind {
    Section, // "[name]", or "[name" to the end of the line
    Key,     // a line with "=": a key in its section
    Plain,   // other lines with text, and lines too long to be a key or a section
    Blank,   // only blanks and tabs
};

struct ProfileLine {
    std::string_view text;      // without its (last) line break
    std::string_view lineBreak; // "\r\n", "\n", "\r", or empty on an unfinished last line
    ProfileLineKind kind = ProfileLineKind::Plain;
};

// The lines view the file's bytes as read and the texts written since, so that a large file
// costs one copy of itself and no more. Copies share both: the bytes never change, and the
// written texts are only ever added to.
struct ProfileLines {
    bool byteOrderMark = false; // a UTF-8 mark before the first line, as some editors write
    std::vector<ProfileLine> lines;
    std::string_view lineBreak = "\r\n";     // the file's first line break, for the lines we add
    std::vector<std::size_t> sectionHeaders; // where the "[name]" lines are, in order
    std::shared_ptr<const std::string> bytes = std::make_shared<std::string>();
    std::shared_ptr<std::deque<std::string>> written = std::make_shared<std::deque<std::string>>();
};

// Lines end at CR, LF or CRLF, so files from any system read alike.
ProfileLines ParseProfileLines(std::string bytes);
std::string ProfileBytes(const ProfileLines& file);

// The raw text after "=" of the key; section and key are already trimmed. Only the first
// section of that name counts, and the first key in it.
std::optional<std::string_view> FindProfileValue(const ProfileLines& file, std::string_view section,
                                                 std::string_view key);

// Sets the key's line to "key=value": in place when the key is there, else after the last
// non-blank line of its section, else in a new section at the end. False when the bytes of
// the file stay the same.
bool SetProfileValue(ProfileLines& file, std::string_view section, std::string_view key,
                     std::string_view value);

std::string_view TrimProfileBlanks(std::string_view text);
