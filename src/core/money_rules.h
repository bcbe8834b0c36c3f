#pragma once
// The money of a run: the prizes of each draw, the jackpot, the spending and the bank account.

#include <cstdint>

#include "core/money.h"
#include "core/options.h"
#include "core/random_source.h"
#include "core/totals.h"

struct DrawPrizes {
    Money Prize3;
    Money Prize4;
    Money Prize5;
};

struct MoneyState {
    Money CostPerDraw;              // GameCount × CostToPlay
    std::int64_t Jackpot = 0;       // whole millions of dollars
    std::int32_t RolloverCount = 0; // roll-overs since the last reset, 0..18
    float InterestFactor = 0;       // 1 + BankInterest / 100; 0: no interest
};

// The jackpot never passes this many millions, far beyond any lottery, so its arithmetic and
// the win it books stay inside what Money holds (the win itself saturates beyond that).
inline constexpr std::int64_t kJackpotCeiling = 1'000'000'000'000;

MoneyState SetUpMoney(std::int32_t gameCount, const SimulationOptions& options);

// Coin then dollars, for the 3-, 4- and 5-number prizes in that order: $3.00 to $6.50,
// $45.00 to $80.50 and $4,000.00 to $8,000.50 in steps of fifty cents.
DrawPrizes DrawPrizesOfDraw(RandomSource& random);

void SpendDraw(const MoneyState& state, SimulationTotals& totals);

// A win of 3 to 6 matches, credited to its class and its source.
void BookWin(std::int32_t matches, bool quickPick, const DrawPrizes& prizes,
             const MoneyState& state, SimulationTotals& totals);

// The jackpot after a game that did not end the run: reset after a 6-number match, else a
// roll-over when rolloverDraw (RandomInt(0, 18)) is above RolloverCount, else a reset.
void ResetJackpot(MoneyState& state, Money jackpotStart);
void StepJackpot(MoneyState& state, std::int32_t rolloverDraw, Money jackpotStart);

// What one roll-over adds: 0.11 (as a float) × Jackpot + JackpotStart, rounded half to even.
std::int64_t JackpotIncrement(std::int64_t jackpot, Money jackpotStart);

void AddYearlyInterest(const MoneyState& state, SimulationTotals& totals);
