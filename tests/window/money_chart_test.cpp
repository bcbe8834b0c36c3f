#include "main_window_test.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <cmath>
#include <functional>

#include "core/memory_binding.h"
#include "core/money.h"
#include "core/number_format.h"
#include "kit/ratio_bars.h"
#include "window/money_chart.h"

namespace {

QWidget* ChartWindow() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "CHART" && top->isVisible()) return top;
    return nullptr;
}

QChart* ChartIn(const char* view) {
    QWidget* window = ChartWindow();
    return window ? window->findChild<QChartView*>(view)->chart() : nullptr;
}

QList<QPointF> LinePoints(const char* name) {
    for (QAbstractSeries* series : ChartIn("CHART:LINES")->series())
        if (series->name() == name) return static_cast<QLineSeries*>(series)->points();
    return {};
}

// The bars' labels from the top down: 3, 4, 5 and 6 numbers.
std::vector<std::string> BarLabels() {
    std::vector<std::string> labels;
    for (const ChartBar& bar : ChartWindow()->findChild<kit::RatioBars*>("CHART:BARS")->Plot().Bars)
        labels.push_back(bar.Label);
    return labels;
}

double Dollars(Money amount) {
    return static_cast<double>(Units(amount));
}

class MoneyChart : public MainWindowTest {
protected:
    // A logarithmic axis holds the powers of ten of the amounts.
    static void ExpectAmount(double drawn, Money amount) {
        const double dollars = Dollars(amount);
        EXPECT_TRUE(drawn == dollars || std::abs(std::pow(10, drawn) - dollars) < 1e-9 * dollars)
            << drawn << " for " << dollars;
    }
    void ExpectChartShowsTheTotals() {
        ASSERT_NE(ChartWindow(), nullptr);
        const QList<QPointF> spent = LinePoints("Spent");
        const QList<QPointF> bank = LinePoints("Bank balance");
        ASSERT_FALSE(spent.empty());
        EXPECT_EQ(spent.back().x(), state.Totals.Years);
        ExpectAmount(spent.back().y(), state.Totals.TotalSpent);
        ExpectAmount(bank.back().y(), state.Totals.BankBalance);
        for (int matches = 3; matches <= 6; ++matches) {
            const std::string counted =
                std::to_string(matches) +
                " numbers: " + FormatNumber(state.Totals.MatchCount[matches], "#,") + " seen";
            EXPECT_EQ(BarLabels()[matches - 3].rfind(counted, 0), 0u) << BarLabels()[matches - 3];
        }
    }
};

TEST_F(MoneyChart, F5OpensTheChartDuringARunAndItFollowsTheRunToItsEnd) {
    // No interest: a bank balance that grows past what money can hold has no line to end on.
    OpenWithGames("WeeksToPlay=20000000\nBankInterest=0\n");
    std::string title;
    double yearsAtFirst = 0, yearsLater = 0;
    qvtest::RunLater(150, [&] {
        Key(Qt::Key_F5);
        ASSERT_NE(ChartWindow(), nullptr);
        title = ChartWindow()->windowTitle().toStdString();
        yearsAtFirst = LinePoints("Spent").back().x();
    });
    // The chart redraws as the run goes on, at its own pace: look until it has.
    int looks = 0;
    std::function<void()> lookAgain = [&] {
        yearsLater = LinePoints("Spent").back().x();
        if (yearsLater > yearsAtFirst || ++looks == 40) {
            Key(Qt::Key_Escape);
            return;
        }
        qvtest::RunLater(200, lookAgain);
    };
    qvtest::RunLater(700, lookAgain);
    qvtest::RunLater(10000, [this] { state.StopRequested = 1; });
    // The chart shows the run's end before the box that tells of it does.
    qvtest::AnswerWhenShown("DGMSGBOX1", [this] {
        ExpectChartShowsTheTotals();
        qvtest::Click("DGMSGBOX1", 11);
    });
    Key(Qt::Key_F4);

    EXPECT_FALSE(state.RunInProgress);
    EXPECT_EQ(title, "Quorvane 2 Chart");
    EXPECT_GT(yearsAtFirst, 0);
    EXPECT_GT(yearsLater, yearsAtFirst) << "the timer's ticks redraw the chart";
    EXPECT_NE(qvtest::FindForm(MainFormName), nullptr) << "Escape stopped the run, no more";
    ExpectChartShowsTheTotals();
}

TEST_F(MoneyChart, F5AfterARunShowsItYearByYear) {
    OpenWithGames("CostToPlay=1\n");
    Key(Qt::Key_F4);
    ASSERT_EQ(ChartWindow(), nullptr);
    Key(Qt::Key_F5);
    ExpectChartShowsTheTotals();
    const QList<QPointF> spent = LinePoints("Spent");
    ASSERT_EQ(spent.size(), 58); // years 0 to 57
    for (int year = 0; year <= 57; ++year)
        EXPECT_EQ(spent[year], QPointF(year, year * 52 * 2 * 2)) << "2 games, 2 draws a week";

    ChartWindow()->close();
    qvtest::ProcessEvents();
    Key(Qt::Key_F5);
    EXPECT_NE(ChartWindow(), nullptr) << "F5 opens it again";
    Key(Qt::Key_F5);
    qvtest::ProcessEvents();
    EXPECT_EQ(ChartWindow(), nullptr) << "and closes it";
}

TEST(MoneyChartScale, LogarithmicWhenThePositiveValuesSpanAThousandFold) {
    struct Case {
        std::vector<double> values;
        bool logarithmic;
    };
    const Case cases[] = {
        {{}, false},          {{0, 0, 0}, false},      {{0, 5, 4999}, false},
        {{0, 5, 5000}, true}, {{-1e9, 1, 999}, false}, {{1e12, 1e3}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpansOrdersOfMagnitude(c.values), c.logarithmic) << c.values.size();
}

// Of the C(49, 6) = 13,983,816 draws, C(6, m) · C(43, 6 − m) match a game in m numbers.
TEST(MoneyChartScale, ExpectedMatchesAreTheGamesCheckedTimesTheOdds) {
    SimulationTotals totals;
    totals.MatchCount = {6'000'000, 3'000'000, 800'000, 180'000, 19'000, 900, 100};
    const RunBounds bounds{1, 49, 6};
    MemoryBinding window;
    window.Grid[0].QuickPick = true;
    const MatchOdds odds = OddsOfAGameChecked(BuildGameSet(window, bounds), bounds);
    const long double checked = 10'000'000;
    EXPECT_NEAR(ExpectedMatches(3, totals, odds), checked * 20 * 12341 / 13983816, 1e-6);
    EXPECT_NEAR(ExpectedMatches(4, totals, odds), checked * 15 * 903 / 13983816, 1e-6);
    EXPECT_NEAR(ExpectedMatches(5, totals, odds), checked * 6 * 43 / 13983816, 1e-6);
    EXPECT_NEAR(ExpectedMatches(6, totals, odds), checked / 13983816, 1e-9);

    const ChartData chart = MoneyChartData({}, totals, odds);
    ASSERT_EQ(chart.Bars.size(), 4u);
    EXPECT_EQ(chart.Bars[0].Label, "3 numbers: 180,000 seen, 176,504.0 expected, ratio 1.02");
    EXPECT_EQ(chart.Bars[3].Label, "6 numbers: 100 seen, 0.7151 expected, ratio 139.84");
    // 180,000 seen: its 95 % range is about 180,000 ± 1.96 × √180,000.
    EXPECT_NEAR(chart.Bars[0].Ratio, 180000 / 176504.0, 1e-6);
    EXPECT_NEAR(chart.Bars[0].Low, (180000 - 1.96 * std::sqrt(180000)) / 176504.0, 1e-3);
    EXPECT_NEAR(chart.Bars[0].High, (180000 + 1.96 * std::sqrt(180000)) / 176504.0, 1e-3);
    EXPECT_NE(chart.BarsDescription.find("3 numbers: 180,000 seen, 176,504.0 expected"),
              std::string::npos)
        << chart.BarsDescription;

    const ChartData before = MoneyChartData({}, SimulationTotals{}, odds);
    EXPECT_FALSE(before.Bars[0].Known) << "nothing checked, nothing expected: no bar";
    EXPECT_EQ(before.Bars[0].Label, "3 numbers: 0 seen, none expected yet");
}

// No exponent anywhere, thousands separators always, and short scales for long amounts with
// the decimals the labels' step needs.
TEST(MoneyChartScale, AxisTexts) {
    struct Case {
        double value, step;
        const char* money;
        const char* count;
    };
    const Case cases[] = {
        {0, 1, "$0", "0"},
        {5, 1, "$5", "5"},
        {1000, 1000, "$1,000", "1,000"},
        {10000, 5000, "$10,000", "10,000"},
        {100000, 100000, "$100,000", "100,000"},
        {384615, 1, "$384,615", "384,615"},
        {1e6, 1e6, "$1M", "1,000,000"},
        {1.5e6, 5e5, "$1.5M", "1,500,000"},
        {1.25e6, 2.5e5, "$1.25M", "1,250,000"},
        {2e9, 1e9, "$2B", "2,000,000,000"},
        {3e12, 1e12, "$3T", "3,000,000,000,000"},
        {1e15, 1e15, "$1,000T", "1,000,000,000,000,000"},
        {1e18, 1e18, "$1,000,000T", "1,000,000,000,000,000,000"},
        {0.5, 0.25, "$0.50", "0.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoneyAxisText(c.value, c.step), c.money) << c.value;
        EXPECT_EQ(CountAxisText(c.value, c.step), c.count) << c.value;
    }
}

// A game holding 7 twice and 50 outside 1 to 49 can match four numbers at most: beside a Quick
// Pick, half the games checked can reach six, and the other half match four with
// C(4, 4) · C(45, 2) = 990 of the draws.
TEST(MoneyChartScale, AGameWithRepeatsOrOutsideNumbersExpectsFewerMatches) {
    const RunBounds bounds{1, 49, 6};
    MemoryBinding window;
    window.Grid[0].QuickPick = true;
    window.Grid[1].Cells = {"7", "7", "12", "23", "31", "50"};
    const MatchOdds odds = OddsOfAGameChecked(BuildGameSet(window, bounds), bounds);
    EXPECT_NEAR(odds[6], 0.5L / 13983816, 1e-15);
    EXPECT_NEAR(odds[5], 0.5L * 6 * 43 / 13983816, 1e-12);
    EXPECT_NEAR(odds[4], 0.5L * (15 * 903 + 990) / 13983816, 1e-12);
}

TEST(MoneyChartScale, ALatchedAmountEndsItsLine) {
    const std::vector<YearSample> samples = {
        {0, Money{0}, Money{0}, Money{0}},
        {1, Money{100}, Money{0}, Money{5'000'000'000'000'000'000}},
        {2, Money{200}, Money{300}, kMoneyMax},
    };
    const ChartData chart = MoneyChartData(samples, SimulationTotals{}, MatchOdds{});
    ASSERT_EQ(chart.Lines.size(), 3u);
    EXPECT_EQ(chart.Lines[0].Points.size(), 3u);
    ASSERT_EQ(chart.Lines[2].Points.size(), 2u);
    EXPECT_EQ(chart.Lines[2].Points.back().Y, 5e16);
    EXPECT_TRUE(chart.LogarithmicY);
    EXPECT_EQ(chart.LinesNote,
              "Bank balance: Number too big from year 2.0 on, so its line stops there.");
    EXPECT_EQ(chart.LinesDescription,
              "Year 2.0: spent $2.00, won $3.00, bank balance Number too big.");
}

} // namespace
