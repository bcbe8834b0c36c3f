#include "kit/chart_window.h"

#include "kit/kit_access.h"
#include "kit/ratio_bars.h"
#include "kit/side_window.h"
#include "kit/side_windows.h"
#include "kit/text.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QElapsedTimer>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>

namespace {

constexpr QSize kWindowSize(600, 680);
// Below this the titles, the legend and every bar's label no longer fit.
constexpr QSize kSmallestWindow(380, 500);
// Redraws during a run: often enough to watch, rarely enough to cost the run next to nothing.
// They wait for the program's own processor time as well as the clock: on a busy machine the
// run gets less of the processor, and the chart takes no bigger a share of what it gets.
constexpr int kRedrawMilliseconds = 500;
constexpr double kRedrawProcessorSeconds = 0.5;
constexpr int kLongestRedrawWait = 2000; // milliseconds, for a program that is not busy
// A screen reader is told the values again at most this often.
constexpr int kDescribeMilliseconds = 1000;
// A line is drawn through at most about this many of its points, evenly chosen, and its last:
// more than the plot has pixels across only cost time at every redraw during a run.
constexpr std::size_t kMostLinePoints = 400;
constexpr int kMostSteps = 8;
// Lines of text that stand beside and around the lines' plot: the axis title and margins
// across; the title, the legend, the labels, the axis title and margins up.
constexpr int kLinesAcrossBeside = 4;
constexpr int kLinesAroundPlot = 7;
constexpr int kChartMargin = 4;

// Colours that stay apart for every kind of colour blindness (Okabe and Ito), each line with a
// dash pattern of its own as well.
constexpr QRgb kLineColours[] = {0xD55E00, 0x0072B2, 0x009E73, 0xCC79A7, 0xE69F00};
constexpr Qt::PenStyle kLineDashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DashDotLine, Qt::DotLine,
                                        Qt::DashDotDotLine};

// Where the labels of an axis stand, in the axis' own units (exponents of ten on a
// logarithmic one), `step` apart from `low` to `high`.
struct Ticks {
    double low = 0;
    double high = 0;
    double step = 1;

    bool operator==(const Ticks&) const = default;
};

// 1, 2 or 5 times a power of ten: the step of at most `steps` labels over the span.
double NiceStep(double span, int steps) {
    const double rough = span / steps;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    for (double nice : {1.0, 2.0, 5.0})
        if (nice * power >= rough) return nice * power;
    return 10 * power;
}

// Zero to a round number above the values, and at least to `steps`, so that small or no values
// still get whole numbers, no two labels reading the same.
Ticks LinearTicks(double top, int steps) {
    const double span = std::max(top, static_cast<double>(steps));
    const double step = NiceStep(span, steps);
    return {0, std::ceil(span / step) * step, step};
}

// Whole powers of ten around the values, every `step`-th one from the lowest labelled: the
// axis ends at the power above the values even where no label stands, never further.
Ticks PowerTicks(double lowestPositive, double top, int steps) {
    const bool any = top > 0;
    const double low = any ? std::floor(std::log10(lowestPositive)) : 0;
    const double high = std::max(low + 1, any ? std::ceil(std::log10(top)) : 0);
    return {low, high, std::ceil((high - low) / steps)};
}

// The labels' room: as many steps as labels of this width fit across, or of a line's height
// (with room between) fit up.
int StepsThatFit(int pixels, int labelPixels) {
    return std::clamp(pixels / std::max(1, labelPixels), 1, kMostSteps);
}

struct Extent {
    double top = 0;
    double lowestPositive = std::numeric_limits<double>::infinity();

    void Take(double value) {
        top = std::max(top, value);
        if (value > 0) lowestPositive = std::min(lowestPositive, value);
    }
};

// The axis labelled at its ticks by the caller's texts; unchanged ticks touch nothing, so an
// update lays out no axis anew.
void LabelAxis(QCategoryAxis* axis, const Ticks& ticks, bool powers, const AxisText& text) {
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    // The first label stands on the axis' start: a category of no width ends there.
    axis->setStartValue(ticks.low - ticks.step * 1e-9);
    for (double at = ticks.low; at <= ticks.high + ticks.step * 1e-9; at += ticks.step) {
        const double value = powers ? std::pow(10, at) : at;
        const double step = powers ? value : ticks.step;
        axis->append(kit::ToQString(text ? text(value, step) : std::to_string(value)), at);
    }
    axis->setRange(ticks.low, ticks.high);
}

QCategoryAxis* NewAxis(const std::string& title) {
    auto* axis = new QCategoryAxis;
    axis->setTitleText(kit::ToQString(title));
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setTruncateLabels(false);
    return axis;
}

// What the lines chart is made of; data of the same make-up only moves its points and, when
// their extent changes, its axes.
struct MakeUp {
    std::vector<std::string> texts; // titles and names
    bool operator==(const MakeUp&) const = default;
};

MakeUp MakeUpOf(const ChartData& data) {
    MakeUp makeUp{{data.LinesTitle, data.XTitle, data.YTitle}};
    for (const ChartLine& line : data.Lines)
        makeUp.texts.push_back(line.Name);
    return makeUp;
}

QChart* NewLinesChart(const ChartData& data) {
    auto* chart = new QChart;
    chart->setTitle(kit::ToQString(data.LinesTitle));
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries); // the dashes too
    // Qt's wide default margins would take the room the smallest window needs for its titles.
    chart->setMargins(QMargins(kChartMargin, kChartMargin, kChartMargin, kChartMargin));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false); // a blur at every redraw, for a shadow nobody needs
    QCategoryAxis* x = NewAxis(data.XTitle);
    QCategoryAxis* y = NewAxis(data.YTitle);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (std::size_t i = 0; i < data.Lines.size(); ++i) {
        auto* series = new QLineSeries;
        series->setName(kit::ToQString(data.Lines[i].Name));
        const std::size_t look = i % std::size(kLineColours);
        series->setPen(QPen(QColor(kLineColours[look]), 2.5, kLineDashes[look]));
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    return chart;
}

// A screen reader hears of a new name or description, so an unchanged one is not set again.
void Name(QWidget* widget, const std::string& name) {
    const QString text = kit::ToQString(name);
    if (widget->accessibleName() != text) widget->setAccessibleName(text);
}

void SetDescription(QWidget* widget, const std::string& description) {
    const QString text = kit::ToQString(description);
    if (widget->accessibleDescription() != text) widget->setAccessibleDescription(text);
}

class ChartWindow : public kit::SideWindow {
public:
    ChartWindow() : SideWindow(ChartWindowName, kWindowSize, kSmallestWindow) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        lines_->setObjectName("CHART:LINES");
        bars_->setObjectName("CHART:BARS");
        note_->setObjectName("CHART:NOTE");
        lines_->setRenderHint(QPainter::Antialiasing);
        note_->setWordWrap(true);
        note_->setAlignment(Qt::AlignCenter);
        note_->hide();
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(lines_, 1);
        layout->addWidget(note_);
        layout->addWidget(bars_);
        redraw_.setSingleShot(true);
        describe_.setSingleShot(true);
        connect(&redraw_, &QTimer::timeout, this, [this] { Draw(ChartRedraw::WhenDue); });
        connect(&describe_, &QTimer::timeout, this, [this] { Describe(); });
    }

    // The main window keeps the keyboard: its keys go on working while the chart is shown.
    void Show(const ChartData& data, QWidget* beside) {
        data_ = data;
        Draw(ChartRedraw::Now);
        ShowBeside(beside);
    }

    bool RedrawDue() const {
        if (!drawn_.isValid()) return true;
        const qint64 waited = drawn_.elapsed();
        const double used = static_cast<double>(std::clock() - drawnAtClock_) / CLOCKS_PER_SEC;
        return waited >= kRedrawMilliseconds &&
               (used >= kRedrawProcessorSeconds || waited >= kLongestRedrawWait);
    }

    void Update(const ChartData& data, ChartRedraw when) {
        data_ = data;
        if (when == ChartRedraw::Now || RedrawDue()) {
            Draw(when);
        } else if (!redraw_.isActive()) {
            redraw_.start(std::max(0, kRedrawMilliseconds - static_cast<int>(drawn_.elapsed())));
        }
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        SideWindow::resizeEvent(event);
        if (drawn_.isValid()) FillLines(); // as many labels as the new size has room for
    }

private:
    // Now: a reader is about to look, and is told the values at once too.
    void Draw(ChartRedraw when) {
        redraw_.stop();
        drawn_.start();
        drawnAtClock_ = std::clock();
        setWindowTitle(kit::ToQString(data_.WindowTitle));
        Name(this, data_.WindowTitle);
        MakeUp makeUp = MakeUpOf(data_);
        if (!makeUp_ || *makeUp_ != makeUp) {
            QChart* old = lines_->chart();
            lines_->setChart(NewLinesChart(data_));
            delete old;
            Name(lines_, data_.LinesTitle);
            makeUp_ = std::move(makeUp);
            xTicks_.reset();
            yTicks_.reset();
        }
        FillLines();
        note_->setText(kit::ToQString(data_.LinesNote));
        note_->setVisible(!data_.LinesNote.empty());
        bars_->Show({data_.BarsTitle, data_.RangeName, data_.ReferenceName, data_.Bars});
        Name(bars_, data_.BarsTitle);
        if (when == ChartRedraw::Now || !described_.isValid() ||
            described_.elapsed() >= kDescribeMilliseconds)
            Describe();
        else if (!describe_.isActive())
            describe_.start(kDescribeMilliseconds - static_cast<int>(described_.elapsed()));
    }

    void Describe() {
        describe_.stop();
        described_.start();
        SetDescription(lines_, data_.LinesDescription);
        SetDescription(bars_, data_.BarsDescription);
    }

    void FillLines() {
        QChart* chart = lines_->chart();
        Extent x, y;
        const QList<QAbstractSeries*> series = chart->series();
        const bool powers = data_.LogarithmicY;
        for (std::size_t l = 0; l < data_.Lines.size(); ++l) {
            const std::vector<ChartPoint>& all = data_.Lines[l].Points;
            QList<QPointF> points;
            const std::size_t every = all.size() / kMostLinePoints + 1;
            for (std::size_t i = 0; i < all.size(); ++i) {
                const bool last = i + 1 == all.size();
                if ((i % every != 0 && !last) || (powers && all[i].Y <= 0)) continue;
                points.append({all[i].X, powers ? std::log10(all[i].Y) : all[i].Y});
                x.Take(all[i].X);
                y.Take(all[i].Y);
            }
            static_cast<QLineSeries*>(series[static_cast<qsizetype>(l)])->replace(points);
        }
        // The plot's room from the view's size less what stands around it (title, legend,
        // labels and axis titles), not from the chart's own layout: that follows the labels, and
        // the labels would follow it round.
        const QFontMetrics metrics(chart->axes(Qt::Horizontal).front()->labelsFont());
        const auto wide = [&](const AxisText& text, double value) {
            return metrics.horizontalAdvance(kit::ToQString(text ? text(value, 1) : "0"));
        };
        const int plotWidth =
            lines_->width() - wide(data_.YText, y.top) - metrics.height() * kLinesAcrossBeside;
        const int plotHeight = lines_->height() - metrics.height() * kLinesAroundPlot;
        const Ticks xTicks =
            LinearTicks(x.top, StepsThatFit(plotWidth, wide(data_.XText, x.top) * 2));
        const int stepsUp = StepsThatFit(plotHeight, metrics.height() * 5 / 2);
        const Ticks yTicks =
            powers ? PowerTicks(y.lowestPositive, y.top, stepsUp) : LinearTicks(y.top, stepsUp);
        // The last label across stands centred on the axis' end: the margin gives it room.
        const int halfLabel = wide(data_.XText, xTicks.high) / 2;
        if (chart->margins().right() < halfLabel)
            chart->setMargins(QMargins(kChartMargin, kChartMargin, halfLabel, kChartMargin));
        Relabel(Qt::Horizontal, xTicks_, xTicks, false, data_.XText);
        Relabel(Qt::Vertical, yTicks_, yTicks, powers, data_.YText);
    }

    void Relabel(Qt::Orientation orientation, std::optional<Ticks>& shown, const Ticks& ticks,
                 bool powers, const AxisText& text) {
        if (shown == ticks) return;
        shown = ticks;
        LabelAxis(static_cast<QCategoryAxis*>(lines_->chart()->axes(orientation).front()), ticks,
                  powers, text);
    }

    QChartView* lines_ = new QChartView(new QChart, this);
    QLabel* note_ = new QLabel(this);
    kit::RatioBars* bars_ = new kit::RatioBars(this);
    ChartData data_;
    std::optional<MakeUp> makeUp_;
    std::optional<Ticks> xTicks_, yTicks_;
    QElapsedTimer drawn_, described_;
    std::clock_t drawnAtClock_ = 0;
    QTimer redraw_, describe_;
};

QPointer<ChartWindow>& TheChartWindow() {
    static QPointer<ChartWindow> window;
    return window;
}

} // namespace

void ShowChartWindow(const ChartData& data, std::string_view besideForm) {
    if (!TheChartWindow()) TheChartWindow() = new ChartWindow;
    TheChartWindow()->Show(data, kit::FormWidget(besideForm));
}

void UpdateChartWindow(const ChartData& data, ChartRedraw when) {
    if (ChartWindowOpen()) TheChartWindow()->Update(data, when);
}

bool ChartWindowOpen() {
    return TheChartWindow() && TheChartWindow()->isVisible();
}

bool ChartRedrawDue() {
    return ChartWindowOpen() && TheChartWindow()->RedrawDue();
}

void CloseChartWindow() {
    delete TheChartWindow();
}
