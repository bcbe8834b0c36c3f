#include "core/year_series.h"

#include <gtest/gtest.h>

#include "core/memory_binding.h"
#include "core/run.h"

namespace {

Money Dollars(std::int64_t dollars) {
    return Money{dollars * 100};
}

// Every sample of a series is the totals of the year it names: here a year's spending is
// $year, so each sample can be checked against its own year.
TEST(YearSeries, ThinsEvenlyAndStaysBoundedOverTheLongestRun) {
    YearSeries series;
    SimulationTotals totals;
    const std::int32_t longestRunYears = 20'000'000 / 52;
    for (std::int32_t year = 0; year <= longestRunYears; ++year) {
        totals.Years = static_cast<float>(year);
        totals.TotalSpent = Dollars(year);
        RecordYear(series, year, totals);
        ASSERT_LE(series.Samples.size(), kMaxYearSamples) << "year " << year;
    }
    EXPECT_GT(series.Samples.size(), kMaxYearSamples / 2) << "thinning keeps half, not less";
    EXPECT_EQ(series.Samples.capacity(), kMaxYearSamples) << "reserved once, never grown";
    for (std::size_t i = 0; i < series.Samples.size(); ++i) {
        const std::int64_t year = static_cast<std::int64_t>(i) * series.Stride;
        ASSERT_EQ(series.Samples[i].Years, static_cast<float>(year)) << "sample " << i;
        ASSERT_EQ(series.Samples[i].Spent, Dollars(year)) << "sample " << i;
    }
    EXPECT_LE(longestRunYears - series.Samples.back().Years, series.Stride);

    const std::vector<YearSample> upToNow = SeriesUpToNow(series, totals);
    EXPECT_EQ(upToNow.back().Years, static_cast<float>(longestRunYears));
    EXPECT_EQ(upToNow.back().Spent, totals.TotalSpent);
}

TEST(YearSeries, YearZeroStartsAfresh) {
    YearSeries series;
    SimulationTotals totals;
    for (std::int32_t year = 0; year <= 5000; ++year)
        RecordYear(series, year, totals);
    RecordYear(series, 0, totals);
    RecordYear(series, 1, totals);
    EXPECT_EQ(series.Samples.size(), 2u);
    EXPECT_EQ(series.Stride, 1);
}

struct SeriesOfRun : testing::Test {
    SimulationOptions options;
    MemoryBinding window;

    void SetUp() override {
        options.StopOn = 0;
        options.BankInterest = 4.5f;
        options.CostToPlay = Dollars(2);
        window.Grid[0].QuickPick = true;
        window.Grid[1].Cells = {"03", "11", "17", "25", "38", "49"};
    }
    SimulationTotals Run(std::int32_t weeks, MemoryBinding& binding) {
        options.WeeksToPlay = weeks;
        SimulationTotals totals;
        RandomSource random(77);
        RunSimulation(options, totals, binding, random);
        return totals;
    }
};

// A run that ends at year j plays the same draws as the first j years of a longer one, so its
// end totals are what the longer run's sample of year j must hold.
TEST_F(SeriesOfRun, EachYearsSampleIsTheTotalsOfARunEndingThatYear) {
    const SimulationTotals whole = Run(52 * 12, window);
    ASSERT_EQ(window.Series.Samples.size(), 13u);
    EXPECT_EQ(window.Series.Samples[0].Spent, Money{});
    for (std::int32_t year : {1, 5, 12}) {
        MemoryBinding shorter;
        shorter.Grid = window.Grid;
        const SimulationTotals ending = Run(52 * year, shorter);
        const YearSample& sample = window.Series.Samples[year];
        EXPECT_EQ(sample.Years, ending.Years) << "year " << year;
        EXPECT_EQ(sample.Spent, ending.TotalSpent) << "year " << year;
        EXPECT_EQ(sample.Won, ending.TotalWon) << "year " << year;
        EXPECT_EQ(sample.Bank, ending.BankBalance) << "year " << year;
    }
    EXPECT_EQ(window.Series.Samples.back().Bank, whole.BankBalance);
}

TEST_F(SeriesOfRun, EndsWithTheTotalsOfAStoppedOrPartYearRun) {
    options.DrawsPerWeek = 1;
    const SimulationTotals partYear = Run(52 * 3 + 20, window);
    EXPECT_EQ(window.Series.Samples.size(), 4u);
    const std::vector<YearSample> upToNow = SeriesUpToNow(window.Series, partYear);
    ASSERT_EQ(upToNow.size(), 5u);
    EXPECT_EQ(upToNow.back().Spent, partYear.TotalSpent);
    EXPECT_EQ(upToNow.back().Won, partYear.TotalWon);
    EXPECT_EQ(upToNow.back().Bank, partYear.BankBalance);
    EXPECT_EQ(upToNow.back().Years, partYear.Years);

    const SimulationTotals wholeYears = Run(52 * 3, window);
    EXPECT_EQ(SeriesUpToNow(window.Series, wholeYears).size(), 4u)
        << "a run ending on a year's end adds nothing after its last sample";
}

TEST_F(SeriesOfRun, LongRunStaysBoundedAndEndsOnItsTotals) {
    options.DrawsPerWeek = 1;
    window.Grid[1] = {};
    const SimulationTotals totals = Run(52 * 5000, window);
    EXPECT_LE(window.Series.Samples.size(), kMaxYearSamples);
    EXPECT_EQ(window.Series.Stride, 4);
    const YearSample& last = window.Series.Samples.back();
    EXPECT_EQ(last.Years, 5000.0f);
    EXPECT_EQ(last.Spent, totals.TotalSpent);
    EXPECT_EQ(last.Won, totals.TotalWon);
    EXPECT_EQ(last.Bank, totals.BankBalance);
}

} // namespace
