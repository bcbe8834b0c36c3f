#pragma once
// A window binding on plain memory: the grid, the last text of every control, the message
// boxes shown. The batch runner, the tests and the benchmark run on it.

#include <map>
#include <string>
#include <vector>

#include "core/game_grid.h"
#include "core/window_binding.h"
#include "core/year_series.h"

struct OkBoxRecord {
    std::string Title;
    std::string Text1;
    std::string Text2;
};

class MemoryBinding : public WindowBinding {
public:
    GameGrid Grid;
    std::map<int, std::string> Texts;
    std::vector<OkBoxRecord> OkBoxes;
    std::vector<std::string> Beeps;
    bool RunningKeys = false;
    bool TimerRunning = false;
    bool ResultsShown = false;
    bool Stop = false;
    YearSeries Series; // one sample a year of the last run

    bool IsQuickPick(int row) override { return Grid[row].QuickPick; }
    std::string CellText(int row, int cell) override { return Grid[row].Cells[cell]; }
    void SetText(int id, std::string_view text) override { Texts[id] = text; }
    void UseRunningKeys(bool running) override { RunningKeys = running; }
    void ShowResultsLayer() override { ResultsShown = true; }
    void StartResultsTimer() override { TimerRunning = true; }
    void StopResultsTimer() override { TimerRunning = false; }
    bool Yield() override { return Stop; }
    void ClearStopRequest() override { Stop = false; }
    void YearEnded(std::int32_t year, const SimulationTotals& totals) override {
        RecordYear(Series, year, totals);
    }
    void Beep(std::string_view sound) override { Beeps.emplace_back(sound); }
    void ShowOkBox(std::string_view title, std::string_view text1,
                   std::string_view text2) override {
        OkBoxes.push_back({std::string(title), std::string(text1), std::string(text2)});
    }
};
