#pragma once
// Keys of a profile (INI) file: "[Section]" lines and "key=value" lines below them.
//
// Sections and keys match without regard to case or surrounding blanks; the first matching
// section and the first matching key in it count. A value read loses its surrounding blanks
// and one pair of matching quotes. Files with CR, LF or CRLF line ends all read, and a UTF-8
// byte-order mark before the first line is read past and kept.
//
// A file in UTF-16LE with its byte-order mark, as Windows tools write it, reads alike and is
// written back in UTF-16LE with its mark; one in UTF-16 that no UTF-8 can stand for (a lone
// surrogate, an odd length), or in big-endian UTF-16, is left untouched: unusable.
//
// A load reads and parses the file once; keys are then read and written in memory, and a save
// replaces the file once, as a whole, with every key written since the load.

#include <string>

#include "platform/profile_lines.h"

struct ProfileFile {
    std::string path;     // where a save writes it
    bool usable = true;   // false when the path names no regular file that could be read
    bool changed = false; // a write since the load changed its bytes
    bool utf16 = false;   // held as UTF-8, saved as UTF-16LE with its mark
    ProfileLines lines;
};

// A missing file loads as empty; so does anything else, unusable.
ProfileFile LoadProfileFile(const std::string& path);

// The key's value, or defaultText when the section or the key is missing. At most 999
// characters come back.
std::string ReadProfileKey(const ProfileFile& file, const std::string& section,
                           const std::string& key, const std::string& defaultText);

// Sets the key, creating the section and the key as needed; every other byte stays. A name
// that could not be read back (empty, holding "=" or a line break, a key starting with "[")
// changes nothing.
void WriteProfileKey(ProfileFile& file, const std::string& section, const std::string& key,
                     const std::string& value);

// Replaces the file as a whole or not at all, and only when a write changed it. Returns ""
// when the file holds what was written (or nothing changed), else why it could not be saved.
std::string SaveProfileFile(const ProfileFile& file);

// One key of the file at path, loaded and saved for that key alone; a failed write is silent.
std::string ReadIniText(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& defaultText);
void WriteIniText(const std::string& path, const std::string& section, const std::string& key,
                  const std::string& value);
