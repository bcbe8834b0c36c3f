#pragma once
// Ctrl-C as the runner's Stop button: SIGINT only raises a flag that every run reads after
// each game, so the totals so far can still be printed.

#include <atomic>

inline std::atomic<bool> gInterrupted{false};

void StopOnInterruption();

inline bool Interrupted() {
    return gInterrupted.load(std::memory_order_relaxed);
}

// The exit status of a program ended by SIGINT, as shells report it.
inline constexpr int kInterruptedExitStatus = 130;
