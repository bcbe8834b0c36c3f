#include "core/money_rules.h"

#include "core/number_reading.h"

MoneyState SetUpMoney(std::int32_t gameCount, const SimulationOptions& options) {
    MoneyState state;
    state.CostPerDraw = MoneyFromUnits(gameCount * Units(options.CostToPlay));
    state.Chain = ChainFromReset(options.JackpotStart);
    if (options.BankInterest > 0)
        state.InterestFactor = static_cast<float>(options.BankInterest / 100.0L + 1);
    return state;
}

void RenewStaleChain(MoneyState& state, Money jackpotStart) {
    if (state.RolloverCount == 0) state.Chain = ChainFromReset(jackpotStart);
}

std::int64_t JackpotIncrementExtended(std::int64_t jackpot, Money jackpotStart) {
    return RoundHalfEven(static_cast<long double>(0.11f) * jackpot + Units(jackpotStart));
}
