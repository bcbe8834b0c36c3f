#include "batch/study_summary.h"

#include <algorithm>

#include "batch/concat.h"
#include "batch/json_text.h"
#include "core/number_format.h"

namespace {

// Sorted copies give the percentiles by nearest rank: the value at rank ⌈p·n/100⌉.
Spread SpreadOf(std::vector<long double> values) {
    Spread spread;
    if (values.empty()) return spread;
    long double sum = 0;
    for (long double value : values)
        sum += value;
    spread.Mean = sum / static_cast<long double>(values.size());
    std::sort(values.begin(), values.end());
    const std::int64_t n = static_cast<std::int64_t>(values.size());
    for (std::size_t i = 0; i < kPercentiles.size(); ++i) {
        const std::int64_t rank = (kPercentiles[i] * n + 99) / 100;
        spread.Percentiles[i] =
            values[static_cast<std::size_t>(std::max<std::int64_t>(rank, 1) - 1)];
    }
    spread.Min = values.front();
    spread.Max = values.back();
    return spread;
}

template <typename Measure>
std::vector<long double> Measured(const std::vector<RunRecord>& runs, Measure measure) {
    std::vector<long double> values;
    values.reserve(runs.size());
    for (const RunRecord& run : runs)
        values.push_back(measure(run.Totals));
    return values;
}

template <typename Holds> long double ShareOf(const std::vector<RunRecord>& runs, Holds holds) {
    if (runs.empty()) return 0;
    const auto count = std::count_if(runs.begin(), runs.end(), holds);
    return static_cast<long double>(count) / static_cast<long double>(runs.size());
}

// A loss as -$5,269.00, the sign before the dollar.
std::string Dollars(long double amount) {
    const Money money = MoneyFromUnits(amount);
    return money.hundredths < 0 ? "-" + FormatMoney(Money{-money.hundredths}) : FormatMoney(money);
}

std::string Percent(long double share) {
    return FormatNumber(100 * share, "0.00") + "%";
}

std::string Ordinal(int n) {
    return std::to_string(n) + (n == 1 ? "st" : "th");
}

// One line each for the mean, the percentiles, the minimum and the maximum.
template <typename Text>
std::string SpreadLines(std::string_view name, const Spread& spread, std::string_view caption,
                        Text text) {
    std::string out = Line(Concat({name, ".mean"}), text(spread.Mean), Concat({caption, ", mean"}));
    for (std::size_t i = 0; i < kPercentiles.size(); ++i)
        out +=
            Line(Concat({name, ".p", std::to_string(kPercentiles[i])}), text(spread.Percentiles[i]),
                 Concat({caption, ", ", Ordinal(kPercentiles[i]), " percentile"}));
    out += Line(Concat({name, ".min"}), text(spread.Min), Concat({caption, ", least"}));
    out += Line(Concat({name, ".max"}), text(spread.Max), Concat({caption, ", most"}));
    return out;
}

template <typename Number> std::string SpreadJson(const Spread& spread, Number number) {
    JsonObject json;
    json.Field("Mean", number(spread.Mean));
    for (std::size_t i = 0; i < kPercentiles.size(); ++i)
        json.Field(Concat({"P", std::to_string(kPercentiles[i])}), number(spread.Percentiles[i]));
    json.Field("Min", number(spread.Min)).Field("Max", number(spread.Max));
    return json.Text();
}

} // namespace

StudySummary SummarizeStudy(const std::vector<RunRecord>& runs, std::int64_t requested,
                            std::int32_t stopOn, const RunExpectation& expectation) {
    StudySummary summary;
    summary.Runs = static_cast<std::int64_t>(runs.size());
    summary.Requested = requested;
    summary.StopOn = stopOn;
    summary.ExpectedReturnPerDollar = expectation.ReturnPerDollar;
    summary.ReturnPerDollar = SpreadOf(Measured(runs, [](const SimulationTotals& t) {
        return t.TotalSpent.hundredths == 0 ? 0 : Units(t.TotalWon) / Units(t.TotalSpent);
    }));
    summary.WonMinusSpent = SpreadOf(Measured(runs, [](const SimulationTotals& t) {
        return static_cast<long double>(t.TotalWon.hundredths) -
               static_cast<long double>(t.TotalSpent.hundredths);
    }));
    summary.ShareAhead =
        ShareOf(runs, [](const RunRecord& r) { return r.Totals.TotalWon > r.Totals.TotalSpent; });
    for (int m = 4; m <= 6; ++m)
        summary.ShareWithMatch[m - 4] =
            ShareOf(runs, [m](const RunRecord& r) { return r.Totals.MatchCount[m] > 0; });

    if (stopOn > 0) {
        summary.ShareReachedTarget =
            ShareOf(runs, [](const RunRecord& r) { return r.ReachedTarget != 0; });
        std::vector<long double> years;
        for (const RunRecord& run : runs)
            if (run.ReachedTarget) years.push_back(run.Totals.Years);
        if (!years.empty()) summary.YearsToTarget = SpreadOf(std::move(years));
    }

    if (!runs.empty()) {
        const long double n = static_cast<long double>(runs.size());
        long double draws = 0;
        for (const RunRecord& run : runs) {
            draws += run.Totals.DrawCount;
            for (int m = 0; m <= 6; ++m)
                summary.MeanMatchCount[m] += static_cast<long double>(run.Totals.MatchCount[m]);
        }
        for (int m = 0; m <= 6; ++m) {
            summary.MeanMatchCount[m] /= n;
            summary.ExpectedMatchCount[m] = draws / n * expectation.MatchesPerDraw[m];
        }
    }
    return summary;
}

std::string StudyText(const StudySummary& s) {
    std::string out = Line("runs", FormatNumber(s.Runs, "#,"), "Runs played");
    out += SpreadLines("return", s.ReturnPerDollar, "Back per $1.00", Dollars);
    out += SpreadLines("net", s.WonMinusSpent, "Won less spent",
                       [](long double cents) { return Dollars(cents / 100); });
    out += Line("ahead", Percent(s.ShareAhead), "Runs that ended ahead");
    for (int m = 4; m <= 6; ++m)
        out += Line(Concat({"with", std::to_string(m)}), Percent(s.ShareWithMatch[m - 4]),
                    Concat({"Runs with a ", std::to_string(m), "-number match"}));
    if (s.StopOn > 0) {
        out += Line("target", Percent(s.ShareReachedTarget),
                    Concat({"Runs that matched ", NumberText(s.StopOn), " numbers and stopped"}));
        if (s.YearsToTarget)
            out += SpreadLines("years", *s.YearsToTarget, "Years to the target",
                               [](long double years) { return FormatNumber(years, "0,.0"); });
    }
    for (int m = 3; m <= 6; ++m) {
        const std::string n = std::to_string(m);
        out += Line(Concat({"matches", n}), FormatNumber(s.MeanMatchCount[m], "0,.000"),
                    Concat({n, "-number matches per run, mean"}));
        out += Line(Concat({"expected", n}), FormatNumber(s.ExpectedMatchCount[m], "0,.000"),
                    Concat({n, "-number matches per run, expected"}));
    }
    out +=
        Line("expected", Dollars(s.ExpectedReturnPerDollar.value_or(0)), "Expected back per $1.00");
    if (s.Runs < s.Requested)
        out += Line("interrupted",
                    Concat({FormatNumber(s.Runs, "#,"), " of ", FormatNumber(s.Requested, "#,")}),
                    "Runs completed before Ctrl-C");
    return out;
}

std::string StudyJson(const StudySummary& s) {
    const auto value = [](long double v) { return JsonNumber(v); };
    JsonObject json;
    json.Field("Runs", JsonCount(s.Runs))
        .Field("RunsRequested", JsonCount(s.Requested))
        .Field("ReturnPerDollar", SpreadJson(s.ReturnPerDollar, value))
        .Field("WonMinusSpent", SpreadJson(s.WonMinusSpent, value))
        .Field("ShareAhead", value(s.ShareAhead))
        .Field("ShareWithMatch", JsonObject()
                                     .Field("4", value(s.ShareWithMatch[0]))
                                     .Field("5", value(s.ShareWithMatch[1]))
                                     .Field("6", value(s.ShareWithMatch[2]))
                                     .Text())
        .Field("StopOn", JsonCount(s.StopOn))
        .Field("ShareReachedTarget", s.StopOn > 0 ? value(s.ShareReachedTarget) : "null")
        .Field("YearsToTarget", s.YearsToTarget ? SpreadJson(*s.YearsToTarget, value) : "null")
        .Field("MeanMatchCount", JsonArray(s.MeanMatchCount, value))
        .Field("ExpectedMatchCount", JsonArray(s.ExpectedMatchCount, value))
        .Field("ExpectedReturnPerDollar",
               s.ExpectedReturnPerDollar ? value(*s.ExpectedReturnPerDollar) : "null");
    return json.Text() + "\n";
}
