#pragma once
// The money of a run year by year, for the chart and the batch runner's --series: one sample
// as the run starts and one at the end of every simulated year, thinned evenly so that even
// the longest run keeps at most kMaxYearSamples of them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/money.h"
#include "core/totals.h"

struct YearSample {
    float Years = 0; // completed weeks / 52, as the Results page shows it
    Money Spent;
    Money Won;
    Money Bank;
    Money Jackpot = {}; // a rules file's run: the jackpot of the next draw; else none
};

// The longest run has 384,615 years; a chart has not the pixels for more than this.
inline constexpr std::size_t kMaxYearSamples = 2048;

struct YearSeries {
    std::vector<YearSample> Samples; // oldest first: years 0, Stride, 2 × Stride, ...
    std::int32_t Stride = 1;
};

// Year 0 starts the series afresh. When the series is full, every other sample goes and the
// stride doubles, so the samples kept stay evenly spaced.
void RecordYear(YearSeries& series, std::int32_t year, const YearSample& sample);
void RecordYear(YearSeries& series, std::int32_t year, const SimulationTotals& totals);

// The samples as a reader wants them: the recorded years, then the totals as they stand now
// when they are not already the last sample (a run stopped in mid-year, or still going).
std::vector<YearSample> SeriesUpToNow(const YearSeries& series, const YearSample& now);
std::vector<YearSample> SeriesUpToNow(const YearSeries& series, const SimulationTotals& totals);
