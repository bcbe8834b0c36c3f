#include "platform/ending_requests.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

int signalPipe[2] = {-1, -1};

// Only what is safe in a signal handler: one write, with errno kept for the code it interrupted.
extern "C" void OnEndingSignal(int signal) {
    const int saved = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
    errno = saved;
}

// The first bytes of every X event as the xcb platform hands it over; a DestroyNotify carries
// the destroyed window after the window that was told.
struct XcbDestroyNotify {
    std::uint8_t responseType;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
};
constexpr std::uint8_t kXcbDestroyNotify = 17;

class DestroyedWindowFilter : public QAbstractNativeEventFilter {
public:
    DestroyedWindowFilter(QString title, std::function<void()> gone)
        : title_(std::move(title)), gone_(std::move(gone)) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const XcbDestroyNotify*>(message);
        if ((event->responseType & 0x7F) != kXcbDestroyNotify) return false;
        // A window the program destroys itself is gone from Qt's list before the notice comes.
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->handle() == nullptr || window->title() != title_ ||
                window->winId() != event->window)
                continue;
            // Out of the filter first: the program's handlers may run a loop of their own.
            QTimer::singleShot(0, qApp, gone_);
            break;
        }
        return false;
    }

private:
    QString title_;
    std::function<void()> gone_;
};

} // namespace

void WatchEndingSignals(std::function<void(int signal)> end) {
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [end = std::move(end)] {
        unsigned char number = 0;
        while (::read(signalPipe[0], &number, 1) == 1)
            end(number);
    });
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    action.sa_flags = SA_RESTART;
    ::sigemptyset(&action.sa_mask);
    // A signal ignored by whoever started us stays ignored: `nohup` means to outlive a hangup.
    for (int signal : kEndingSignals) {
        struct sigaction inherited {};
        if (::sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

void WatchSessionSaveRequests(std::function<void()> save) {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application) return;
    QObject::connect(application, &QGuiApplication::commitDataRequest, application,
                     [save = std::move(save)](QSessionManager&) { save(); });
}

void WatchWindowDestroyedOutside(const std::string& title, std::function<void()> gone) {
    // Lives as long as the process: the application keeps a pointer to it.
    static DestroyedWindowFilter* filter = nullptr;
    if (filter) return;
    filter = new DestroyedWindowFilter(QString::fromStdString(title), std::move(gone));
    QCoreApplication::instance()->installNativeEventFilter(filter);
}
