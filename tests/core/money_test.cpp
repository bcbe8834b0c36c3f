#include "core/money.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(MoneyTest, StoresRoundToTheCentHalfToEven) {
    EXPECT_EQ(MoneyFromUnits(1.5L).hundredths, 150);
    EXPECT_EQ(MoneyFromUnits(0.125L).hundredths, 12);
    EXPECT_EQ(MoneyFromUnits(0.375L).hundredths, 38);
    EXPECT_EQ(MoneyFromUnits(-0.125L).hundredths, -12);
    EXPECT_EQ(MoneyFromUnits(1e30L), kMoneyMax);
    EXPECT_EQ(MoneyFromUnits(-1e30L), kMoneyMin);
    EXPECT_EQ(MoneyFromUnits(std::nanl("")).hundredths, 0);
}

TEST(MoneyTest, SumsAreExact) {
    Money total;
    for (int n = 0; n < 100000; ++n)
        total += MoneyFromUnits(0.10L);
    EXPECT_EQ(total.hundredths, 1000000);
}

TEST(MoneyTest, SumsSaturateAndStaySaturated) {
    EXPECT_EQ(kMoneyMax + Money{1}, kMoneyMax);
    EXPECT_EQ(Money{kMoneyMax.hundredths - 1} + Money{5}, kMoneyMax);
    EXPECT_EQ(kMoneyMin + Money{-1}, kMoneyMin);
    EXPECT_EQ(kMoneyMax + Money{-500}, kMoneyMax);
    EXPECT_EQ(Money{7} + kMoneyMin, kMoneyMin);
    EXPECT_EQ(Money{7} + Money{-9}, Money{-2});
}

TEST(MoneyTest, WholeUnitsRoundHalfToEven) {
    EXPECT_EQ(WholeUnits(Money{250}), 2);
    EXPECT_EQ(WholeUnits(Money{350}), 4);
    EXPECT_EQ(WholeUnits(Money{-250}), -2);
    EXPECT_EQ(WholeUnits(Money{149}), 1);
    EXPECT_EQ(WholeUnits(Money{151}), 2);
    EXPECT_EQ(WholeUnits(Money{-151}), -2);
}

} // namespace
