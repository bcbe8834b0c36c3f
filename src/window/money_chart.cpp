#include "window/money_chart.h"

#include <algorithm>
#include <array>

#include "core/match_odds.h"
#include "core/number_format.h"
#include "window/control_ids.h"

namespace {

YearSeries& ChartSeries() {
    static YearSeries series;
    return series;
}

MatchOdds& ChartOdds() {
    static MatchOdds odds{};
    return odds;
}

double Dollars(Money amount) {
    return static_cast<double>(Units(amount));
}

std::string ExpectedText(long double expected) {
    return FormatNumber(expected, expected >= 1 ? "#,.0" : "0.0000");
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

ChartData ChartOfTheRun(const SimulationTotals& totals) {
    return MoneyChartData(SeriesUpToNow(ChartSeries(), totals), totals, ChartOdds());
}

} // namespace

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
    chart.Lines = {MoneyLine("Spent", samples, &YearSample::Spent),
                   MoneyLine("Won", samples, &YearSample::Won),
                   MoneyLine("Bank balance", samples, &YearSample::Bank)};
    std::vector<double> money;
    for (const ChartLine& line : chart.Lines)
        for (const ChartPoint& point : line.Points)
            money.push_back(point.Y);
    chart.LogarithmicY = SpansOrdersOfMagnitude(money);

    chart.BarsTitle = "Matches seen, and what the odds expect";
    chart.BarName = "Seen";
    chart.ExpectedName = "Expected";
    std::vector<double> counts;
    for (std::int32_t matches = 3; matches <= 6; ++matches) {
        const long double expected = ExpectedMatches(matches, totals, gameOdds);
        const std::int64_t seen = totals.MatchCount[matches];
        chart.Bars.push_back({NumberText(matches) + " numbers\n" + FormatNumber(seen, "#,") +
                                  " seen\n" + ExpectedText(expected) + " expected",
                              static_cast<double>(seen), static_cast<double>(expected)});
        counts.push_back(static_cast<double>(seen));
        counts.push_back(static_cast<double>(expected));
    }
    chart.LogarithmicBars = SpansOrdersOfMagnitude(counts);
    return chart;
}

void RecordChartYear(std::int32_t year, const SimulationTotals& totals,
                     const SimulationOptions& options, WindowBinding& grid) {
    // The run has just built its games from the grid; built again here, they are the same.
    if (year == 0) {
        const RunBounds bounds = BoundsOf(options);
        ChartOdds() = OddsOfAGameChecked(BuildGameSet(grid, bounds), bounds);
    }
    RecordYear(ChartSeries(), year, totals);
}

void OpenMoneyChart(const SimulationTotals& totals) {
    ShowChartWindow(ChartOfTheRun(totals), MainFormName);
}

void RefreshMoneyChart(const SimulationTotals& totals) {
    if (ChartWindowOpen()) UpdateChartWindow(ChartOfTheRun(totals));
}
