#pragma once
// A chart window of its own beside a form: lines over a value axis on top; below, one bar for
// each class of a count, as long as the count seen divided by the count expected, with the 95 %
// range of that ratio and a line at 1 (seen exactly as expected). The caller gives plain data
// and the texts of its numbers; the window draws it and, when open, redraws it from updates,
// at most a few times a second.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct ChartPoint {
    double X = 0;
    double Y = 0;
};

struct ChartLine {
    std::string Name;
    std::vector<ChartPoint> Points; // in order of X
};

struct ChartBar {
    std::string Label; // over the bar, the counts as text; "\n" breaks it into lines
    double Ratio = 0;  // seen / expected
    double Low = 0;    // the ratio's 95 % range
    double High = 0;
    bool Known = false; // false when nothing was expected yet: no bar, the label alone
};

// The text of an axis label at `value`, where the labels are `step` apart.
using AxisText = std::function<std::string(double value, double step)>;

struct ChartData {
    std::string WindowTitle;

    std::string LinesTitle;
    std::string XTitle;
    std::string YTitle;
    AxisText XText;
    AxisText YText;
    // Logarithmic: points at or below zero cannot be placed and are left out.
    bool LogarithmicY = false;
    std::vector<ChartLine> Lines;
    std::string LinesNote;        // under the lines, when something is not drawn; "" for none
    std::string LinesDescription; // what a screen reader says of the lines

    std::string BarsTitle;
    std::string RangeName;     // the legend's name of the 95 % range
    std::string ReferenceName; // and of the line at 1
    std::vector<ChartBar> Bars;
    std::string BarsDescription;
};

// Opens the window beside the form, or brings it to the front where it is, and shows the data.
void ShowChartWindow(const ChartData& data, std::string_view besideForm);
// Nothing when the window is not open. `Now` draws at once, for a reader about to look at it
// (the end of a run); otherwise at most a few redraws a second, the last data winning.
enum class ChartRedraw { WhenDue, Now };
void UpdateChartWindow(const ChartData& data, ChartRedraw when = ChartRedraw::WhenDue);
bool ChartWindowOpen();
// Open, and drawn long enough ago that an update would be drawn at once: a caller building its
// data afresh for each update can skip the updates that would wait anyway.
bool ChartRedrawDue();
void CloseChartWindow();
