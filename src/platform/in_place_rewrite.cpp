#include "platform/in_place_rewrite.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool WriteAllAt(int fd, std::string_view bytes) {
    off_t at = 0;
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = ENOSPC;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
        at += written;
    }
    return true;
}

} // namespace

std::string RewriteInPlace(const std::string& file, std::string_view bytes) {
    // Read access lets the C library reserve space where the file system cannot do it itself.
    int fd = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = ::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    // No space for the new length means no byte of the file changes. A file system that can
    // reserve nothing at all is written as it is.
    const int reserved =
        bytes.empty() ? 0 : ::posix_fallocate(fd, 0, static_cast<off_t>(bytes.size()));
    if (reserved != 0 && reserved != EOPNOTSUPP) {
        ::close(fd);
        return std::strerror(reserved);
    }
    const bool ok = WriteAllAt(fd, bytes) &&
                    ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
    const std::string why = ok ? std::string() : std::strerror(errno);
    if (::close(fd) != 0 && ok) return std::strerror(errno);
    return why;
}
