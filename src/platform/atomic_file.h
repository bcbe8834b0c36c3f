#pragma once
// Replacing a file in one step: a temporary file beside it, then a rename over it.

#include <string>
#include <string_view>

// Makes `bytes` the file's whole content. A kill at any moment leaves the old file or the new
// one, never a mix, and at most one temporary file beside it ("<file>.tmp", or
// "<file>.tmp-XXXXXX" where something that is no file of ours holds that name). A link stays a
// link: the file it names is replaced, and created when missing. The file keeps its owner,
// permissions and extended attributes (its ACL with them) where the file system keeps them.
// Where the folder is closed to us but the file is not, or the file has further hard links,
// the file is rewritten in place instead, so that every name keeps seeing it.
// Returns "" when written; otherwise why not, in a few words, and everything is as it was: a
// read-only file, a missing folder, a full disk, a link loop, a directory in the way.
std::string ReplaceFile(const std::string& path, std::string_view bytes);

// Removes the temporary files that a save killed half-way left beside the file.
void RemoveLeftoverTemporaries(const std::string& path);
