#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QString>
#include <QWindow>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kConnectTimeoutMs = 1000;

QString SocketName(const std::string& lockName) {
    return QString::fromStdString(lockName) + QLatin1Char('-') + QString::number(::getuid());
}

// Abstract sockets carry no file permissions, so the caller's user id is checked instead.
bool SameUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    const auto fd = static_cast<int>(socket.socketDescriptor());
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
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

} // namespace

InstanceProbe KnockOnRunningInstance(const std::string& lockName) {
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(SocketName(lockName));
    if (socket.waitForConnected(kConnectTimeoutMs)) {
        socket.write("show");
        socket.waitForBytesWritten(kConnectTimeoutMs);
        socket.disconnectFromServer();
        return InstanceProbe::AnotherRunning;
    }
    switch (socket.error()) {
    case QLocalSocket::ServerNotFoundError:
    case QLocalSocket::ConnectionRefusedError:
        return InstanceProbe::NoneRunning;
    default:
        return InstanceProbe::Failed;
    }
}

bool HoldInstanceLock(const std::string& lockName, const std::string& windowTitle) {
    auto* server = new QLocalServer(QCoreApplication::instance());
    server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (!server->listen(SocketName(lockName))) {
        delete server;
        return false;
    }
    // What a caller sends is never read: a connection only ever means "show your window".
    const QString title = QString::fromStdString(windowTitle);
    QObject::connect(server, &QLocalServer::newConnection, server, [server, title] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            if (SameUser(*socket)) ShowWindowTitled(title);
            socket->abort();
            socket->deleteLater();
        }
    });
    return true;
}

void ReleaseInstanceLock(const std::string& lockName) {
    const QString name = SocketName(lockName);
    for (auto* server :
         QCoreApplication::instance()->findChildren<QLocalServer*>(Qt::FindDirectChildrenOnly))
        if (server->serverName() == name) delete server;
}
