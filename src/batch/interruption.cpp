#include "batch/interruption.h"

#include <csignal>

namespace {

static_assert(std::atomic<bool>::is_always_lock_free,
              "a signal handler may only touch lock-free atomics");

// Every SIGINT only raises the flag: the run sees it after the game it is checking, so the
// program ends within moments anyway, and one Ctrl-C that arrives twice (a wrapper such as
// timeout passes it on to the whole process group as well) still prints the totals.
extern "C" void RaiseInterruption(int) {
    gInterrupted.store(true, std::memory_order_relaxed);
}

} // namespace

void StopOnInterruption() {
    std::signal(SIGINT, RaiseInterruption);
}
