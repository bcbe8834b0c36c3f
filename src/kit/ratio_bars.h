#pragma once
// The chart's lower plot: for each class, its label over a bar as long as the count seen
// divided by the count expected, the 95 % range of that ratio as a line with end marks, and a
// dashed line at 1 through all of them, on one linear scale from 0. Every label keeps its
// lines, wrapped to the width: none is ever dropped.

#include "kit/chart_window.h"

#include <QWidget>

#include <string>
#include <vector>

namespace kit {

struct RatioPlot {
    std::string Title;
    std::string RangeName;
    std::string ReferenceName;
    std::vector<ChartBar> Bars;
};

class RatioBars : public QWidget {
public:
    explicit RatioBars(QWidget* parent);

    void Show(RatioPlot plot); // repaints; lays out anew only when the height needs change
    const RatioPlot& Plot() const { return plot_; }
    double ScaleEnd() const; // the ratio at the scale's right end

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int HeightFor(int width) const;

    RatioPlot plot_;
};

} // namespace kit
