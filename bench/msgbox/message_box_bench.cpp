// One Yes/No box after another, each drawn in full and answered at once, as a user who keeps
// pressing F2 sees them. The counter "rss_kb_per_box" is what each box leaves in the program's
// resident memory: it should stay near 0, however many boxes came before.

#include "kit/ez.h"
#include "kit/kit_access.h"
#include "msgbox/message_box.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

namespace {

long ResidentKilobytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void Design(const std::string& form) {
    if (form == kMessageBoxForm) BuildMessageBox(form);
}

void Route(const std::string& form, int id, int code, int& value, int& cancel) {
    if (form == kMessageBoxForm) HandleMessageBoxEvent(form, id, code, value, cancel);
}

// Paints every control of the box through the style, then answers No from inside the box's
// own loop, as a click would.
void DrawAndAnswer(const std::string& form) {
    if (form != kMessageBoxForm) return;
    kit::FormWidget(form)->grab();
    QTimer::singleShot(0, [] { EZ_UNLOADFORM(kMessageBoxForm); });
}

void AskToGenerate() {
    AskYesNo("Generate Random Games", "Populate all non-Quick Pick games?", "", 2, 0);
    QCoreApplication::processEvents(); // the box's window goes
}

void BM_YesNoBoxes(benchmark::State& state) {
    kit::SetCallbacks(Route, Design);
    kit::SetFormShownHook(DrawAndAnswer);
    EZ_DEFCHARSIZEA(8, 16);
    EZ_DEFFONT(7, "Tahoma", 8, "BV");
    EZ_DEFFONT(10, "Tahoma", 10, "BV");
    EZ_FORM("QV", "", "Quorvane 2", 0, 0, 60.75f, 17.125f, "C");
    // The first boxes load fonts and fill caches once for all.
    for (int warm = 0; warm < 50; ++warm)
        AskToGenerate();
    const long before = ResidentKilobytes();
    for (auto _ : state)
        AskToGenerate();
    const auto growth = static_cast<double>(ResidentKilobytes() - before);
    state.counters["rss_kb_growth"] = growth;
    state.counters["rss_kb_per_box"] = growth / static_cast<double>(state.iterations());
    EZ_UNLOADFORM("QV");
    kit::ResetKit();
}
BENCHMARK(BM_YesNoBoxes)->Iterations(2000)->Unit(benchmark::kMillisecond);

} // namespace
