#include "kit/ratio_bars.h"

#include "kit/text.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

// A scale from 0 to at least 2 shows 1 in its middle; past this end a bar or range is cut,
// with an arrow, and its label still gives its value.
constexpr double kShortestScale = 2;
constexpr double kLongestScale = 4;
constexpr double kScaleStep = 0.5;
constexpr int kMargin = 8;
constexpr int kBarHeight = 12;
constexpr int kNarrowest = 340;       // the width the smallest height is worked out for
constexpr QRgb kBarColour = 0x0072B2; // Okabe and Ito's blue: apart from the lines' colours

QString Text(const std::string& text) {
    return ToQString(text);
}

constexpr int kWrap = Qt::AlignLeft | Qt::TextWordWrap;

int TextHeight(const QFontMetrics& metrics, int width, const std::string& text) {
    return metrics.boundingRect(QRect(0, 0, width, 100000), kWrap, Text(text)).height();
}

QString ScaleText(double value) {
    return QString::number(value, 'f', value == std::floor(value) ? 0 : 1);
}

} // namespace

RatioBars::RatioBars(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
}

void RatioBars::Show(RatioPlot plot) {
    plot_ = std::move(plot);
    // Labels grow as the counts do: the plot asks for other room only when they need it.
    if (const int needed = HeightFor(kNarrowest); needed != minimumHeight()) {
        setMinimumHeight(needed);
        updateGeometry();
    }
    update();
}

double RatioBars::ScaleEnd() const {
    double most = kShortestScale;
    for (const ChartBar& bar : plot_.Bars)
        if (bar.Known) most = std::max({most, bar.Ratio, bar.High});
    return std::min(kLongestScale, std::ceil(most / kScaleStep) * kScaleStep);
}

// Title, legend, each label over its bar, the scale: all at the given width.
int RatioBars::HeightFor(int width) const {
    const QFontMetrics metrics = fontMetrics();
    const int inner = width - 2 * kMargin;
    QFont bold = font();
    bold.setBold(true);
    int height =
        kMargin + TextHeight(QFontMetrics(bold), inner, plot_.Title) + metrics.height() * 2;
    for (const ChartBar& bar : plot_.Bars)
        height += TextHeight(metrics, inner, bar.Label) + kBarHeight + kMargin;
    return height + metrics.height() + kMargin + kMargin;
}

QSize RatioBars::minimumSizeHint() const {
    return {kNarrowest, HeightFor(kNarrowest)};
}

QSize RatioBars::sizeHint() const {
    return minimumSizeHint();
}

void RatioBars::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    const QFontMetrics metrics = fontMetrics();
    const int inner = width() - 2 * kMargin;
    const int line = metrics.height();
    int y = kMargin;

    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    QRect title; // each text laid out once, where it is drawn
    painter.drawText(QRect(kMargin, y, inner, height()), Qt::AlignHCenter | Qt::TextWordWrap,
                     Text(plot_.Title), &title);
    painter.setFont(font());
    y += title.height() + line / 2;

    const QPen rangePen(Qt::black, 2);
    QPen referencePen(Qt::black, 1.5, Qt::DashLine);
    // The legend: the range's mark, then the line at 1, side by side.
    const int mark = line * 2;
    int x = kMargin;
    painter.setPen(rangePen);
    painter.drawLine(x, y + line / 2, x + mark, y + line / 2);
    painter.drawLine(x, y + line / 4, x, y + line * 3 / 4);
    painter.drawLine(x + mark, y + line / 4, x + mark, y + line * 3 / 4);
    painter.setPen(Qt::black);
    x += mark + kMargin / 2;
    painter.drawText(x, y + metrics.ascent(), Text(plot_.RangeName));
    x += metrics.horizontalAdvance(Text(plot_.RangeName)) + 2 * kMargin;
    painter.setPen(referencePen);
    painter.drawLine(x + mark / 2, y, x + mark / 2, y + line);
    painter.setPen(Qt::black);
    painter.drawText(x + mark, y + metrics.ascent(), Text(plot_.ReferenceName));
    y += line + line / 2;

    const double end = ScaleEnd();
    const int scaleLeft = kMargin + metrics.horizontalAdvance("0") / 2;
    const int scaleWidth = inner - metrics.horizontalAdvance(ScaleText(end));
    const auto at = [&](double ratio) {
        return scaleLeft +
               static_cast<int>(std::lround(std::clamp(ratio, 0.0, end) / end * scaleWidth));
    };
    for (const ChartBar& bar : plot_.Bars) {
        QRect label;
        painter.setPen(Qt::black);
        painter.drawText(QRect(kMargin, y, inner, height()), kWrap, Text(bar.Label), &label);
        y += label.height();
        // The line at 1 runs through the bars, never through their labels.
        painter.setPen(referencePen);
        painter.drawLine(at(1), y - kMargin / 2, at(1), y + kBarHeight + kMargin / 2);
        if (bar.Known) {
            painter.fillRect(QRect(at(0), y, at(bar.Ratio) - at(0), kBarHeight),
                             QColor(kBarColour));
            const int middle = y + kBarHeight / 2;
            painter.setPen(rangePen);
            painter.drawLine(at(bar.Low), middle, at(bar.High), middle);
            painter.drawLine(at(bar.Low), y + 1, at(bar.Low), y + kBarHeight - 1);
            if (bar.High > end) { // cut at the scale's end: an arrow says it goes on
                QPainterPath arrow;
                arrow.moveTo(at(end), middle);
                arrow.lineTo(at(end) - kBarHeight / 2, y);
                arrow.lineTo(at(end) - kBarHeight / 2, y + kBarHeight);
                arrow.closeSubpath();
                painter.fillPath(arrow, Qt::black);
            } else {
                painter.drawLine(at(bar.High), y + 1, at(bar.High), y + kBarHeight - 1);
            }
        }
        y += kBarHeight + kMargin;
    }
    painter.setPen(Qt::black);
    painter.drawLine(at(0), y, at(end), y);
    for (double tick = 0; tick <= end + kScaleStep / 2; tick += kScaleStep) {
        painter.drawLine(at(tick), y, at(tick), y + kMargin / 2);
        const QString text = ScaleText(tick);
        painter.drawText(at(tick) - metrics.horizontalAdvance(text) / 2,
                         y + kMargin / 2 + metrics.ascent(), text);
    }
}

} // namespace kit
