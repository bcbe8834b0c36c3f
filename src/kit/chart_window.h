#pragma once
// A chart window of its own beside a form: lines over a value axis on top, bars with a mark for
// the value each bar was expected to reach below. The caller gives plain data; the window
// draws it and, when open, redraws it from each update.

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
    std::string Label; // under the bar; "\n" breaks it into lines
    double Value = 0;
    double Expected = 0;
};

struct ChartData {
    std::string WindowTitle;

    std::string LinesTitle;
    std::string XTitle;
    std::string YTitle; // a money axis: its labels read in dollars
    // Logarithmic: points at or below zero cannot be placed and are left out.
    bool LogarithmicY = false;
    std::vector<ChartLine> Lines;

    std::string BarsTitle;
    std::string BarName;
    std::string ExpectedName;
    bool LogarithmicBars = false;
    std::vector<ChartBar> Bars;
};

// Opens the window to the right of the form (to its left when the screen has no room there),
// or brings it to the front where it is, and shows the data.
void ShowChartWindow(const ChartData& data, std::string_view besideForm);
void UpdateChartWindow(const ChartData& data); // nothing when the window is not open
bool ChartWindowOpen();
void CloseChartWindow();
