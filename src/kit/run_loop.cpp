#include "kit/run_loop.h"

#include "kit/chart_window.h"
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
    CloseChartWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

namespace {

using Clock = std::chrono::steady_clock;

// How often EZ_DOEVENTS reads the clock.
struct DoEventsPace {
    unsigned callsBetweenReads = 1;
    Clock::time_point lastRead{};
    Clock::time_point lastHandOver{};
};
DoEventsPace pace;

} // namespace

unsigned kit::DoEventsCallsLeft = 1;

// EZ_DOEVENTS counts calls and lands here only every so many of them, handing over to Qt only
// when a few milliseconds have passed: a run calls it after every game, over a billion times,
// and Qt's event processing costs far more than a game. The count between clock reads adapts
// so that the clock is read about every half millisecond whatever the caller's pace.
void kit::DoEventsWhenDue() {
    constexpr auto kHandOverEvery = std::chrono::milliseconds(5);
    constexpr auto kReadClockEvery = std::chrono::microseconds(500);
    constexpr unsigned kMostCallsBetweenReads = 4096;
    const Clock::time_point now = Clock::now();
    if (now - pace.lastRead < kReadClockEvery / 2 &&
        pace.callsBetweenReads < kMostCallsBetweenReads)
        pace.callsBetweenReads *= 2;
    else if (now - pace.lastRead > kReadClockEvery * 2 && pace.callsBetweenReads > 1)
        pace.callsBetweenReads /= 2;
    DoEventsCallsLeft = pace.callsBetweenReads;
    pace.lastRead = now;
    if (now - pace.lastHandOver < kHandOverEvery) return;
    pace.lastHandOver = now;
    QCoreApplication::processEvents();
}
