#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QString>
#include <QWindow>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kConnectTimeoutMs = 1000;

namespace fs = std::filesystem;

// Only a folder of the user's own that nobody else may enter keeps out other users' locks
// and sockets.
bool OwnedByUserAlone(const fs::path& folder) {
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::optional<fs::path> LockFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime == '/' && OwnedByUserAlone(runtime))
        return fs::path(runtime);
    // Without a runtime folder (a login without a session manager, a container) the lock
    // gets a folder of its own; one that another user made first under that name is refused.
    std::error_code error;
    const fs::path own =
        fs::temp_directory_path(error) / ("quorvane2-" + std::to_string(::geteuid()));
    if (error) return std::nullopt;
    ::mkdir(own.c_str(), S_IRWXU);
    if (OwnedByUserAlone(own)) return own;
    return std::nullopt;
}

QString SocketPath(const fs::path& folder, const std::string& lockName) {
    return QString::fromStdString((folder / (lockName + ".socket")).string());
}

// The lock file itself is never removed: a copy that removed it could leave two copies each
// holding a lock on a file of that name. No child process inherits it, since the lock would
// then outlive the program.
int OpenLockFile(const fs::path& folder, const std::string& lockName) {
    const fs::path file = folder / (lockName + ".lock");
    return ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

enum class LockAttempt { Taken, HeldElsewhere, Impossible };

// On success the file stays open and locked in fd; otherwise fd is closed.
LockAttempt TryLock(int fd) {
    if (fd < 0) return LockAttempt::Impossible;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return LockAttempt::Taken;
    const bool heldElsewhere = errno == EWOULDBLOCK;
    ::close(fd);
    return heldElsewhere ? LockAttempt::HeldElsewhere : LockAttempt::Impossible;
}

struct HeldLock {
    int fd = -1;
    QLocalServer* server = nullptr;
};

std::map<std::string, HeldLock>& HeldLocks() {
    static std::map<std::string, HeldLock> locks;
    return locks;
}

void ShowWindowTitled(const QString& title) {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->title() != title || !window->isVisible()) continue;
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->raise();
        window->requestActivate();
        return;
    }
}

// A copy that is still starting may not listen yet; it then simply shows nothing.
void AskToShow(const QString& socketPath) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kConnectTimeoutMs)) return;
    socket.write("show");
    socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
}

} // namespace

InstanceProbe KnockOnRunningInstance(const std::string& lockName) {
    const auto folder = LockFolder();
    if (!folder) return InstanceProbe::Failed;
    const int fd = OpenLockFile(*folder, lockName);
    switch (TryLock(fd)) {
    case LockAttempt::Taken: ::close(fd); return InstanceProbe::NoneRunning;
    case LockAttempt::HeldElsewhere:
        AskToShow(SocketPath(*folder, lockName));
        return InstanceProbe::AnotherRunning;
    case LockAttempt::Impossible: break;
    }
    return InstanceProbe::Failed;
}

bool HoldInstanceLock(const std::string& lockName, const std::string& windowTitle) {
    const auto folder = LockFolder();
    if (!folder) return true;
    const int fd = OpenLockFile(*folder, lockName);
    switch (TryLock(fd)) {
    case LockAttempt::Taken: break;
    case LockAttempt::HeldElsewhere: return false;
    case LockAttempt::Impossible: return true;
    }
    // Whoever held the lock before is gone; a socket left behind is a killed copy's.
    const QString socketPath = SocketPath(*folder, lockName);
    QLocalServer::removeServer(socketPath);
    auto* server = new QLocalServer(QCoreApplication::instance());
    server->listen(socketPath);
    // What a caller sends is never read: a connection only ever means "show your window".
    const QString title = QString::fromStdString(windowTitle);
    QObject::connect(server, &QLocalServer::newConnection, server, [server, title] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            ShowWindowTitled(title);
            socket->abort();
            socket->deleteLater();
        }
    });
    HeldLocks()[lockName] = {fd, server};
    return true;
}

void ReleaseInstanceLock(const std::string& lockName) {
    const auto held = HeldLocks().find(lockName);
    if (held == HeldLocks().end()) return;
    // The socket goes first: once the lock is free, the socket file may be the next copy's.
    delete held->second.server;
    ::close(held->second.fd);
    HeldLocks().erase(held);
}
