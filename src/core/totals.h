#pragma once
// The counters and money totals of a run: reset when a run starts, kept after it for the
// Results page until the next run.

#include <array>
#include <cstdint>

#include "core/money.h"

struct SimulationTotals {
    float Years = 0;            // completed weeks / 52
    std::int32_t DrawCount = 0; // draws performed; shown as the current game
    Money JackpotWinnings;      // won by 6-number matches
    Money TotalWon;
    Money TotalSpent;
    Money BankBalance; // what the money spent would hold in a bank account
    std::int32_t BankTooBig =
        0; // non-zero: the bank line reads "Number too big" until the next run

    std::array<std::int64_t, 7> MatchCount{}; // entry n: games that matched exactly n numbers
    std::array<Money, 3> ClassWinnings{};     // entry n - 3: won by n-number matches, n = 3..5
    std::array<Money, 2> SourceWinnings{};    // entry 0: favorite games; entry 1: Quick Picks

    std::int32_t QuickPickCount = 0; // games 1..QuickPickCount of the run are Quick Picks
    std::int32_t GameCount = 0;      // games the run plays, Quick Picks first
    Money CostLineAmount{100};       // the cost of one game that the cost line names at set-up
};
