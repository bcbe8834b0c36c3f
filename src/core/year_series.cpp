#include "core/year_series.h"

namespace {

YearSample SampleOf(const SimulationTotals& totals) {
    return {totals.Years, totals.TotalSpent, totals.TotalWon, totals.BankBalance};
}

bool SameSample(const YearSample& a, const YearSample& b) {
    return a.Years == b.Years && a.Spent == b.Spent && a.Won == b.Won && a.Bank == b.Bank &&
           a.Jackpot == b.Jackpot;
}

} // namespace

void RecordYear(YearSeries& series, std::int32_t year, const SimulationTotals& totals) {
    RecordYear(series, year, SampleOf(totals));
}

void RecordYear(YearSeries& series, std::int32_t year, const YearSample& sample) {
    if (year == 0) {
        series.Samples.clear();
        series.Samples.reserve(kMaxYearSamples);
        series.Stride = 1;
    }
    if (year % series.Stride != 0) return;
    if (series.Samples.size() == kMaxYearSamples) {
        // Sample i holds year i × the old stride: the even places hold the new stride's years.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < series.Samples.size(); i += 2)
            series.Samples[kept++] = series.Samples[i];
        series.Samples.resize(kept);
        series.Stride *= 2;
        if (year % series.Stride != 0) return;
    }
    series.Samples.push_back(sample);
}

std::vector<YearSample> SeriesUpToNow(const YearSeries& series, const SimulationTotals& totals) {
    return SeriesUpToNow(series, SampleOf(totals));
}

std::vector<YearSample> SeriesUpToNow(const YearSeries& series, const YearSample& now) {
    std::vector<YearSample> samples = series.Samples;
    if (samples.empty() || !SameSample(samples.back(), now)) samples.push_back(now);
    return samples;
}
