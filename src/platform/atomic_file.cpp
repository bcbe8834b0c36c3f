#include "platform/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Copies `count` bytes, or fewer where the stream ends first.
bool CopyBytes(std::istream& in, int fd, std::uint64_t count) {
    char chunk[64 * 1024];
    while (count > 0) {
        in.read(chunk, static_cast<std::streamsize>(std::min<std::uint64_t>(count, sizeof chunk)));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) return !in.bad();
        if (!WriteAll(fd, chunk, got)) return false;
        count -= got;
    }
    return true;
}

// A name of our own beside the target; O_EXCL keeps it from ever being someone else's file.
int CreateTemporaryBeside(const std::string& target, std::string& name, mode_t mode) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteSpliced(std::istream* source, int fd, std::uint64_t from, std::uint64_t to,
                  std::string_view insert) {
    if (source && !CopyBytes(*source, fd, from)) return false;
    if (!WriteAll(fd, insert.data(), insert.size())) return false;
    if (source) {
        source->clear();
        source->seekg(static_cast<std::streamoff>(to));
        if (source->good() && !CopyBytes(*source, fd, UINT64_MAX)) return false;
    }
    return ::fsync(fd) == 0;
}

} // namespace

bool SpliceFile(const std::string& path, std::uint64_t from, std::uint64_t to,
                std::string_view insert) {
    std::error_code error;
    // A link stays a link: the file it names is the one replaced.
    std::string target = path;
    if (std::filesystem::is_symlink(path, error)) {
        target = std::filesystem::canonical(path, error).string();
        if (error) return false;
    }

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // A file marked read-only stays untouched, even for a user whom the system would let in.
    const bool readOnly = (existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0;
    if (exists && (!S_ISREG(existing.st_mode) || readOnly)) return false;
    if (!exists && errno != ENOENT) return false;

    std::ifstream source;
    if (exists) {
        source.open(target, std::ios::binary);
        if (!source) return false;
    }

    std::string temporary;
    // A new file gets the usual permissions (0666 less the umask); a replaced one keeps its own.
    const int fd = CreateTemporaryBeside(target, temporary, exists ? 0600 : 0666);
    if (fd < 0) return false;
    bool ok = !exists || ::fchmod(fd, existing.st_mode & 07777) == 0;
    ok = ok && WriteSpliced(exists ? &source : nullptr, fd, from, to, insert);
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}
