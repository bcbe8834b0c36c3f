// A run in the main window, as F4 starts it, with the chart closed and with it open and
// following the run. Both play the same seeded run and report the matches they counted, so a
// reader sees they did the same work.
//
// On a machine shared with other work the run's time varies by more than the chart costs, so
// the chart's share is also measured inside the one run: the CPU time of every event the
// chart's window and its parts handle (layout, paint, its timers), plus, for each time the chart
// was painted, what building its data and handing it over costs (timed after the run), over
// the run's CPU time. `chart_share` is that ratio.

#include "kit/chart_window.h"
#include "kit/kit_access.h"
#include "shell/application.h"
#include "shell/kit_setup.h"
#include "window/main_window.h"
#include "window/money_chart.h"
#include "window/run_in_window.h"
#include "window/window_state.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>

namespace {

// The longest run, as the window plays it.
constexpr int kWeeks = 20'000'000;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool PartOfTheChart(const QObject* object) {
    for (; object; object = object->parent())
        if (object->objectName() == "CHART") return true;
    return false;
}

// Times every event delivered to the chart's window or anything it owns, the outermost only.
class MeteredApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint && receiver->objectName() == "CHART:BARS") ++paints;
        if (inChart_ || !PartOfTheChart(receiver)) return QApplication::notify(receiver, event);
        inChart_ = true;
        const double start = ThreadSeconds();
        const bool handled = QApplication::notify(receiver, event);
        chartSeconds += ThreadSeconds() - start;
        inChart_ = false;
        return handled;
    }

    double chartSeconds = 0;
    int paints = 0; // each redraw paints the lower plot once

private:
    bool inChart_ = false;
};

MeteredApplication* application = nullptr;
WindowState window;

// The window once for every benchmark: a Quick Pick and a game of the player's own, no stop.
void OpenTheWindow(const QTemporaryDir& folder) {
    const std::string path = folder.path().toStdString() + "/";
    kit::SetProgramFolder(path);
    SetUpKit();
    RouteMainWindowTo(window);
    kit::SetCallbacks(RouteFormEvent, DesignForm);
    SetFilePaths(path);
    std::ofstream(path + "QV2.ini")
        << "[Options]\nRecallNumbers=1\nStopOn=0\nWeeksToPlay=" << kWeeks
        << "\n[Game]\nGame1=1,,,,,,\nGame2=0,05,11,17,25,38,49\n";
    CreateMainWindow();
    QCoreApplication::processEvents();
}

void BM_RunInWindow(benchmark::State& state) {
    static QTemporaryDir folder;
    static bool open = (OpenTheWindow(folder), true);
    (void)open;
    const bool chart = state.range(0) != 0;
    if (chart != ChartWindowOpen()) ToggleMoneyChart(window);
    QCoreApplication::processEvents();
    double runSeconds = 0;
    application->chartSeconds = 0;
    application->paints = 0;
    for (auto _ : state) {
        window.Random.FixedSeed = 2964;
        const double start = ThreadSeconds();
        RunSimulationInWindow(window);
        runSeconds += ThreadSeconds() - start;
    }
    double handOverSeconds = 0;
    if (chart) {
        constexpr int kTimes = 20;
        const double start = ThreadSeconds();
        for (int i = 0; i < kTimes; ++i)
            RefreshMoneyChart(window, ChartRedraw::Now);
        handOverSeconds = (ThreadSeconds() - start) / kTimes;
        QCoreApplication::processEvents();
    }
    state.counters["three_matches"] = static_cast<double>(window.Totals.MatchCount[3]);
    state.counters["redraws"] = application->paints;
    state.counters["handover_ms"] = handOverSeconds * 1000;
    state.counters["events_ms"] = application->chartSeconds * 1000;
    state.counters["chart_share"] =
        (application->chartSeconds + application->paints * handOverSeconds) / runSeconds;
    if (ChartWindowOpen()) ToggleMoneyChart(window);
}
BENCHMARK(BM_RunInWindow)
    ->ArgName("chart")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(3)
    ->ComputeStatistics("min",
                        [](const std::vector<double>& values) {
                            return *std::min_element(values.begin(), values.end());
                        })
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// One redraw of the chart of the last run, painted: what the run pays each time the chart
// follows it.
void BM_ChartRedraw(benchmark::State& state) {
    if (!ChartWindowOpen()) ToggleMoneyChart(window);
    for (auto _ : state) {
        RefreshMoneyChart(window, ChartRedraw::Now);
        QCoreApplication::processEvents();
    }
    ToggleMoneyChart(window);
}
BENCHMARK(BM_ChartRedraw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    MeteredApplication metered(argc, argv);
    application = &metered;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
