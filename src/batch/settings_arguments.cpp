#include "batch/settings_arguments.h"

#include "batch/concat.h"
#include "core/number_format.h"

std::string SettingsArguments(const SimulationOptions& o, const GameGrid& grid) {
    std::string out = Concat({
        "--weeks ",
        std::to_string(o.WeeksToPlay),
        " --draws-per-week ",
        std::to_string(o.DrawsPerWeek),
        " --low ",
        std::to_string(o.LowNumber),
        " --high ",
        std::to_string(o.HighNumber),
        " --numbers ",
        std::to_string(o.NumbersDrawn),
        " --cost ",
        FormatNumber(Units(o.CostToPlay), "0.00"),
        " --jackpot ",
        NumberText(Units(o.JackpotStart)),
        " --interest ",
        FormatNumber(o.BankInterest, "0.0"),
        " --stop-on ",
        std::to_string(o.StopOn),
    });
    int filled = 0;
    for (int row = 0; row < kGameRows; ++row)
        for (const std::string& cell : grid[row].Cells)
            if (grid[row].QuickPick || !cell.empty()) filled = row + 1;
    for (int row = 0; row < filled; ++row) {
        out += " --game ";
        if (grid[row].QuickPick) {
            out += "QP";
            continue;
        }
        for (int cell = 0; cell < kRowCells; ++cell)
            out += Concat({cell > 0 ? "," : "", grid[row].Cells[cell]});
    }
    return out;
}

std::vector<std::string_view> SplitArguments(std::string_view line) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t blank = std::min(line.find(' ', start), line.size());
        if (blank > start) words.push_back(line.substr(start, blank - start));
        start = blank + 1;
    }
    return words;
}
