#include "platform/in_place_rewrite.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <unistd.h>

#include "platform/file_writing.h"
#include "platform/user_folder.h"

namespace {

namespace fs = std::filesystem;

// The journal: this first line, the file's path on a line, the content's length on a line,
// the content, and the checksum of everything before it on a last line. Only a journal that
// ends with its right checksum was written whole.
constexpr std::string_view kJournalStart = "Quorvane 2 rewrite\n";

fs::path JournalPath() {
    const fs::path folder = UserSettingsFolder();
    return folder.empty() ? fs::path() : folder / "rewrite-journal";
}

std::string Checksum(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (unsigned char byte : bytes)
        hash = (hash ^ byte) * 1099511628211ULL;
    char text[17] = {};
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Written beside itself, then renamed: a journal is whole once it has its name.
bool WriteJournal(const fs::path& journal, const std::string& file, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(journal.parent_path(), error);
    std::string text = std::string(kJournalStart) + file + "\n" + std::to_string(bytes.size()) +
                       "\n" + std::string(bytes);
    text += Checksum(text) + "\n";
    const std::string temporary = journal.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = WriteAllFromStart(fd, text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok && ::rename(temporary.c_str(), journal.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(journal.parent_path());
    return true;
}

struct Journal {
    std::string file;
    std::string bytes;
};

std::optional<Journal> ReadJournal(const fs::path& journal) {
    std::ifstream in(journal, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!text.starts_with(kJournalStart) || text.size() < 17 || text.back() != '\n')
        return std::nullopt;
    const std::string_view body = std::string_view(text).substr(0, text.size() - 17);
    if (Checksum(body) != std::string_view(text).substr(text.size() - 17, 16)) return std::nullopt;
    const std::size_t pathEnd = body.find('\n', kJournalStart.size());
    const std::size_t lengthEnd = body.find('\n', pathEnd + 1);
    if (pathEnd == std::string_view::npos || lengthEnd == std::string_view::npos)
        return std::nullopt;
    std::size_t length = 0;
    const std::string_view lengthText = body.substr(pathEnd + 1, lengthEnd - pathEnd - 1);
    std::from_chars(lengthText.data(), lengthText.data() + lengthText.size(), length);
    if (body.size() - lengthEnd - 1 != length) return std::nullopt;
    return Journal{std::string(body.substr(kJournalStart.size(), pathEnd - kJournalStart.size())),
                   std::string(body.substr(lengthEnd + 1))};
}

// Read access lets the C library reserve space where the file system cannot do it itself.
int OpenForRewrite(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES) return fd;
    return ::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
}

// No space for the new length means no byte of the file changes. A file system that can
// reserve nothing at all is written as it is.
int Reserve(int fd, std::size_t size) {
    if (size == 0) return 0;
    const int reserved = ::posix_fallocate(fd, 0, static_cast<off_t>(size));
    return reserved == EOPNOTSUPP ? 0 : reserved;
}

std::string Rewrite(int fd, std::string_view bytes) {
    const bool ok = WriteAllFromStart(fd, bytes) &&
                    ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
    return ok ? std::string() : std::strerror(errno);
}

} // namespace

std::string RewriteInPlace(const std::string& file, std::string_view bytes) {
    const int fd = OpenForRewrite(file);
    if (fd < 0) return std::strerror(errno);
    if (const int reserved = Reserve(fd, bytes.size()); reserved != 0) {
        ::close(fd);
        return std::strerror(reserved);
    }
    const fs::path journal = JournalPath();
    const bool journaled = !journal.empty() && WriteJournal(journal, file, bytes);
    std::string why = Rewrite(fd, bytes);
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
    // A failed rewrite keeps its journal, for the next start to finish.
    if (journaled && why.empty()) ::unlink(journal.c_str());
    return why;
}

void FinishInterruptedRewrite() {
    const fs::path journal = JournalPath();
    std::error_code error;
    if (journal.empty() || !fs::exists(journal, error)) return;
    const std::optional<Journal> interrupted = ReadJournal(journal);
    if (interrupted) {
        const int fd = OpenForRewrite(interrupted->file);
        // Kept for a start that may reach the file again, unless the file is gone.
        if (fd < 0 && errno != ENOENT) return;
        const bool done = fd < 0 || Rewrite(fd, interrupted->bytes).empty();
        if (fd >= 0) ::close(fd);
        if (!done) return;
    }
    ::unlink(journal.c_str());
    ::unlink((journal.string() + ".tmp").c_str());
}
