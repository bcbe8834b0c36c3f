#pragma once
// Rewriting a file in place, for where it cannot be replaced: its folder is closed to us, or
// the file has further hard links that a replacement would leave behind.
//
// The new content is first kept whole, and synced, in a journal in the user's own settings
// folder; only then is the file rewritten. A kill during the rewrite leaves the journal, and
// the next start finishes the rewrite from it; a kill before the journal is whole leaves the
// file untouched and the next start drops the journal. A user with no usable settings folder
// gets the rewrite without a journal.

#include <string>
#include <string_view>

// Makes `bytes` the file's whole content, keeping the file itself (its inode, owner, mode and
// links). The new length is reserved first, so a full disk changes nothing. Returns "" when
// written, else why not.
std::string RewriteInPlace(const std::string& file, std::string_view bytes);

// Finishes a rewrite that a kill cut short, or drops its unfinished journal.
void FinishInterruptedRewrite();
