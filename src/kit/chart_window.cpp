#include "kit/chart_window.h"

#include "kit/kit_access.h"
#include "kit/text.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kWindowWidth = 600;
constexpr int kWindowHeight = 680;
constexpr int kNarrowestWidth = 400;
constexpr int kGapToForm = 8;
// Labels an axis has room for in the window's width and in a chart's height.
constexpr int kMostStepsAcross = 4;
constexpr int kMostStepsUp = 6;
constexpr double kExpectedMarkHalfWidth = 0.3; // of a category's width of 1

// The extent of the values an axis must hold; a logarithmic axis cannot hold zero or less.
struct Extent {
    double top = 0;
    double lowestPositive = std::numeric_limits<double>::infinity();

    void Take(double value) {
        top = std::max(top, value);
        if (value > 0) lowestPositive = std::min(lowestPositive, value);
    }
};

// Powers of ten around the values, labelled at no more than `steps` + 1 of them: over a wider
// span the labels step by a larger power of ten. Or else zero to a round number above them.
QAbstractAxis* ValueAxis(bool logarithmic, const Extent& extent, const std::string& title,
                         bool money, int steps) {
    const QString prefix = money ? "$" : "";
    QAbstractAxis* made = nullptr;
    if (logarithmic && extent.top > 0) {
        const double low = std::floor(std::log10(extent.lowestPositive));
        const double high = std::max(low + 1, std::ceil(std::log10(extent.top)));
        const double step = std::ceil((high - low) / steps);
        auto* axis = new QLogValueAxis;
        axis->setBase(std::pow(10, step));
        axis->setMinorTickCount(step == 1 ? -1 : 0);
        axis->setLabelFormat(prefix + "%g");
        axis->setRange(std::pow(10, std::floor(low / step) * step),
                       std::pow(10, std::ceil(high / step) * step));
        made = axis;
    } else {
        auto* axis = new QValueAxis;
        axis->setRange(0, extent.top > 0 ? extent.top : 1);
        axis->setTickCount(steps + 1);
        axis->applyNiceNumbers();
        axis->setLabelFormat(prefix + (axis->max() < 1e7 ? "%.0f" : "%g"));
        made = axis;
    }
    made->setTitleText(kit::ToQString(title));
    made->setTruncateLabels(false);
    return made;
}

double AxisFloor(const QAbstractAxis* axis) {
    if (const auto* logarithmic = qobject_cast<const QLogValueAxis*>(axis))
        return logarithmic->min();
    return 0;
}

void Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

QChart* LinesChart(const ChartData& data) {
    auto* chart = new QChart;
    chart->setTitle(kit::ToQString(data.LinesTitle));
    Extent xExtent, yExtent;
    std::vector<QLineSeries*> lines;
    for (const ChartLine& line : data.Lines) {
        QList<QPointF> points;
        for (const ChartPoint& point : line.Points) {
            if (data.LogarithmicY && point.Y <= 0) continue;
            points.append({point.X, point.Y});
            xExtent.Take(point.X);
            yExtent.Take(point.Y);
        }
        auto* series = new QLineSeries;
        series->setName(kit::ToQString(line.Name));
        series->append(points);
        lines.push_back(series);
    }
    QAbstractAxis* x = ValueAxis(false, xExtent, data.XTitle, false, kMostStepsAcross);
    chart->addAxis(x, Qt::AlignBottom);
    QAbstractAxis* y = ValueAxis(data.LogarithmicY, yExtent, data.YTitle, true, kMostStepsUp);
    chart->addAxis(y, Qt::AlignLeft);
    for (QLineSeries* series : lines)
        Attach(chart, series, x, y);
    return chart;
}

// Bars lie across the chart, the first on top, so that their labels have the room of a line
// each at the left; the expected value is a short upright line across each bar.
QChart* BarsChart(const ChartData& data) {
    auto* chart = new QChart;
    chart->setTitle(kit::ToQString(data.BarsTitle));
    const std::vector<ChartBar> bottomUp(data.Bars.rbegin(), data.Bars.rend());
    QStringList labels;
    Extent extent;
    for (const ChartBar& bar : bottomUp) {
        // Axis labels are drawn as rich text: a line break is a <br>.
        labels.append(kit::ToQString(bar.Label).toHtmlEscaped().replace('\n', "<br>"));
        extent.Take(bar.Value);
        extent.Take(bar.Expected);
    }
    auto* classes = new QBarCategoryAxis;
    classes->append(labels);
    classes->setTruncateLabels(false);
    chart->addAxis(classes, Qt::AlignLeft);
    QAbstractAxis* values = ValueAxis(data.LogarithmicBars, extent, "", false, kMostStepsAcross);
    chart->addAxis(values, Qt::AlignBottom);
    // A bar of nothing on a logarithmic axis stands at the axis' floor: no length at all.
    const double floor = data.LogarithmicBars ? AxisFloor(values) : 0;
    auto* set = new QBarSet(kit::ToQString(data.BarName));
    for (const ChartBar& bar : bottomUp)
        set->append(std::max(bar.Value, floor));
    auto* bars = new QHorizontalBarSeries;
    bars->append(set);
    Attach(chart, bars, values, classes);

    // The legend names the first mark for all of them.
    for (std::size_t i = 0; i < bottomUp.size(); ++i) {
        const double expected = bottomUp[i].Expected;
        if (data.LogarithmicBars && expected <= 0) continue;
        auto* mark = new QLineSeries;
        mark->setName(kit::ToQString(data.ExpectedName));
        const auto at = static_cast<double>(i);
        mark->append(expected, at - kExpectedMarkHalfWidth);
        mark->append(expected, at + kExpectedMarkHalfWidth);
        mark->setPen(QPen(Qt::black, 3));
        Attach(chart, mark, values, classes);
        const bool named = chart->series().size() == 2;
        for (QLegendMarker* marker : chart->legend()->markers(mark))
            marker->setVisible(named);
    }
    return chart;
}

class ChartWindow : public QWidget {
  public:
    ChartWindow() {
        setObjectName("CHART");
        setAttribute(Qt::WA_DeleteOnClose);
        lines_->setObjectName("CHART:LINES");
        bars_->setObjectName("CHART:BARS");
        for (QChartView* view : {lines_, bars_})
            view->setRenderHint(QPainter::Antialiasing);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(lines_, 1);
        layout->addWidget(bars_, 1);
        resize(kWindowWidth, kWindowHeight);
    }

    void Show(const ChartData& data) {
        Update(data);
        show();
        raise();
        activateWindow();
    }

    void Update(const ChartData& data) {
        setWindowTitle(kit::ToQString(data.WindowTitle));
        Replace(lines_, LinesChart(data));
        Replace(bars_, BarsChart(data));
    }

    // On the side of the form with more room, narrowed to that room when the screen is small,
    // but never so narrow that the charts cannot be read.
    void PlaceBeside(const QWidget* form) {
        const QRect frame = form->frameGeometry();
        const QRect screen = form->screen()->availableGeometry();
        const int roomRight = screen.right() - frame.right() - kGapToForm;
        const int roomLeft = frame.left() - screen.left() - kGapToForm;
        const int room = std::max(roomRight, roomLeft);
        const int width = std::clamp(room, kNarrowestWidth, kWindowWidth);
        const int height = std::min(kWindowHeight, screen.height());
        resize(width, height);
        int left = roomRight >= roomLeft ? frame.right() + 1 + kGapToForm
                                         : frame.left() - kGapToForm - width;
        left = std::clamp(left, screen.left(), std::max(screen.left(), screen.right() + 1 - width));
        const int top = std::clamp(frame.top(), screen.top(),
                                   std::max(screen.top(), screen.bottom() + 1 - height));
        move(left, top);
    }

  private:
    static void Replace(QChartView* view, QChart* chart) {
        QChart* old = view->chart();
        view->setChart(chart);
        delete old;
    }

    QChartView* lines_ = new QChartView(this);
    QChartView* bars_ = new QChartView(this);
};

QPointer<ChartWindow>& TheChartWindow() {
    static QPointer<ChartWindow> window;
    return window;
}

} // namespace

void ShowChartWindow(const ChartData& data, std::string_view besideForm) {
    if (!TheChartWindow()) {
        TheChartWindow() = new ChartWindow;
        if (const QWidget* form = kit::FormWidget(besideForm)) TheChartWindow()->PlaceBeside(form);
    }
    TheChartWindow()->Show(data);
}

void UpdateChartWindow(const ChartData& data) {
    if (ChartWindowOpen()) TheChartWindow()->Update(data);
}

bool ChartWindowOpen() {
    return TheChartWindow() && TheChartWindow()->isVisible();
}

void CloseChartWindow() {
    delete TheChartWindow();
}
