// A stand-in for the program in the single-instance tests, run as its own process:
//   instance_helper hold LOCK   holds the lock with a minimized window titled "Quorvane 2";
//                               prints "holding", then "raised" and ends once it is shown
//   instance_helper knock LOCK  prints "another", "none", "failed", or "silent PID" for a copy
//                               that holds the lock but does not answer

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <string>

#include "platform/single_instance.h"

namespace {

int Say(const char* word, int exitCode) {
    std::printf("%s\n", word);
    std::fflush(stdout);
    return exitCode;
}

int Hold(const std::string& lock) {
    QWindow window;
    window.setTitle("Quorvane 2");
    window.showMinimized();
    if (!HoldInstanceLock(lock, "Quorvane 2")) return Say("taken", 3);
    Say("holding", 0);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!(window.windowStates() & Qt::WindowMinimized))
            QCoreApplication::exit(Say("raised", 0));
    });
    poll.start(10);
    QTimer::singleShot(20000, [] { QCoreApplication::exit(Say("timeout", 4)); });
    return QGuiApplication::exec();
}

int Knock(const std::string& lock) {
    const InstanceProbe probe = KnockOnRunningInstance(lock);
    switch (probe.answer) {
    case InstanceAnswer::AnotherRunning: return Say("another", 0);
    case InstanceAnswer::NoneRunning: return Say("none", 0);
    case InstanceAnswer::NotAnswering:
        return Say(("silent " + std::to_string(probe.holder)).c_str(), 0);
    case InstanceAnswer::Failed: break;
    }
    return Say("failed", 0);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) return 2;
    const std::string mode = argv[1];
    return mode == "hold" ? Hold(argv[2]) : mode == "knock" ? Knock(argv[2]) : 2;
}
