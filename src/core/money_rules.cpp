#include "core/money_rules.h"

#include "core/number_reading.h"

MoneyState SetUpMoney(std::int32_t gameCount, const SimulationOptions& options) {
    MoneyState state;
    state.CostPerDraw = MoneyFromUnits(gameCount * Units(options.CostToPlay));
    ResetJackpot(state, options.JackpotStart);
    if (options.BankInterest > 0)
        state.InterestFactor = static_cast<float>(options.BankInterest / 100.0L + 1);
    return state;
}

void SpendDraw(const MoneyState& state, SimulationTotals& totals) {
    totals.TotalSpent += state.CostPerDraw;
    totals.BankBalance += state.CostPerDraw;
}

void BookWin(std::int32_t matches, bool quickPick, const DrawPrizes& prizes,
             const MoneyState& state, SimulationTotals& totals) {
    Money amount;
    if (matches == 6) {
        amount = MoneyFromUnits(state.Jackpot * 1'000'000.0L);
        totals.JackpotWinnings += amount;
    } else {
        const Money classPrizes[3] = {prizes.Prize3, prizes.Prize4, prizes.Prize5};
        amount = classPrizes[matches - 3];
        totals.ClassWinnings[matches - 3] += amount;
    }
    totals.TotalWon += amount;
    totals.SourceWinnings[quickPick ? 1 : 0] += amount;
}

std::int64_t JackpotIncrementExtended(std::int64_t jackpot, Money jackpotStart) {
    return RoundHalfEven(static_cast<long double>(0.11f) * jackpot + Units(jackpotStart));
}

void AddYearlyInterest(const MoneyState& state, SimulationTotals& totals) {
    if (state.InterestFactor <= 0 || IsSaturated(totals.BankBalance)) return;
    totals.BankBalance =
        MoneyFromUnits(static_cast<long double>(state.InterestFactor) * Units(totals.BankBalance));
}
