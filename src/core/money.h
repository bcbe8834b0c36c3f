#pragma once
// Money: a signed count of hundredths. Every store is computed in long double and rounded
// to the nearest hundredth, ties to even, so sums stay exact and products round to the cent.

#include <compare>
#include <cstdint>

struct Money {
    std::int64_t hundredths = 0;

    friend constexpr auto operator<=>(Money, Money) = default;
};

// The amount of value / 100 units, as the settings file and the option boxes give it
// (dollars for money, millions for the starting jackpot).
Money MoneyFromUnits(long double units);
constexpr long double Units(Money m) { return static_cast<long double>(m.hundredths) / 100; }
