#include "main_window_test.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QLineSeries>

#include "core/memory_binding.h"
#include "core/money.h"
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

// The bars from the top down: 3, 4, 5 and 6 numbers.
std::vector<double> BarValues() {
    for (QAbstractSeries* series : ChartIn("CHART:BARS")->series())
        if (auto* bars = qobject_cast<QHorizontalBarSeries*>(series)) {
            QBarSet* set = bars->barSets().front();
            std::vector<double> values;
            for (qsizetype i = set->count() - 1; i >= 0; --i)
                values.push_back(set->at(i));
            return values;
        }
    return {};
}

double Dollars(Money amount) {
    return static_cast<double>(Units(amount));
}

class MoneyChart : public MainWindowTest {
protected:
    void ExpectChartShowsTheTotals() {
        ASSERT_NE(ChartWindow(), nullptr);
        const QList<QPointF> spent = LinePoints("Spent");
        const QList<QPointF> bank = LinePoints("Bank balance");
        ASSERT_FALSE(spent.empty());
        EXPECT_EQ(spent.back().x(), state.Totals.Years);
        EXPECT_EQ(spent.back().y(), Dollars(state.Totals.TotalSpent));
        EXPECT_EQ(bank.back().y(), Dollars(state.Totals.BankBalance));
        EXPECT_EQ(BarValues()[0], static_cast<double>(state.Totals.MatchCount[3]));
        EXPECT_EQ(BarValues()[1], static_cast<double>(state.Totals.MatchCount[4]));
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
    qvtest::RunLater(700, [&] {
        yearsLater = LinePoints("Spent").back().x();
        Key(Qt::Key_Escape);
    });
    qvtest::RunLater(10000, [this] { state.StopRequested = 1; });
    qvtest::ClickWhenShown("DGMSGBOX1", 11);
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
    EXPECT_EQ(chart.Bars[0].Label, "3 numbers\n180,000 seen\n176,504.0 expected");
    EXPECT_EQ(chart.Bars[3].Label, "6 numbers\n100 seen\n0.7151 expected");
    EXPECT_TRUE(chart.LogarithmicBars);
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
}

} // namespace
