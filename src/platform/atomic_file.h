#pragma once
// Replacing a file in one step: a temporary file beside it, then a rename over it.

#include <cstdint>
#include <string>
#include <string_view>

// Writes the file's bytes before `from`, then `insert`, then its bytes from `to` on, as a new
// file that takes the old one's place and permissions; a missing file counts as empty. A
// read-only file, a missing folder or a full disk leave everything as it was: false.
bool SpliceFile(const std::string& path, std::uint64_t from, std::uint64_t to,
                std::string_view insert);
