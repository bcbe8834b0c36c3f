#pragma once
// One number for every total of a run, so a change that alters a result shows in the
// benchmark's output beside its speed.

#include <cstdint>

#include "core/totals.h"

inline std::uint64_t TotalsChecksum(const SimulationTotals& totals) {
    std::uint64_t hash = 0xcbf29ce484222325; // FNV-1a over the values
    auto mix = [&hash](std::int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= static_cast<std::uint64_t>(value >> (8 * byte)) & 0xff;
            hash *= 0x100000001b3;
        }
    };
    mix(totals.DrawCount);
    for (std::int64_t count : totals.MatchCount)
        mix(count);
    for (Money amount :
         {totals.JackpotWinnings, totals.TotalWon, totals.TotalSpent, totals.BankBalance,
          totals.ClassWinnings[0], totals.ClassWinnings[1], totals.ClassWinnings[2],
          totals.SourceWinnings[0], totals.SourceWinnings[1]})
        mix(amount.hundredths);
    return hash;
}
