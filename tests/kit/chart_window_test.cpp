#include "kit_test.h"

#include "kit/chart_window.h"
#include "kit/ez.h"
#include "kit/ratio_bars.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QTest>

#include <cmath>

namespace {

using kittest::KitTest;

QWidget* ChartWindow() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "CHART" && top->isVisible()) return top;
    return nullptr;
}

QChartView* LinesView() {
    return ChartWindow()->findChild<QChartView*>("CHART:LINES");
}

const kit::RatioBars* Bars() {
    return ChartWindow()->findChild<kit::RatioBars*>("CHART:BARS");
}

QList<QPointF> PointsOf(qsizetype series) {
    return static_cast<QLineSeries*>(LinesView()->chart()->series()[series])->points();
}

QStringList AxisLabels(Qt::Orientation orientation) {
    return static_cast<QCategoryAxis*>(LinesView()->chart()->axes(orientation).front())
        ->categoriesLabels();
}

ChartData TwoLinesTwoBars(bool logarithmic) {
    ChartData data;
    data.WindowTitle = "Chart of F";
    data.LinesTitle = "Lines";
    data.LogarithmicY = logarithmic;
    data.XText = [](double value, double) { return "x" + std::to_string(std::llround(value)); };
    data.YText = [](double value, double) { return "y" + std::to_string(std::llround(value)); };
    data.Lines = {{"Small", {{0, 0}, {1, 10}, {2, 10000}}}, {"Long", {}}};
    for (int i = 0; i <= 2048; ++i)
        data.Lines[1].Points.push_back({static_cast<double>(i), 1.0 + i});
    data.LinesDescription = "lines now";
    data.BarsTitle = "Bars";
    data.Bars = {{"first", 1.1, 0.9, 1.3, true}, {"second", 0, 0, 0, false}};
    data.BarsDescription = "bars now";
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
    EXPECT_EQ(ChartWindow()->accessibleName(), "Chart of F");
    EXPECT_FALSE(ChartWindow()->frameGeometry().intersects(qvtest::FindForm("F")->frameGeometry()))
        << "the screen has room beside the form";

    // A logarithmic axis stands at the values' powers of ten and leaves out the zero.
    EXPECT_EQ(PointsOf(0), QList<QPointF>({{1, 1}, {2, 4}}));
    const QList<QPointF> thinned = PointsOf(1);
    EXPECT_LE(thinned.size(), 402);
    EXPECT_EQ(thinned.back(), QPointF(2048, std::log10(2049))) << "the last point is always drawn";

    // Each label is the caller's text for its value, and no two read the same.
    const QStringList up = AxisLabels(Qt::Vertical);
    ASSERT_GE(up.size(), 2);
    EXPECT_EQ(up.front(), "y1");
    EXPECT_EQ(up.back(), "y10000");
    for (const QString& label : up)
        EXPECT_TRUE(QStringList({"y1", "y10", "y100", "y1000", "y10000"}).contains(label))
            << label.toStdString();
    QStringList across = AxisLabels(Qt::Horizontal);
    EXPECT_EQ(across.front(), "x0");
    EXPECT_EQ(across.removeDuplicates(), 0);

    ASSERT_EQ(Bars()->Plot().Bars.size(), 2u);
    EXPECT_EQ(Bars()->Plot().Bars[0].Label, "first");
    EXPECT_EQ(Bars()->Plot().Bars[0].High, 1.3);
    EXPECT_EQ(LinesView()->accessibleDescription(), "lines now");
    EXPECT_EQ(LinesView()->accessibleName(), "Lines");
    EXPECT_EQ(Bars()->accessibleName(), "Bars");
    EXPECT_EQ(Bars()->accessibleDescription(), "bars now");
    EXPECT_FALSE(ChartWindow()->findChild<QLabel*>("CHART:NOTE")->isVisible());
}

TEST_F(ChartWindowTest, UpdatesRefillTheChartsAtMostSoOftenUntilTheWindowCloses) {
    ShowChartWindow(TwoLinesTwoBars(false), "F");
    QChart* lines = LinesView()->chart();
    ChartData moved = TwoLinesTwoBars(false);
    moved.Lines[0].Points.push_back({3, 20000});
    moved.LinesNote = "one line stops";
    moved.LinesDescription = "lines later";
    UpdateChartWindow(moved);
    EXPECT_EQ(PointsOf(0).size(), 3) << "drawn when due, not at once after the last";
    UpdateChartWindow(moved, ChartRedraw::Now);
    EXPECT_EQ(LinesView()->chart(), lines) << "the same make-up is refilled";
    EXPECT_EQ(PointsOf(0).size(), 4) << "the linear axis keeps the zero";
    EXPECT_TRUE(ChartWindow()->findChild<QLabel*>("CHART:NOTE")->isVisibleTo(ChartWindow()));
    EXPECT_EQ(LinesView()->accessibleDescription(), "lines later") << "a reader told at once";

    moved.LinesDescription = "lines last";
    UpdateChartWindow(moved);
    EXPECT_EQ(LinesView()->accessibleDescription(), "lines later");
    QTest::qWait(1100);
    EXPECT_EQ(LinesView()->accessibleDescription(), "lines last")
        << "told again once a second has passed";

    UpdateChartWindow(TwoLinesTwoBars(true), ChartRedraw::Now);
    EXPECT_EQ(PointsOf(0).size(), 2) << "the logarithmic axis leaves out the zero";

    CloseChartWindow();
    qvtest::ProcessEvents();
    EXPECT_FALSE(ChartWindowOpen());
    UpdateChartWindow(moved);
    EXPECT_EQ(ChartWindow(), nullptr) << "an update opens nothing";
}

// The chart shares the form's keys, but Escape and Ctrl+W close the chart alone.
TEST_F(ChartWindowTest, KeysOnTheChart) {
    EZ_DEFACCEL("F", "ESC,1000|F5,1530");
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
        int command; // raised on the form, 0 for none
    };
    const Case cases[] = {{Qt::Key_Escape, Qt::NoModifier, true, 0},
                          {Qt::Key_W, Qt::ControlModifier, true, 0},
                          {Qt::Key_F5, Qt::NoModifier, false, 1530}};
    for (const Case& c : cases) {
        ShowChartWindow(TwoLinesTwoBars(false), "F");
        ChartWindow()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ChartWindow()));
        ClearEvents();
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : ChartWindow(), c.key, c.modifiers);
        qvtest::ProcessEvents();
        EXPECT_EQ(ChartWindowOpen(), !c.closes) << c.key;
        std::vector<int> commands;
        for (const kittest::Event& event : Events())
            if (event.form == "F" && event.id >= 1000) commands.push_back(event.id);
        EXPECT_EQ(commands, c.command ? std::vector<int>{c.command} : std::vector<int>{}) << c.key;
        CloseChartWindow();
        qvtest::ProcessEvents();
    }
}

} // namespace
