#pragma once
// Rewriting a file in place, for where it cannot be replaced: its folder is closed to us, or
// the file has further hard links that a replacement would leave behind.

#include <string>
#include <string_view>

// Makes `bytes` the file's whole content, keeping the file itself (its inode, owner, mode and
// links). The new length is reserved first, so a full disk changes nothing. Returns "" when
// written, else why not.
std::string RewriteInPlace(const std::string& file, std::string_view bytes);
