#include "platform/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Rewrites the file itself: its owner and permissions stay by construction.
bool RewriteInPlace(const std::string& target, std::string_view bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
              ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// The file a chain of links ends at, whether or not it exists yet; none for a loop.
std::optional<fs::path> FileBehindLinks(const std::string& path) {
    fs::path target = path;
    // As many links as the system itself follows.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(target, error)) return target;
        const fs::path next = fs::read_symlink(target, error);
        if (error) return std::nullopt;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return std::nullopt;
}

// A file named without a folder lies in the current one.
fs::path FolderOf(const fs::path& file) {
    return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

// The rename reaches the disk only with the folder's own entry.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A file marked read-only stays untouched, even for a user whom the system would let in.
bool WritableFile(const std::string& name, const struct stat& file) {
    return S_ISREG(file.st_mode) && (file.st_mode & 0222) != 0 && ::access(name.c_str(), W_OK) == 0;
}

// Another user's file stays theirs: the new file goes to the old one's owner and group.
bool SameOwner(int fd, const struct stat& existing) {
    const bool user = existing.st_uid == ::geteuid() ||
                      ::fchown(fd, existing.st_uid, static_cast<gid_t>(-1)) == 0;
    return user && (existing.st_gid == ::getegid() ||
                    ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid) == 0);
}

enum class Temporary { Written, FolderClosed, Failed };

// One fixed name beside the target, so kills leave at most one leftover. A leftover is removed
// first; O_EXCL then keeps the name from ever being someone else's file or link.
Temporary WriteTemporary(const std::string& temporary, const struct stat* existing,
                         std::string_view bytes) {
    ::unlink(temporary.c_str());
    // A new file gets the usual permissions (0666 less the umask); a replaced one keeps its own.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          existing ? 0600 : 0666);
    if (fd < 0) {
        // A leftover the closed folder would not let us remove counts as the folder closed.
        const bool closed = errno == EACCES || errno == EPERM || errno == EROFS || errno == EEXIST;
        return closed ? Temporary::FolderClosed : Temporary::Failed;
    }
    // Where the file may not be given to its owner, it is rewritten in place instead.
    const bool owned = !existing || SameOwner(fd, *existing);
    bool ok = owned && (!existing || ::fchmod(fd, existing->st_mode & 07777) == 0) &&
              WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) return Temporary::Written;
    ::unlink(temporary.c_str());
    return owned ? Temporary::Failed : Temporary::FolderClosed;
}

} // namespace

bool CanReplaceFile(const std::string& path) {
    const std::optional<fs::path> target = FileBehindLinks(path);
    if (!target) return false;
    if (::access(FolderOf(*target).c_str(), W_OK | X_OK) == 0) return true;
    struct stat file {};
    return ::stat(target->c_str(), &file) == 0 && WritableFile(target->string(), file);
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::optional<fs::path> target = FileBehindLinks(path);
    if (!target) return false;
    const std::string name = target->string();

    struct stat existing {};
    const bool exists = ::stat(name.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && !WritableFile(name, existing)) return false;

    const std::string temporary = name + ".tmp";
    switch (WriteTemporary(temporary, exists ? &existing : nullptr, bytes)) {
    case Temporary::Written:
        if (::rename(temporary.c_str(), name.c_str()) != 0) {
            ::unlink(temporary.c_str());
            return false;
        }
        SyncFolder(FolderOf(*target));
        return true;
    case Temporary::FolderClosed: return exists && RewriteInPlace(name, bytes);
    case Temporary::Failed: break;
    }
    return false;
}
