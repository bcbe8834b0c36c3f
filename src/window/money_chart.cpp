#include "window/money_chart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/match_odds.h"
#include "core/number_format.h"
#include "core/poisson_range.h"
#include "core/results.h"
#include "window/control_ids.h"

namespace {

double Dollars(Money amount) {
    return static_cast<double>(Units(amount));
}

std::string ExpectedText(long double expected) {
    return FormatNumber(expected, expected >= 1 ? "#,.0" : "0.0000");
}

// "1.50" to "1.5", "2.00" to "2": the decimals a step needs, and no more.
std::string WithoutTrailingZeros(std::string text) {
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// The year's money as a screen reader says it: in full, as the Results page writes it.
std::string LinesDescription(const std::vector<YearSample>& samples) {
    if (samples.empty()) return "No run yet.";
    const YearSample& last = samples.back();
    return "Year " + FormatNumber(last.Years, "#,.0") + ": spent " + MoneyText(last.Spent) +
           ", won " + MoneyText(last.Won) + ", bank balance " + MoneyText(last.Bank) + ".";
}

// Said under the lines when the bank's line ends before the run does.
std::string BankNote(const std::vector<YearSample>& samples) {
    const auto tooBig = std::find_if(samples.begin(), samples.end(),
                                     [](const YearSample& s) { return IsSaturated(s.Bank); });
    if (tooBig == samples.end()) return "";
    return "Bank balance: " + std::string(kTooBig) + " from year " +
           FormatNumber(tooBig->Years, "#,.0") + " on, so its line stops there.";
}

ChartBar MatchBar(std::int32_t matches, std::int64_t seen, long double expected) {
    ChartBar bar;
    std::string counts = FormatNumber(seen, "#,") + " seen, ";
    bar.Known = expected > 0;
    if (!bar.Known) {
        bar.Label = NumberText(matches) + " numbers: " + counts + "none expected yet";
        return bar;
    }
    const MeanRange range = PoissonMeanRange95(seen);
    const double per = static_cast<double>(expected);
    bar.Ratio = static_cast<double>(seen) / per;
    bar.Low = range.Low / per;
    bar.High = range.High / per;
    bar.Label = NumberText(matches) + " numbers: " + counts + ExpectedText(expected) +
                " expected, ratio " + FormatNumber(bar.Ratio, "#,.00");
    return bar;
}

ChartLine MoneyLine(std::string name, const std::vector<YearSample>& samples,
                    Money YearSample::*amount) {
    ChartLine line{std::move(name), {}};
    line.Points.reserve(samples.size());
    // A latched amount is no amount: the line ends where the money outgrew its counter.
    for (const YearSample& sample : samples)
        if (!IsSaturated(sample.*amount))
            line.Points.push_back({sample.Years, Dollars(sample.*amount)});
    return line;
}

ChartData ChartOfTheRun(const WindowState& state) {
    return MoneyChartData(SeriesUpToNow(state.Chart.Series, state.Totals), state.Totals,
                          state.Chart.Odds);
}

} // namespace

std::string MoneyAxisText(double dollars, double step) {
    struct Scale {
        double unit;
        const char* suffix;
    };
    // Past a trillion the trillions go on with thousands separators: $1,000T.
    constexpr Scale kScales[] = {{1e12, "T"}, {1e9, "B"}, {1e6, "M"}};
    for (const Scale& scale : kScales) {
        if (std::abs(dollars) < scale.unit) continue;
        // As many decimals as the step has, so that no two labels read the same.
        int decimals = 0;
        for (double places = step / scale.unit;
             decimals < 3 && std::abs(places - std::round(places)) > 1e-9; places *= 10)
            ++decimals;
        const std::string mask = decimals == 0 ? "$#," : "$#,." + std::string(decimals, '0');
        return WithoutTrailingZeros(FormatNumber(dollars / scale.unit, mask)) + scale.suffix;
    }
    return FormatNumber(dollars, step < 1 ? "$#,.00" : "$#,");
}

std::string CountAxisText(double value, double step) {
    return WithoutTrailingZeros(FormatNumber(value, step < 1 ? "#,.00" : "#,"));
}

bool SpansOrdersOfMagnitude(std::span<const double> values) {
    double smallest = 0, largest = 0;
    for (double value : values) {
        if (value <= 0) continue;
        smallest = smallest == 0 ? value : std::min(smallest, value);
        largest = std::max(largest, value);
    }
    return smallest > 0 && largest >= 1000 * smallest;
}

MatchOdds OddsOfAGameChecked(const GameSet& games, const RunBounds& bounds) {
    MatchOdds odds = ExpectedMatchesPerDraw(games, bounds);
    for (long double& chance : odds)
        chance = games.GameCount > 0 ? chance / games.GameCount : 0;
    return odds;
}

long double ExpectedMatches(std::int32_t matches, const SimulationTotals& totals,
                            const MatchOdds& gameOdds) {
    std::int64_t checked = 0;
    for (std::int64_t count : totals.MatchCount)
        checked += count;
    return checked * gameOdds[matches];
}

ChartData MoneyChartData(const std::vector<YearSample>& samples, const SimulationTotals& totals,
                         const MatchOdds& gameOdds) {
    ChartData chart;
    chart.WindowTitle = "Quorvane 2 Chart";
    chart.LinesTitle = "Money over the years";
    chart.XTitle = "Years";
    chart.YTitle = "Dollars";
    chart.XText = CountAxisText;
    chart.YText = MoneyAxisText;
    chart.Lines = {MoneyLine("Spent", samples, &YearSample::Spent),
                   MoneyLine("Won", samples, &YearSample::Won),
                   MoneyLine("Bank balance", samples, &YearSample::Bank)};
    std::vector<double> money;
    for (const ChartLine& line : chart.Lines)
        for (const ChartPoint& point : line.Points)
            money.push_back(point.Y);
    chart.LogarithmicY = SpansOrdersOfMagnitude(money);
    chart.LinesNote = BankNote(samples);
    chart.LinesDescription = LinesDescription(samples);

    chart.BarsTitle = "Matches seen ÷ matches expected";
    chart.RangeName = "95% range by chance";
    chart.ReferenceName = "1 = as the odds say";
    for (std::int32_t matches = 3; matches <= 6; ++matches) {
        chart.Bars.push_back(MatchBar(matches, totals.MatchCount[matches],
                                      ExpectedMatches(matches, totals, gameOdds)));
        std::string said = chart.Bars.back().Label;
        std::replace(said.begin(), said.end(), '\n', ' ');
        chart.BarsDescription += (chart.BarsDescription.empty() ? "" : ". ") + said;
    }
    chart.BarsDescription += ".";
    return chart;
}

void RecordChartYear(ChartRecord& chart, std::int32_t year, const SimulationTotals& totals,
                     const SimulationOptions& options, WindowBinding& grid) {
    // The run has just built its games from the grid; built again here, they are the same.
    if (year == 0) {
        const RunBounds bounds = BoundsOf(options);
        chart.Odds = OddsOfAGameChecked(BuildGameSet(grid, bounds), bounds);
    }
    RecordYear(chart.Series, year, totals);
}

void ToggleMoneyChart(const WindowState& state) {
    if (ChartWindowOpen())
        CloseChartWindow();
    else
        ShowChartWindow(ChartOfTheRun(state), MainFormName);
}

// The data is built only for a redraw that will happen: the timer ticks more often than the
// chart redraws.
void RefreshMoneyChart(const WindowState& state, ChartRedraw when) {
    if (when == ChartRedraw::Now ? ChartWindowOpen() : ChartRedrawDue())
        UpdateChartWindow(ChartOfTheRun(state), when);
}
