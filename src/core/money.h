#pragma once
// Money: a signed count of hundredths. Every store is computed in long double and rounded
// to the nearest hundredth, ties to even, so sums stay exact and products round to the cent.
// Amounts saturate at the ends of the range instead of wrapping, and a saturated amount stays
// there (it latches), so an overflowing total can never turn into a plausible wrong amount.

#include <compare>
#include <cstdint>
#include <limits>

struct Money {
    std::int64_t hundredths = 0;

    friend constexpr auto operator<=>(Money, Money) = default;
};

inline constexpr Money kMoneyMax{std::numeric_limits<std::int64_t>::max()};
inline constexpr Money kMoneyMin{std::numeric_limits<std::int64_t>::min()};

constexpr bool IsSaturated(Money m) {
    return m == kMoneyMax || m == kMoneyMin;
}

// The amount of value / 100 units, as the settings file and the option boxes give it
// (dollars for money, millions for the starting jackpot): units × 100 rounded half to even;
// beyond the range the nearest end, and NaN is 0.
Money MoneyFromUnits(long double units);
constexpr long double Units(Money m) {
    return static_cast<long double>(m.hundredths) / 100;
}

// The whole units of an amount, rounded half to even (exact, with no floating point).
constexpr std::int64_t WholeUnits(Money m) {
    std::int64_t quotient = m.hundredths / 100;
    std::int64_t rest = m.hundredths % 100;
    std::int64_t magnitude = rest < 0 ? -rest : rest;
    if (magnitude > 50 || (magnitude == 50 && quotient % 2 != 0)) quotient += rest < 0 ? -1 : 1;
    return quotient;
}

constexpr Money operator+(Money a, Money b) {
    if (IsSaturated(a)) return a;
    if (IsSaturated(b)) return b;
    if (b.hundredths > 0 && a.hundredths > kMoneyMax.hundredths - b.hundredths) return kMoneyMax;
    if (b.hundredths < 0 && a.hundredths < kMoneyMin.hundredths - b.hundredths) return kMoneyMin;
    return Money{a.hundredths + b.hundredths};
}

constexpr Money& operator+=(Money& a, Money b) {
    return a = a + b;
}
