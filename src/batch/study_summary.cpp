#include "batch/study_summary.h"

#include <algorithm>
#include <cmath>

#include "batch/concat.h"
#include "batch/json_text.h"
#include "core/number_format.h"

namespace {

Mean MeanOf(const StudySummer::Sums& sums) {
    const long double n = static_cast<long double>(sums.Count);
    Mean mean{sums.Sum / n, std::nullopt};
    if (sums.Count > 1) {
        const long double variance =
            std::max(0.0L, (sums.Squares - sums.Sum * mean.Value) / (n - 1));
        mean.Error = std::sqrt(variance / n);
    }
    return mean;
}

std::optional<Share> ShareOf(std::int64_t count, std::int64_t runs) {
    if (runs == 0) return std::nullopt;
    const long double p = static_cast<long double>(count) / static_cast<long double>(runs);
    return Share{p, std::sqrt(p * (1 - p) / static_cast<long double>(runs))};
}

// Percentiles by nearest rank: the value at rank ⌈p·n/100⌉ of the n sorted values.
template <typename Value>
std::optional<Spread> SpreadOf(std::vector<Value>& values, const StudySummer::Sums& sums) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    Spread spread;
    spread.Average = MeanOf(sums);
    const std::int64_t n = static_cast<std::int64_t>(values.size());
    for (std::size_t i = 0; i < kPercentiles.size(); ++i) {
        const std::int64_t rank = (kPercentiles[i] * n + 99) / 100;
        spread.Percentiles[i] = static_cast<long double>(
            values[static_cast<std::size_t>(std::max<std::int64_t>(rank, 1) - 1)]);
    }
    spread.Min = static_cast<long double>(values.front());
    spread.Max = static_cast<long double>(values.back());
    return spread;
}

// A loss as -$5,269.00, the sign before the dollar.
std::string Dollars(long double amount) {
    const Money money = MoneyFromUnits(amount);
    return money.hundredths < 0 ? "-" + FormatMoney(Money{-money.hundredths}) : FormatMoney(money);
}

std::string CentsInDollars(long double cents) {
    return Dollars(cents / 100);
}

std::string Count(long double count) {
    return FormatNumber(count, "0,.000");
}

std::string YearsText(long double years) {
    return FormatNumber(years, "0,.0");
}

std::string Percent(long double share) {
    return FormatNumber(100 * share, "0.00") + "%";
}

std::string Ordinal(int n) {
    return std::to_string(n) + (n == 1 ? "st" : "th");
}

constexpr std::string_view kNoRuns = "no runs";
constexpr std::size_t kMatchClasses = std::tuple_size_v<decltype(SimulationTotals::MatchCount)>;
constexpr std::string_view kTooBig = "Number too big";

// One line each for the mean, its standard error, the percentiles, the least and the most.
template <typename Text>
std::string SpreadLines(std::string_view name, const std::optional<Spread>& spread,
                        std::string_view caption, std::string_view missing, Text text) {
    if (!spread) return Line(name, missing, caption);
    std::string out =
        Line(Concat({name, ".mean"}), text(spread->Average.Value), Concat({caption, ", mean"}));
    out += Line(Concat({name, ".mean_se"}),
                spread->Average.Error ? text(*spread->Average.Error) : "n/a",
                Concat({caption, ", standard error of the mean"}));
    for (std::size_t i = 0; i < kPercentiles.size(); ++i)
        out += Line(Concat({name, ".p", std::to_string(kPercentiles[i])}),
                    text(spread->Percentiles[i]),
                    Concat({caption, ", ", Ordinal(kPercentiles[i]), " percentile"}));
    out += Line(Concat({name, ".min"}), text(spread->Min), Concat({caption, ", least"}));
    out += Line(Concat({name, ".max"}), text(spread->Max), Concat({caption, ", most"}));
    return out;
}

std::string JsonValue(long double value) {
    return JsonNumber(value);
}

std::string SpreadJson(const std::optional<Spread>& spread) {
    if (!spread) return "null";
    JsonObject json;
    json.Field("Mean", JsonValue(spread->Average.Value))
        .Field("MeanSE", spread->Average.Error ? JsonValue(*spread->Average.Error) : "null");
    for (std::size_t i = 0; i < kPercentiles.size(); ++i)
        json.Field(Concat({"P", std::to_string(kPercentiles[i])}),
                   JsonValue(spread->Percentiles[i]));
    json.Field("Min", JsonValue(spread->Min)).Field("Max", JsonValue(spread->Max));
    return json.Text();
}

} // namespace

std::string ShareLine(std::string_view name, const std::optional<Share>& share,
                      std::string_view caption) {
    if (!share) return Line(name, kNoRuns, caption);
    return Line(name, Concat({Percent(share->Value), " ± ", Percent(share->Error)}),
                Concat({caption, " (± one standard error)"}));
}

std::string MeanText(const std::optional<Mean>& mean) {
    return mean ? Concat({Count(mean->Value), " ± ", mean->Error ? Count(*mean->Error) : "n/a"})
                : std::string(kNoRuns);
}

std::string ShareJson(const std::optional<Share>& share) {
    return share ? JsonValue(share->Value) : "null";
}

std::string ShareErrorJson(const std::optional<Share>& share) {
    return share ? JsonValue(share->Error) : "null";
}

RunOutcome OutcomeOf(const RunRecord& run) {
    const SimulationTotals& t = run.Totals;
    return {t.TotalWon,  t.TotalSpent,           t.Years,
            t.DrawCount, run.ReachedTarget != 0, {t.MatchCount.begin(), t.MatchCount.end()}};
}

void StudySummer::Sums::Add(long double value) {
    ++Count;
    Sum += value;
    Squares += value * value;
}

StudySummer::StudySummer(std::int64_t runs, bool hasTarget, std::size_t classes)
    : counts_(classes), withCount_(classes) {
    const auto room = static_cast<std::size_t>(std::max<std::int64_t>(runs, 0));
    returns_.reserve(room);
    nets_.reserve(room);
    if (hasTarget) yearsReached_.reserve(room);
}

StudySummer::StudySummer(std::int64_t runs, std::int32_t stopOn)
    : StudySummer(runs, stopOn > 0, kMatchClasses) {}

void StudySummer::Add(const RunOutcome& run) {
    ++runs_;
    // The money spent is bounded far below the end of Money; the money won may reach it.
    if (IsSaturated(run.Won) || IsSaturated(run.Spent)) {
        ++tooBig_;
    } else {
        const double back = run.Spent.hundredths == 0
                                ? 0.0
                                : static_cast<double>(Units(run.Won) / Units(run.Spent));
        returns_.push_back(back);
        return_.Add(back);
        const std::int64_t net = run.Won.hundredths - run.Spent.hundredths;
        nets_.push_back(net);
        net_.Add(static_cast<long double>(net));
        won_ += static_cast<long double>(run.Won.hundredths);
        spent_ += static_cast<long double>(run.Spent.hundredths);
    }
    ahead_ += run.Won > run.Spent;
    for (std::size_t c = 0; c < counts_.size(); ++c) {
        withCount_[c] += run.Counts[c] > 0;
        counts_[c].Add(static_cast<long double>(run.Counts[c]));
    }
    draws_ += static_cast<long double>(run.Draws);
    if (run.ReachedTarget) {
        ++reached_;
        yearsReached_.push_back(run.Years);
        years_.Add(run.Years);
    }
}

void StudySummer::Add(const RunRecord& run) {
    Add(OutcomeOf(run));
}

StudySummary StudySummer::Summary(const RunIdentity& identity, std::int64_t requested,
                                  const StudyExpectation& expectation) {
    StudySummary s;
    s.Identity = identity;
    s.Runs = runs_;
    s.Requested = requested;
    s.ExpectedReturnPerDollar = expectation.ReturnPerDollar;
    s.TooBigRuns = tooBig_;
    if (tooBig_ == 0) {
        s.ReturnPerDollar = SpreadOf(returns_, return_);
        s.WonMinusSpent = SpreadOf(nets_, net_);
        if (runs_ > 0 && spent_ > 0) s.PooledReturn = won_ / spent_;
    }
    s.Ahead = ShareOf(ahead_, runs_);
    if (expectation.HasTarget) {
        s.ReachedTarget = ShareOf(reached_, runs_);
        s.YearsToTarget = SpreadOf(yearsReached_, years_);
    }
    s.WithCount.resize(counts_.size());
    s.CountMean.resize(counts_.size());
    s.ExpectedCount.resize(counts_.size());
    if (runs_ > 0) {
        for (std::size_t c = 0; c < counts_.size(); ++c) {
            s.WithCount[c] = ShareOf(withCount_[c], runs_);
            s.CountMean[c] = MeanOf(counts_[c]);
            s.ExpectedCount[c] =
                draws_ / static_cast<long double>(runs_) * expectation.CountsPerDraw[c];
        }
    }
    return s;
}

StudySummary StudySummer::Summary(const RunIdentity& identity, std::int64_t requested,
                                  const RunExpectation& expectation) {
    StudySummary s = Summary(identity, requested,
                             {std::vector<long double>(expectation.MatchesPerDraw.begin(),
                                                       expectation.MatchesPerDraw.end()),
                              expectation.ReturnPerDollar, expectation.StopOn > 0});
    s.StopOn = expectation.StopOn;
    return s;
}

std::string StudyHeadText(const StudySummary& s) {
    std::string out = SeedLine(s.Identity.Seed) + SettingsLine(s.Identity.Settings);
    out += Line("runs", FormatNumber(s.Runs, "#,"),
                s.Runs == 0 ? "Runs played: none, so no figures" : "Runs played");
    const std::string_view missing = s.Runs == 0 ? kNoRuns : kTooBig;
    out += SpreadLines("return", s.ReturnPerDollar, "Back per $1.00 of each run", missing, Dollars);
    out += Line("return.pooled", s.PooledReturn ? Dollars(*s.PooledReturn) : std::string(missing),
                "Back per $1.00 of all runs together: all won over all spent");
    out += SpreadLines("net", s.WonMinusSpent, "Won less spent", missing, CentsInDollars);
    if (s.TooBigRuns > 0)
        out += Line("too_big", FormatNumber(s.TooBigRuns, "#,"),
                    "Runs whose money won is too big to hold: no return or net figures");
    out += ShareLine("ahead", s.Ahead, "Runs that ended ahead");
    return out;
}

std::string StudyTargetText(const StudySummary& s, std::string_view caption) {
    return ShareLine("target", s.ReachedTarget, caption) +
           SpreadLines("years", s.YearsToTarget, "Years to the target",
                       s.Runs == 0 ? kNoRuns : "no run reached it", YearsText);
}

std::string StudyInterruptedText(const StudySummary& s) {
    if (s.Runs >= s.Requested) return {};
    return Line("interrupted",
                Concat({FormatNumber(s.Runs, "#,"), " of ", FormatNumber(s.Requested, "#,")}),
                "Runs completed before Ctrl-C");
}

std::string StudyText(const StudySummary& s) {
    std::string out = StudyHeadText(s);
    for (int m = 4; m <= 6; ++m)
        out += ShareLine(Concat({"with", std::to_string(m)}), s.WithCount[m],
                         Concat({"Runs with a ", std::to_string(m), "-number match"}));
    if (s.StopOn > 0)
        out += StudyTargetText(
            s, Concat({"Runs that matched ", NumberText(s.StopOn), " numbers and stopped"}));
    for (int m = 3; m <= 6; ++m) {
        const std::string n = std::to_string(m);
        out += Line(Concat({"matches", n}), MeanText(s.CountMean[m]),
                    Concat({n, "-number matches per run, mean (± one standard error)"}));
        out += Line(Concat({"expected", n}),
                    s.CountMean[m] ? Count(s.ExpectedCount[m]) : std::string(kNoRuns),
                    Concat({n, "-number matches per run, expected"}));
    }
    const RunExpectation expectation{{}, s.ExpectedReturnPerDollar, s.StopOn};
    out += Line("expected", ExpectedReturnText(expectation), ExpectedReturnCaption(expectation));
    return out + StudyInterruptedText(s);
}

void AddStudyHeadJson(JsonObject& json, const StudySummary& s) {
    json.Field("Seed", JsonString(std::to_string(s.Identity.Seed)))
        .Field("Settings", JsonString(s.Identity.Settings))
        .Field("MoneyUnit", JsonString("cents"))
        .Field("Runs", JsonCount(s.Runs))
        .Field("RunsRequested", JsonCount(s.Requested))
        .Field("ReturnPerDollar", SpreadJson(s.ReturnPerDollar))
        .Field("PooledReturnPerDollar", s.PooledReturn ? JsonValue(*s.PooledReturn) : "null")
        .Field("WonMinusSpent", SpreadJson(s.WonMinusSpent))
        .Field("TooBigRuns", JsonCount(s.TooBigRuns))
        .Field("ShareAhead", ShareJson(s.Ahead))
        .Field("ShareAheadSE", ShareErrorJson(s.Ahead));
}

void AddStudyTargetJson(JsonObject& json, const StudySummary& s) {
    json.Field("ShareReachedTarget", ShareJson(s.ReachedTarget))
        .Field("ShareReachedTargetSE", ShareErrorJson(s.ReachedTarget))
        .Field("YearsToTarget", SpreadJson(s.YearsToTarget));
}

std::string StudyJson(const StudySummary& s) {
    JsonObject withMatch;
    JsonObject withMatchError;
    for (int m = 4; m <= 6; ++m) {
        withMatch.Field(std::to_string(m), ShareJson(s.WithCount[m]));
        withMatchError.Field(std::to_string(m), ShareErrorJson(s.WithCount[m]));
    }
    auto means = [&s](auto part) {
        std::vector<std::string> texts;
        for (const std::optional<Mean>& mean : s.CountMean)
            texts.push_back(mean ? part(*mean) : "null");
        return JsonArray(texts, [](const std::string& text) { return text; });
    };
    JsonObject json;
    AddStudyHeadJson(json, s);
    json.Field("ShareWithMatch", withMatch.Text())
        .Field("ShareWithMatchSE", withMatchError.Text())
        .Field("StopOn", JsonCount(s.StopOn));
    AddStudyTargetJson(json, s);
    json.Field("MeanMatchCount", means([](const Mean& m) { return JsonValue(m.Value); }))
        .Field("MeanMatchCountSE", means([](const Mean& m) {
                   return m.Error ? JsonValue(*m.Error) : std::string("null");
               }))
        .Field("ExpectedMatchCount", s.Runs > 0 ? JsonArray(s.ExpectedCount, JsonValue) : "null")
        .Field("ExpectedReturnPerDollar",
               s.ExpectedReturnPerDollar ? JsonValue(*s.ExpectedReturnPerDollar) : "null")
        .Field("ExpectedReturnAssumesEveryWeek", s.StopOn > 0 ? "true" : "false");
    return json.Text() + "\n";
}
