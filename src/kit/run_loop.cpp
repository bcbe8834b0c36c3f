#include "kit/run_loop.h"

#include "kit/events.h"
#include "kit/ez.h"
#include "kit/fonts.h"
#include "kit/form_registry.h"
#include "kit/help_window.h"
#include "kit/kit_access.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QIcon>
#include <QPointer>

#include <chrono>
#include <memory>

namespace kit {

namespace {

QPointer<QEventLoop>& RunningLoop() {
    static QPointer<QEventLoop> loop;
    return loop;
}

} // namespace

void QuitRunLoop() {
    if (RunningLoop()) RunningLoop()->exit();
}

} // namespace kit

// Runs in the application the caller already has (a test's, for one), or makes its own.
int EZ_GUIRUN(int& argc, char** argv, EZStartProc start, EZEventProc event, EZDesignProc design) {
    std::unique_ptr<QApplication> ownApplication;
    if (!QApplication::instance()) ownApplication = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (QFile::exists(":/pictures/icon.png"))
        QApplication::setWindowIcon(QIcon(":/pictures/icon.png"));
    kit::RegisterBundledFonts();
    kit::SetCallbacks(event, design);
    if (start) start(0);
    if (!kit::NoFormLeft()) {
        QEventLoop loop;
        kit::RunningLoop() = &loop;
        loop.exec();
    }
    kit::CloseHelpWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

// Counts calls and looks at the clock only every so many of them, handing over to Qt only
// when a few milliseconds have passed: a run calls this after every game, over a billion
// times, and Qt's event processing costs far more than a game. The count between clock reads
// adapts so that the clock is read about every half millisecond whatever the caller's pace.
void EZ_DOEVENTS(int /*hint*/) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kHandOverEvery = std::chrono::milliseconds(5);
    constexpr auto kReadClockEvery = std::chrono::microseconds(500);
    constexpr unsigned kMostCallsBetweenReads = 4096;
    static unsigned callsBetweenReads = 1;
    static unsigned callsLeft = 1;
    static Clock::time_point lastRead = Clock::now();
    static Clock::time_point lastHandOver = lastRead;

    if (--callsLeft != 0) return;
    const Clock::time_point now = Clock::now();
    if (now - lastRead < kReadClockEvery / 2 && callsBetweenReads < kMostCallsBetweenReads)
        callsBetweenReads *= 2;
    else if (now - lastRead > kReadClockEvery * 2 && callsBetweenReads > 1)
        callsBetweenReads /= 2;
    callsLeft = callsBetweenReads;
    lastRead = now;
    if (now - lastHandOver < kHandOverEvery) return;
    lastHandOver = now;
    QCoreApplication::processEvents();
}
