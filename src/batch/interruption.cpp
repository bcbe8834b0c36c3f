#include "batch/interruption.h"

#include <csignal>

namespace {

static_assert(std::atomic<bool>::is_always_lock_free,
              "a signal handler may only touch lock-free atomics");

extern "C" void RaiseInterruption(int) {
    gInterrupted.store(true, std::memory_order_relaxed);
    // The next Ctrl-C takes the default way out, for a person who does not want the summary.
    std::signal(SIGINT, SIG_DFL);
}

} // namespace

void StopOnInterruption() {
    std::signal(SIGINT, RaiseInterruption);
}
