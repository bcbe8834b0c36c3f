#pragma once
// What the run needs of the window. The program binds it to the main window through the kit;
// the batch runner, the tests and the benchmark bind it to plain memory.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/totals.h"

class WindowBinding {
public:
    virtual ~WindowBinding() = default;

    // The game grid, read once at the start of a run. Row 0..9, cell 0..5.
    virtual bool IsQuickPick(int row) = 0;
    virtual std::string CellText(int row, int cell) = 0;

    // A text of the window by control ID: the value labels, the cost line, the button caption.
    virtual void SetText(int id, std::string_view text) = 0;

    virtual void UseRunningKeys(bool running) = 0; // the running key table, or the idle one
    virtual void ShowResultsLayer() = 0;           // also records the layer and its help topic
    virtual void StartResultsTimer() = 0;
    virtual void StopResultsTimer() = 0;

    // Called after every game: lets the window handle what is pending, then says whether
    // the user asked the run to stop. One call, not two: it is made up to 1.4 billion times.
    virtual bool Yield() = 0;
    virtual void ClearStopRequest() = 0;

    // The chart's yearly samples: year 0 as the run starts (its totals all zero), then the end
    // of every simulated year, after its interest.
    virtual void YearEnded(std::int32_t /*year*/, const SimulationTotals& /*totals*/) {}

    virtual void Beep(std::string_view sound) = 0;
    virtual void ShowOkBox(std::string_view title, std::string_view text1,
                           std::string_view text2) = 0;
};
