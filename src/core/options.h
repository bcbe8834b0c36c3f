#pragma once
// The ten settings of a run, named as the keys of the settings file.

#include <cstdint>

#include "core/money.h"

struct SimulationOptions {
    std::uint8_t RecallNumbers = 0; // non-zero: the games are restored at the next start
    Money JackpotStart{300};        // hundredths of a million dollars
    Money CostToPlay{100};          // price of one game in one draw
    float BankInterest = 1.5f;      // percent a year; 0 or less: no interest
    std::int32_t LowNumber = 1;
    std::int32_t HighNumber = 53;
    std::int32_t DrawsPerWeek = 2;
    std::int32_t NumbersDrawn = 6; // a run needs 6 or less
    std::int32_t StopOn = 6;       // 0: never stop on a match
    std::int32_t WeeksToPlay = 2964;
};
