#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QString>
#include <QThread>
#include <QWindow>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a later copy waits for the running one to answer: long enough for a busy copy
// (a run yields to the window every few milliseconds), short enough to tell the user soon.
constexpr int kAnswerTimeoutMs = 3000;
constexpr char kShownAnswer[] = "shown";

namespace fs = std::filesystem;

// Only a folder of the user's own that nobody else may enter keeps out other users' locks
// and sockets.
bool OwnedByUserAlone(const fs::path& folder) {
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Made when missing; one that another user made first, or that is open to others, is refused.
std::optional<fs::path> OwnFolder(const fs::path& folder) {
    ::mkdir(folder.c_str(), S_IRWXU);
    if (OwnedByUserAlone(folder)) return folder;
    return std::nullopt;
}

std::optional<fs::path> LockFolder() {
    const uid_t user = ::geteuid();
    const fs::path runtime = fs::path("/run/user") / std::to_string(user);
    if (OwnedByUserAlone(runtime)) return runtime;
    // The account's home, not $HOME: the lock must not follow the environment.
    if (const passwd* account = ::getpwuid(user);
        account && account->pw_dir && account->pw_dir[0] == '/') {
        const fs::path cache = fs::path(account->pw_dir) / ".cache";
        ::mkdir(cache.c_str(), S_IRWXU);
        if (auto own = OwnFolder(cache / "quorvane2")) return own;
    }
    // A system user without a home of its own (nobody's is /nonexistent).
    return OwnFolder(fs::path("/tmp") / ("quorvane2-" + std::to_string(user)));
}

QString SocketPath(const fs::path& folder, const std::string& lockName) {
    return QString::fromStdString((folder / (lockName + ".socket")).string());
}

// The lock file itself is never removed: a copy that removed it could leave two copies each
// holding a lock on a file of that name. No child process inherits it, since the lock would
// then outlive the program.
int OpenLockFile(const fs::path& folder, const std::string& lockName) {
    const fs::path file = folder / (lockName + ".lock");
    return ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

// The holder's process id, for a message about a copy that does not answer.
void WriteHolder(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) [[maybe_unused]]
        const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
}

pid_t ReadHolder(int fd) {
    char text[24] = {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    return got > 0 ? static_cast<pid_t>(std::atol(text)) : 0;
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

// True once the running copy answered that its window is shown. A copy that is still starting
// may not listen yet: it is asked again until the time is up.
bool AskToShow(const QString& socketPath) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kAnswerTimeoutMs) {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        if (!socket.waitForConnected(kAnswerTimeoutMs)) {
            QThread::msleep(50);
            continue;
        }
        // The connection itself is the request. Events go on meanwhile, so that a copy may
        // knock on its own door too.
        while (socket.bytesAvailable() < qint64(sizeof kShownAnswer - 1) &&
               waited.elapsed() < kAnswerTimeoutMs &&
               socket.state() == QLocalSocket::ConnectedState) {
            QCoreApplication::processEvents();
            socket.waitForReadyRead(10);
        }
        return socket.readAll().startsWith(kShownAnswer);
    }
    return false;
}

} // namespace

InstanceProbe KnockOnRunningInstance(const std::string& lockName) {
    const auto folder = LockFolder();
    if (!folder) return {};
    const int fd = OpenLockFile(*folder, lockName);
    // The lock file stays open while the holder is asked, so that its id can be read after.
    const int holder = fd >= 0 ? ::dup(fd) : -1;
    InstanceProbe probe;
    switch (TryLock(fd)) {
    case LockAttempt::Taken:
        ::close(fd);
        probe.answer = InstanceAnswer::NoneRunning;
        break;
    case LockAttempt::HeldElsewhere:
        probe.answer = AskToShow(SocketPath(*folder, lockName)) ? InstanceAnswer::AnotherRunning
                                                                : InstanceAnswer::NotAnswering;
        probe.holder = ReadHolder(holder);
        break;
    case LockAttempt::Impossible: break;
    }
    if (holder >= 0) ::close(holder);
    return probe;
}

std::string InstanceLockFolder() {
    const auto folder = LockFolder();
    return folder ? folder->string() : std::string();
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
    WriteHolder(fd);
    // Whoever held the lock before is gone; a socket left behind is a killed copy's.
    const QString socketPath = SocketPath(*folder, lockName);
    QLocalServer::removeServer(socketPath);
    auto* server = new QLocalServer(QCoreApplication::instance());
    server->listen(socketPath);
    // What a caller sends is never read: a connection only ever means "show your window".
    // The answer tells it that this copy is alive; it then ends.
    const QString title = QString::fromStdString(windowTitle);
    QObject::connect(server, &QLocalServer::newConnection, server, [server, title] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            // The answer goes out first: showing the window may be what ends a copy.
            socket->write(kShownAnswer);
            socket->flush();
            ShowWindowTitled(title);
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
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
