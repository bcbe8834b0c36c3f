#pragma once
// The few steps every whole-file write of the settings takes.

#include <filesystem>
#include <string_view>

// Writes all of `bytes` from the file's start; false with errno set when the disk is full or
// the write fails.
bool WriteAllFromStart(int fd, std::string_view bytes);

// A new name in a folder reaches the disk only with the folder's own entry.
void SyncFolder(const std::filesystem::path& folder);
