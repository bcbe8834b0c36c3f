#include "core/results.h"

#include "core/number_format.h"

namespace {

std::string CountText(long double count) {
    return FormatNumber(count, "#,");
}

// One bank band: the whole dollars in `unit`s, cut to the whole part, and the unit's word.
std::string BandText(Money balance, std::int64_t unit, std::string_view word) {
    return FormatNumber(static_cast<long double>(WholeUnits(balance) / unit), "$#,") +
           std::string(word);
}

} // namespace

std::string MoneyText(Money amount) {
    return IsSaturated(amount) ? std::string(kTooBig) : FormatMoney(amount);
}

std::string CostLine(Money costToPlay) {
    return "For every " + MoneyText(costToPlay) + " you spent, you got back:";
}

// Won per amount that the cost line names, so the line and the value agree whatever a game
// costs; with nothing spent there is no return, and it shows as $0.00.
Money ReturnPerCost(const SimulationTotals& totals) {
    if (totals.TotalSpent.hundredths == 0) return Money{};
    return MoneyFromUnits(Units(totals.TotalWon) / Units(totals.TotalSpent) *
                          Units(totals.CostLineAmount));
}

// Millions up to a million million dollars, then trillions; the quadrillion band is shown
// once and latches to "Number too big", long before the balance can reach the end of Money.
std::string BankLine(SimulationTotals& totals) {
    const Money balance = totals.BankBalance;
    if (totals.BankTooBig || IsSaturated(balance)) {
        totals.BankTooBig = 1;
        return std::string(kTooBig);
    }
    constexpr std::int64_t kMillion = 1'000'000;
    constexpr std::int64_t kTrillion = kMillion * kMillion;
    constexpr std::int64_t kQuadrillion = kTrillion * 1000;
    const std::int64_t cents = balance.hundredths;
    if (cents < kMillion * 100) return FormatMoney(balance);
    if (cents < kTrillion * 100) return BandText(balance, kMillion, " million");
    if (cents < kQuadrillion * 100) return BandText(balance, kTrillion, " trillion");
    totals.BankTooBig = 1;
    return BandText(balance, kQuadrillion, " quadrillion");
}

void RefreshResults(SimulationTotals& totals, WindowBinding& window) {
    const bool returnUnknown = IsSaturated(totals.TotalWon) || IsSaturated(totals.TotalSpent);
    const std::string texts[16] = {
        CountText(totals.DrawCount),
        FormatNumber(totals.Years, "0,.0"),
        CountText(totals.MatchCount[3]),
        MoneyText(totals.ClassWinnings[0]),
        CountText(totals.MatchCount[4]),
        MoneyText(totals.ClassWinnings[1]),
        CountText(totals.MatchCount[5]),
        MoneyText(totals.ClassWinnings[2]),
        CountText(totals.MatchCount[6]),
        MoneyText(totals.JackpotWinnings),
        MoneyText(totals.SourceWinnings[0]),
        MoneyText(totals.SourceWinnings[1]),
        MoneyText(totals.TotalWon),
        MoneyText(totals.TotalSpent),
        returnUnknown ? std::string(kTooBig) : FormatMoney(ReturnPerCost(totals)),
        BankLine(totals),
    };
    for (int i = 0; i < 16; ++i)
        window.SetText(kResultLabels[i], texts[i]);
}
