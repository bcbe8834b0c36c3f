#include "core/money_rules.h"

#include <gtest/gtest.h>

#include "core/number_reading.h"

namespace {

TEST(JackpotTest, RollsOverThreeSixTenFourteen) {
    SimulationOptions options;
    MoneyState state = SetUpMoney(1, options);
    std::vector<std::int64_t> jackpots = {state.Jackpot()};
    for (int i = 0; i < 3; ++i) {
        StepJackpot(state, 18, options.JackpotStart); // the highest draw always rolls over
        jackpots.push_back(state.Jackpot());
    }
    EXPECT_EQ(jackpots, (std::vector<std::int64_t>{3, 6, 10, 14}));
    EXPECT_EQ(state.RolloverCount, 3);

    StepJackpot(state, 3, options.JackpotStart); // a draw not above the count resets
    EXPECT_EQ(state.Jackpot(), 3);
    EXPECT_EQ(state.RolloverCount, 0);
}

// The roll-over read from the word's top bits against ⌊u × 19⌋ > count, at the words
// on either side of every step of the draw and for every count.
TEST(JackpotTest, RollOverFromTheWordAgreesWithTheDraw) {
    for (std::uint64_t step = 0; step <= 19; ++step) {
        const std::uint64_t edge = ((step << 32) + 18) / 19; // the least u that draws step
        for (std::uint64_t u : {edge - 1, edge, edge + 1}) {
            if (u >= (std::uint64_t{1} << 32)) continue;
            const std::uint64_t word = (u << 32) | 0x9e3779b9;
            const auto draw = static_cast<std::int32_t>((u * 19) >> 32); // RandomInt(0, 18)
            for (std::int32_t count = 0; count <= kMostRollovers; ++count)
                ASSERT_EQ(RollsOverOn(word, count), draw > count) << u << " " << count;
        }
    }
}

TEST(JackpotTest, ResetsAfterEighteenRollOvers) {
    SimulationOptions options;
    MoneyState state = SetUpMoney(1, options);
    for (int i = 0; i < 18; ++i)
        StepJackpot(state, 18, options.JackpotStart);
    EXPECT_EQ(state.RolloverCount, 18);
    StepJackpot(state, 18, options.JackpotStart);
    EXPECT_EQ(state.RolloverCount, 0);
    EXPECT_EQ(state.Jackpot(), 3);
}

TEST(JackpotTest, StartRoundsToWholeMillionsHalfToEven) {
    SimulationOptions options;
    options.JackpotStart = Money{250};
    EXPECT_EQ(SetUpMoney(1, options).Jackpot(), 2);
    options.JackpotStart = Money{350};
    EXPECT_EQ(SetUpMoney(1, options).Jackpot(), 4);
}

TEST(JackpotTest, RolloverAgreesWithExtendedPrecisionEverywhere) {
    for (std::int64_t start : {100, 300, 1700, 12300, 150, 249, -300}) {
        for (std::int64_t jackpot = 0; jackpot < 200000; ++jackpot) {
            const auto expected = RoundHalfEven(static_cast<long double>(0.11f) * jackpot +
                                                static_cast<long double>(start) / 100);
            ASSERT_EQ(JackpotAfterRollover(jackpot, JackpotRuleOf(Money{start})),
                      jackpot + expected)
                << "jackpot " << jackpot << ", start " << start;
        }
    }
}

TEST(JackpotTest, HugeStartStaysBelowTheCeilingAndTheWinSaturates) {
    SimulationOptions options;
    options.JackpotStart = kMoneyMax;
    MoneyState state = SetUpMoney(1, options);
    for (int i = 0; i < 18; ++i)
        StepJackpot(state, 18, options.JackpotStart);
    EXPECT_EQ(state.Jackpot(), kJackpotCeiling);
    SimulationTotals totals;
    BookWin(6, false, DrawPrizes{}, state.Jackpot(), totals);
    EXPECT_EQ(totals.TotalWon, kMoneyMax);
    EXPECT_EQ(totals.JackpotWinnings, kMoneyMax);
}

TEST(PrizesTest, StayInTheirBandsInStepsOfFiftyCents) {
    RandomSource random(42);
    std::int64_t lowest[3] = {INT64_MAX, INT64_MAX, INT64_MAX};
    std::int64_t highest[3] = {0, 0, 0};
    for (int i = 0; i < 200000; ++i) {
        const DrawPrizes prizes = DrawPrizesOfDraw(random);
        const Money each[3] = {prizes.Prize3, prizes.Prize4, prizes.Prize5};
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(each[k].hundredths % 50, 0);
            lowest[k] = std::min(lowest[k], each[k].hundredths);
            highest[k] = std::max(highest[k], each[k].hundredths);
        }
    }
    EXPECT_EQ(lowest[0], 300);
    EXPECT_EQ(highest[0], 650);
    EXPECT_EQ(lowest[1], 4500);
    EXPECT_EQ(highest[1], 8050);
    EXPECT_EQ(lowest[2], 400000);
    EXPECT_EQ(highest[2], 800050);
}

TEST(BookWinTest, PaysTheDrawsPrizesAndCreditsClassAndSource) {
    const DrawPrizes prizes{Money{450}, Money{6000}, Money{500050}};
    SimulationOptions options;
    const MoneyState state = SetUpMoney(4, options);
    SimulationTotals totals;
    BookWin(3, false, prizes, state.Jackpot(), totals);
    BookWin(3, true, prizes, state.Jackpot(), totals);
    BookWin(4, true, prizes, state.Jackpot(), totals);
    BookWin(5, false, prizes, state.Jackpot(), totals);
    BookWin(6, true, prizes, state.Jackpot(), totals);
    EXPECT_EQ(totals.ClassWinnings[0], Money{900});
    EXPECT_EQ(totals.ClassWinnings[1], Money{6000});
    EXPECT_EQ(totals.ClassWinnings[2], Money{500050});
    EXPECT_EQ(totals.JackpotWinnings, Money{300'000'000});
    EXPECT_EQ(totals.TotalWon, Money{900 + 6000 + 500050 + 300'000'000});
    EXPECT_EQ(totals.SourceWinnings[0], Money{450 + 500050});
    EXPECT_EQ(totals.SourceWinnings[1], Money{450 + 6000 + 300'000'000});
}

TEST(BankTest, InterestIsAddedOnceAYear) {
    SimulationOptions options; // $1.00 a game, 1.5 percent
    const MoneyState state = SetUpMoney(2, options);
    EXPECT_EQ(state.CostPerDraw, Money{200});
    SimulationTotals totals;
    for (int draw = 0; draw < 104; ++draw)
        SpendDraw(state, totals);
    EXPECT_EQ(totals.BankBalance, Money{20800});
    AddYearlyInterest(state, totals);
    EXPECT_EQ(totals.BankBalance, Money{21112});
    EXPECT_EQ(totals.TotalSpent, Money{20800});
}

TEST(BankTest, NoInterestAtZeroOrBelow) {
    for (float rate : {0.0f, -5.0f}) {
        SimulationOptions options;
        options.BankInterest = rate;
        const MoneyState state = SetUpMoney(1, options);
        SimulationTotals totals;
        totals.BankBalance = Money{20800};
        AddYearlyInterest(state, totals);
        EXPECT_EQ(totals.BankBalance, Money{20800}) << rate;
    }
}

TEST(BankTest, OverflowSaturatesAndStays) {
    SimulationOptions options;
    options.BankInterest = 1e30f;
    const MoneyState state = SetUpMoney(1, options);
    SimulationTotals totals;
    totals.BankBalance = Money{100};
    AddYearlyInterest(state, totals);
    EXPECT_EQ(totals.BankBalance, kMoneyMax);
    SpendDraw(state, totals);
    AddYearlyInterest(state, totals);
    EXPECT_EQ(totals.BankBalance, kMoneyMax);
}

} // namespace
