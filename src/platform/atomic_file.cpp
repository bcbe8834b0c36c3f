#include "platform/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "platform/file_writing.h"
#include "platform/in_place_rewrite.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporarySuffix = ".tmp";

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

// A file marked read-only stays untouched, even for a user whom the system would let in.
std::string WhyNotWritable(const std::string& name, const struct stat& file) {
    if (!S_ISREG(file.st_mode)) return "not a regular file";
    if ((file.st_mode & 0222) == 0) return "the file is read-only";
    return ::access(name.c_str(), W_OK) == 0 ? std::string() : std::strerror(errno);
}

// Another user's file stays theirs: the new file goes to the old one's owner and group.
bool SameOwner(int fd, const struct stat& existing) {
    const bool user = existing.st_uid == ::geteuid() ||
                      ::fchown(fd, existing.st_uid, static_cast<gid_t>(-1)) == 0;
    return user && (existing.st_gid == ::getegid() ||
                    ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid) == 0);
}

// The old file's extended attributes (its ACL among them) go to the new one. Attributes the
// file system or our rights do not let us set are left out: the content matters more.
void CopyExtendedAttributes(const std::string& from, int to) {
    const ssize_t size = ::listxattr(from.c_str(), nullptr, 0);
    if (size <= 0) return;
    std::vector<char> names(static_cast<std::size_t>(size));
    const ssize_t listed = ::listxattr(from.c_str(), names.data(), names.size());
    for (std::size_t at = 0; listed > 0 && at < static_cast<std::size_t>(listed);) {
        const char* name = names.data() + at;
        at += std::strlen(name) + 1;
        const ssize_t length = ::getxattr(from.c_str(), name, nullptr, 0);
        if (length < 0) continue;
        std::vector<char> value(static_cast<std::size_t>(length));
        if (::getxattr(from.c_str(), name, value.data(), value.size()) == length)
            ::fsetxattr(to, name, value.data(), value.size(), 0);
    }
}

enum class Temporary { Written, FolderClosed, Failed };

struct TemporaryFile {
    Temporary outcome = Temporary::Failed;
    std::string name;
    std::string failure;
};

// One fixed name beside the target, so kills leave at most one leftover. A leftover is removed
// first; O_EXCL then keeps the name from ever being someone else's file or link. Where the name
// is held by what we cannot remove (a directory), a name of our own is made beside it.
int CreateTemporary(const std::string& target, bool replacing, std::string& name) {
    name = target + std::string(kTemporarySuffix);
    ::unlink(name.c_str());
    // A new file gets the usual permissions (0666 less the umask); a replaced one keeps its own.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          replacing ? 0600 : 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
    name = target + std::string(kTemporarySuffix) + "-XXXXXX";
    const int own = ::mkostemp(name.data(), O_CLOEXEC);
    if (own >= 0 && !replacing) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(own, 0666 & ~mask);
    }
    return own;
}

TemporaryFile WriteTemporary(const std::string& target, const struct stat* existing,
                             std::string_view bytes) {
    TemporaryFile made;
    const int fd = CreateTemporary(target, existing != nullptr, made.name);
    if (fd < 0) {
        made.failure = std::strerror(errno);
        const bool closed = errno == EACCES || errno == EPERM || errno == EROFS;
        made.outcome = closed ? Temporary::FolderClosed : Temporary::Failed;
        return made;
    }
    // Where the file may not be given to its owner, it is rewritten in place instead.
    const bool owned = !existing || SameOwner(fd, *existing);
    if (existing && owned) CopyExtendedAttributes(target, fd);
    bool ok = owned && (!existing || ::fchmod(fd, existing->st_mode & 07777) == 0) &&
              WriteAllFromStart(fd, bytes) && ::fsync(fd) == 0;
    made.failure = std::strerror(errno);
    ok = ::close(fd) == 0 && ok;
    if (ok) {
        made.outcome = Temporary::Written;
        return made;
    }
    ::unlink(made.name.c_str());
    made.outcome = owned ? Temporary::Failed : Temporary::FolderClosed;
    return made;
}

} // namespace

void RemoveLeftoverTemporaries(const std::string& path) {
    const std::optional<fs::path> target = FileBehindLinks(path);
    if (!target) return;
    const std::string prefix = target->filename().string() + std::string(kTemporarySuffix);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(*target), error)) {
        const std::string name = entry.path().filename().string();
        const bool ours =
            name == prefix || (name.starts_with(prefix + "-") && name.size() == prefix.size() + 7);
        struct stat info {};
        if (ours && ::lstat(entry.path().c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid())
            ::unlink(entry.path().c_str());
    }
}

std::string ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::optional<fs::path> target = FileBehindLinks(path);
    if (!target) return "a loop of links";
    const std::string name = target->string();

    struct stat existing {};
    const bool exists = ::stat(name.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) return std::strerror(errno);
    if (exists) {
        if (std::string why = WhyNotWritable(name, existing); !why.empty()) return why;
        // A rename would split the link: every name of the file keeps seeing it.
        if (existing.st_nlink > 1) return RewriteInPlace(name, bytes);
    }

    const TemporaryFile temporary = WriteTemporary(name, exists ? &existing : nullptr, bytes);
    switch (temporary.outcome) {
    case Temporary::Written:
        if (::rename(temporary.name.c_str(), name.c_str()) != 0) {
            const std::string why = std::strerror(errno);
            ::unlink(temporary.name.c_str());
            return why;
        }
        SyncFolder(FolderOf(*target));
        return {};
    case Temporary::FolderClosed: return exists ? RewriteInPlace(name, bytes) : temporary.failure;
    case Temporary::Failed: break;
    }
    return temporary.failure;
}
