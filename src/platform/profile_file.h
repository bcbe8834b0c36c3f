#pragma once
// One key of a profile (INI) file: "[Section]" lines and "key=value" lines below them.
//
// Sections and keys match without regard to case or surrounding blanks; the first matching
// section and the first matching key in it count. A value read loses its surrounding blanks
// and one pair of matching quotes. Files with CR, LF or CRLF line ends all read.

#include <string>

// The key's value, or defaultText when the file, the section or the key is missing.
// At most 999 characters come back.
std::string ReadIniText(const std::string& path, const std::string& section,
                        const std::string& key, const std::string& defaultText);

// Sets the key, creating the file, the section and the key as needed; every other byte of
// the file stays. The file is replaced as a whole or not at all; a failure is silent.
void WriteIniText(const std::string& path, const std::string& section, const std::string& key,
                  const std::string& value);
