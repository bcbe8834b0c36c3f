#include "kit_test.h"

#include "kit/chart_window.h"
#include "kit/ez.h"

#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QLogValueAxis>

namespace {

using kittest::KitTest;

QWidget* ChartWindow() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "CHART" && top->isVisible()) return top;
    return nullptr;
}

QChart* ChartIn(const char* view) {
    return ChartWindow()->findChild<QChartView*>(view)->chart();
}

QList<QPointF> PointsOf(const char* view, qsizetype series) {
    return static_cast<QLineSeries*>(ChartIn(view)->series()[series])->points();
}

ChartData TwoLinesTwoBars(bool logarithmic) {
    ChartData data;
    data.WindowTitle = "Chart of F";
    data.LogarithmicY = logarithmic;
    data.LogarithmicBars = logarithmic;
    data.Lines = {{"Small", {{0, 0}, {1, 10}, {2, 10000}}}, {"Long", {}}};
    for (int i = 0; i <= 2048; ++i)
        data.Lines[1].Points.push_back({static_cast<double>(i), 1.0 + i});
    data.Bars = {{"first", 100, 90}, {"second", 0, 0.5}};
    return data;
}

class ChartWindowTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        OnDesign([](const std::string&) {});
        EZ_FORM("F", "", "F", 0, 0, 20, 10, "");
    }
};

TEST_F(ChartWindowTest, OpensBesideTheFormWithTheDataItWasGiven) {
    ShowChartWindow(TwoLinesTwoBars(true), "F");
    ASSERT_TRUE(ChartWindowOpen());
    EXPECT_EQ(ChartWindow()->windowTitle(), "Chart of F");
    EXPECT_GT(ChartWindow()->frameGeometry().left(), qvtest::FindForm("F")->frameGeometry().right())
        << "the screen has more room right of the form";

    EXPECT_EQ(PointsOf("CHART:LINES", 0), QList<QPointF>({{1, 10}, {2, 10000}}))
        << "a logarithmic axis leaves out the zero";
    const QList<QPointF> thinned = PointsOf("CHART:LINES", 1);
    EXPECT_LE(thinned.size(), 402);
    EXPECT_EQ(thinned.back(), QPointF(2048, 2049)) << "the last point is always drawn";

    // The first bar on top: the set holds them from the bottom up, a mark for each after it.
    auto* bars = static_cast<QHorizontalBarSeries*>(ChartIn("CHART:BARS")->series()[0]);
    const double floor = static_cast<QLogValueAxis*>(bars->attachedAxes()[0])->min();
    EXPECT_EQ(bars->barSets()[0]->at(0), floor) << "a bar of nothing has no length";
    EXPECT_EQ(bars->barSets()[0]->at(1), 100);
    EXPECT_EQ(PointsOf("CHART:BARS", 1).front().x(), 0.5);
    EXPECT_EQ(PointsOf("CHART:BARS", 2).front().x(), 90);
}

TEST_F(ChartWindowTest, UpdatesRefillTheChartsUntilTheWindowCloses) {
    ShowChartWindow(TwoLinesTwoBars(false), "F");
    QChart* lines = ChartIn("CHART:LINES");
    ChartData moved = TwoLinesTwoBars(false);
    moved.Lines[0].Points.push_back({3, 20000});
    UpdateChartWindow(moved);
    EXPECT_EQ(ChartIn("CHART:LINES"), lines) << "the same make-up is refilled";
    EXPECT_EQ(PointsOf("CHART:LINES", 0).size(), 4) << "the linear axis keeps the zero";

    UpdateChartWindow(TwoLinesTwoBars(true));
    EXPECT_EQ(PointsOf("CHART:LINES", 0).size(), 2) << "made up anew for a logarithmic axis";

    CloseChartWindow();
    qvtest::ProcessEvents();
    EXPECT_FALSE(ChartWindowOpen());
    UpdateChartWindow(moved);
    EXPECT_EQ(ChartWindow(), nullptr) << "an update opens nothing";
}

} // namespace
