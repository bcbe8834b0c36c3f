// The run's yield after every game: what EZ_DOEVENTS costs when nothing is due, beside
// handing over to Qt's event loop on every call.

#include "kit/ez.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_DoEventsNothingDue(benchmark::State& state) {
    EZ_FORM("QV", "", "Quorvane 2", 0, 0, 60.75f, 17.125f, "C");
    for (auto _ : state)
        EZ_DOEVENTS(5);
    EZ_UNLOADFORM("QV");
}
BENCHMARK(BM_DoEventsNothingDue);

void BM_ProcessEventsNothingPending(benchmark::State& state) {
    for (auto _ : state)
        QCoreApplication::processEvents();
}
BENCHMARK(BM_ProcessEventsNothingPending);

} // namespace
