#pragma once
// A second, plain writing of a whole run: the game set, the week, draw and game loops, the
// prizes, the jackpot, the spending, the bank and the end message, in arrays and loops. It
// shares nothing with the program but the generator's words, so the two agree only when both
// follow the same rules.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_grid.h"
#include "core/options.h"

struct ModelRun {
    SimulationOptions Options;
    GameGrid Grid;
    std::uint64_t Seed = 1;
    std::int64_t StopAfterGame = 0; // the yield after this game asks to stop; 0: never
    // The yield after this game sets JackpotStart to EditedJackpotStart, as the option box
    // can during a run; 0: never.
    std::int64_t EditJackpotAfterGame = 0;
    Money EditedJackpotStart;
};

struct ModelOutcome {
    float Years = 0;
    std::int64_t DrawCount = 0;
    std::int64_t JackpotWinnings = 0; // hundredths of a dollar, as every amount here
    std::int64_t TotalWon = 0;
    std::int64_t TotalSpent = 0;
    std::int64_t BankBalance = 0;
    std::array<std::int64_t, 7> MatchCount{};
    std::array<std::int64_t, 3> ClassWinnings{};
    std::array<std::int64_t, 2> SourceWinnings{};
    int QuickPickCount = 0;
    int GameCount = 0;
    std::vector<std::string> Beeps;
    std::string Title, Text1, Text2; // the message at the end, empty when there is none
};

// Needs a playable range (1 <= low, high <= 99, 1..6 numbers drawn, enough numbers) and cells
// that are empty or plain whole numbers.
ModelOutcome PlayModelRun(const ModelRun& run);
