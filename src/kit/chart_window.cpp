#include "kit/chart_window.h"

#include "kit/forms.h"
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
#include <optional>

namespace {

constexpr int kWindowWidth = 600;
constexpr int kWindowHeight = 680;
constexpr int kNarrowestWidth = 400;
constexpr int kGapToForm = 8;
// Labels an axis has room for in the window's width and in a chart's height.
constexpr int kMostStepsAcross = 4;
constexpr int kMostStepsUp = 6;
// A line is drawn through at most about this many of its points, evenly chosen, and its last:
// more than the plot has pixels across only cost time at every redraw during a run.
constexpr std::size_t kMostLinePoints = 400;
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

// What makes up the charts; data of the same make-up only moves their points, bars and axes,
// which costs far less at every redraw during a run than building them anew.
struct MakeUp {
    bool logarithmicY = false;
    bool logarithmicBars = false;
    std::vector<std::string> texts; // titles and names
    std::size_t bars = 0;

    bool operator==(const MakeUp&) const = default;
};

MakeUp MakeUpOf(const ChartData& data) {
    MakeUp makeUp{data.LogarithmicY,
                  data.LogarithmicBars,
                  {data.LinesTitle, data.XTitle, data.YTitle, data.BarsTitle, data.BarName,
                   data.ExpectedName},
                  data.Bars.size()};
    for (const ChartLine& line : data.Lines)
        makeUp.texts.push_back(line.Name);
    return makeUp;
}

QAbstractAxis* NewValueAxis(bool logarithmic, const std::string& title) {
    QAbstractAxis* axis = logarithmic ? static_cast<QAbstractAxis*>(new QLogValueAxis)
                                      : static_cast<QAbstractAxis*>(new QValueAxis);
    axis->setTitleText(kit::ToQString(title));
    axis->setTruncateLabels(false);
    return axis;
}

// Powers of ten around the values, labelled at no more than `steps` + 1 of them: over a wider
// span the labels step by a larger power of ten. Or else zero to a round number above them, and
// at least to `steps`, so that small or no values still get whole numbers at every tick.
void FitAxis(QAbstractAxis* axis, const Extent& extent, int steps, bool money) {
    const QString prefix = money ? "$" : "";
    if (auto* logarithmic = qobject_cast<QLogValueAxis*>(axis)) {
        const bool any = extent.top > 0;
        const double low = any ? std::floor(std::log10(extent.lowestPositive)) : 0;
        const double high = std::max(low + 1, any ? std::ceil(std::log10(extent.top)) : 0);
        const double step = std::ceil((high - low) / steps);
        logarithmic->setBase(std::pow(10, step));
        logarithmic->setMinorTickCount(step == 1 ? -1 : 0);
        logarithmic->setLabelFormat(prefix + "%g");
        logarithmic->setRange(std::pow(10, std::floor(low / step) * step),
                              std::pow(10, std::ceil(high / step) * step));
        return;
    }
    auto* linear = static_cast<QValueAxis*>(axis);
    linear->setRange(0, std::max(extent.top, static_cast<double>(steps)));
    linear->setTickCount(steps + 1);
    linear->applyNiceNumbers();
    linear->setLabelFormat(prefix + (linear->max() < 1e7 ? "%.0f" : "%g"));
}

// A value of nothing on a logarithmic axis stands at the axis' floor.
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

QAbstractAxis* AxisOf(const QChart* chart, Qt::Orientation orientation) {
    return chart->axes(orientation).front();
}

QChart* NewLinesChart(const ChartData& data) {
    auto* chart = new QChart;
    chart->setTitle(kit::ToQString(data.LinesTitle));
    QAbstractAxis* x = NewValueAxis(false, data.XTitle);
    chart->addAxis(x, Qt::AlignBottom);
    QAbstractAxis* y = NewValueAxis(data.LogarithmicY, data.YTitle);
    chart->addAxis(y, Qt::AlignLeft);
    for (const ChartLine& line : data.Lines) {
        auto* series = new QLineSeries;
        series->setName(kit::ToQString(line.Name));
        Attach(chart, series, x, y);
    }
    return chart;
}

void FillLinesChart(QChart* chart, const ChartData& data) {
    Extent xExtent, yExtent;
    const QList<QAbstractSeries*> series = chart->series();
    for (std::size_t l = 0; l < data.Lines.size(); ++l) {
        const std::vector<ChartPoint>& all = data.Lines[l].Points;
        QList<QPointF> points;
        const std::size_t every = all.size() / kMostLinePoints + 1;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const bool last = i + 1 == all.size();
            if ((i % every != 0 && !last) || (data.LogarithmicY && all[i].Y <= 0)) continue;
            points.append({all[i].X, all[i].Y});
            xExtent.Take(all[i].X);
            yExtent.Take(all[i].Y);
        }
        static_cast<QLineSeries*>(series[static_cast<qsizetype>(l)])->replace(points);
    }
    FitAxis(AxisOf(chart, Qt::Horizontal), xExtent, kMostStepsAcross, false);
    FitAxis(AxisOf(chart, Qt::Vertical), yExtent, kMostStepsUp, true);
}

// Bars lie across the chart, the first on top, so that their labels have the room of a line
// each at the left; the expected value is a short upright line across each bar. The bars'
// series comes first, then one mark for each bar, from the bottom up.
QChart* NewBarsChart(const ChartData& data) {
    auto* chart = new QChart;
    chart->setTitle(kit::ToQString(data.BarsTitle));
    auto* classes = new QBarCategoryAxis;
    classes->setTruncateLabels(false);
    chart->addAxis(classes, Qt::AlignLeft);
    QAbstractAxis* values = NewValueAxis(data.LogarithmicBars, "");
    chart->addAxis(values, Qt::AlignBottom);
    auto* set = new QBarSet(kit::ToQString(data.BarName));
    // Places for the values the fill sets; 1 is a value any axis can hold.
    set->append(QList<qreal>(static_cast<qsizetype>(data.Bars.size()), 1));
    auto* bars = new QHorizontalBarSeries;
    bars->append(set);
    Attach(chart, bars, values, classes);
    // The legend names the first mark for all of them.
    for (std::size_t i = 0; i < data.Bars.size(); ++i) {
        auto* mark = new QLineSeries;
        mark->setName(kit::ToQString(data.ExpectedName));
        mark->setPen(QPen(Qt::black, 3));
        Attach(chart, mark, values, classes);
        for (QLegendMarker* marker : chart->legend()->markers(mark))
            marker->setVisible(i == 0);
    }
    return chart;
}

void FillBarsChart(QChart* chart, const ChartData& data) {
    const std::vector<ChartBar> bottomUp(data.Bars.rbegin(), data.Bars.rend());
    QStringList labels;
    Extent extent;
    for (const ChartBar& bar : bottomUp) {
        // Axis labels are drawn as rich text: a line break is a <br>.
        labels.append(kit::ToQString(bar.Label).toHtmlEscaped().replace('\n', "<br>"));
        extent.Take(bar.Value);
        extent.Take(bar.Expected);
    }
    static_cast<QBarCategoryAxis*>(AxisOf(chart, Qt::Vertical))->setCategories(labels);
    QAbstractAxis* values = AxisOf(chart, Qt::Horizontal);
    FitAxis(values, extent, kMostStepsAcross, false);
    const double floor = AxisFloor(values);

    const QList<QAbstractSeries*> series = chart->series();
    QBarSet* set = static_cast<QHorizontalBarSeries*>(series.front())->barSets().front();
    for (std::size_t i = 0; i < bottomUp.size(); ++i) {
        const auto at = static_cast<qsizetype>(i);
        set->replace(at, std::max(bottomUp[i].Value, floor));
        const double expected = std::max(bottomUp[i].Expected, floor);
        static_cast<QLineSeries*>(series[at + 1])
            ->replace(
                {{expected, at - kExpectedMarkHalfWidth}, {expected, at + kExpectedMarkHalfWidth}});
    }
}

class ChartWindow : public QWidget {
public:
    ChartWindow() {
        setObjectName("CHART");
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_ShowWithoutActivating);
        lines_->setObjectName("CHART:LINES");
        bars_->setObjectName("CHART:BARS");
        for (QChartView* view : {lines_, bars_})
            view->setRenderHint(QPainter::Antialiasing);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(lines_, 1);
        layout->addWidget(bars_, 1);
        resize(kWindowWidth, kWindowHeight);
    }

    // The main window keeps the keyboard: its keys go on working while the chart is shown.
    void Show(const ChartData& data) {
        Update(data);
        show();
        raise();
    }

    void Update(const ChartData& data) {
        setWindowTitle(kit::ToQString(data.WindowTitle));
        MakeUp makeUp = MakeUpOf(data);
        if (!makeUp_ || *makeUp_ != makeUp) {
            Replace(lines_, NewLinesChart(data));
            Replace(bars_, NewBarsChart(data));
            makeUp_ = std::move(makeUp);
        }
        FillLinesChart(lines_->chart(), data);
        FillBarsChart(bars_->chart(), data);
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
        const int left = roomRight >= roomLeft ? frame.right() + 1 + kGapToForm
                                               : frame.left() - kGapToForm - width;
        move(kit::KeptOnScreen({left, frame.top()}, {width, height}, screen));
    }

private:
    static void Replace(QChartView* view, QChart* chart) {
        QChart* old = view->chart();
        view->setChart(chart);
        delete old;
    }

    QChartView* lines_ = new QChartView(this);
    QChartView* bars_ = new QChartView(this);
    std::optional<MakeUp> makeUp_;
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
