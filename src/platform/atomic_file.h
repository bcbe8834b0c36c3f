#pragma once
// Replacing a file in one step: a temporary file beside it, then a rename over it.

#include <string>
#include <string_view>

// Makes `bytes` the file's whole content. A kill at any moment leaves the old file or the new
// one, never a mix, and at most one temporary file ("<file>.tmp"), which the next replace
// reuses. A link stays a link: the file it names is replaced, and created when missing. The
// file keeps its owner and permissions. Where the folder is closed to us but the file is not,
// the file is rewritten in place instead, which a kill can leave cut short. A read-only file,
// a missing folder or a full disk leave everything as it was: false.
bool ReplaceFile(const std::string& path, std::string_view bytes);

// Whether ReplaceFile may write the file: its folder takes a new file, or the file itself may
// be rewritten.
bool CanReplaceFile(const std::string& path);
