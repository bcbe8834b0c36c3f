#include "batch/study_csv.h"

#include <charconv>
#include <fstream>
#include <string_view>

#include "batch/concat.h"

namespace {

// Every column, in file order: the one list that writing, reading and the header share.
template <typename Record, typename Visit> void VisitColumns(Record& run, Visit visit) {
    auto& totals = run.Totals;
    visit("index", run.Index);
    visit("seed", run.Seed);
    visit("reached_target", run.ReachedTarget);
    visit("years", totals.Years);
    visit("draws", totals.DrawCount);
    visit("spent", totals.TotalSpent.hundredths);
    visit("won", totals.TotalWon.hundredths);
    visit("won_3", totals.ClassWinnings[0].hundredths);
    visit("won_4", totals.ClassWinnings[1].hundredths);
    visit("won_5", totals.ClassWinnings[2].hundredths);
    visit("won_6", totals.JackpotWinnings.hundredths);
    visit("favorites_won", totals.SourceWinnings[0].hundredths);
    visit("quick_picks_won", totals.SourceWinnings[1].hundredths);
    visit("bank", totals.BankBalance.hundredths);
    visit("bank_too_big", totals.BankTooBig);
    constexpr const char* kMatched[] = {"matched_0", "matched_1", "matched_2", "matched_3",
                                        "matched_4", "matched_5", "matched_6"};
    for (int m = 0; m <= 6; ++m)
        visit(kMatched[m], totals.MatchCount[m]);
    visit("games", totals.GameCount);
    visit("quick_picks", totals.QuickPickCount);
    visit("cost_line", totals.CostLineAmount.hundredths);
}

std::string Header() {
    std::string header;
    RunRecord run;
    VisitColumns(run, [&header](std::string_view name, auto&) {
        header += Concat({header.empty() ? "" : ",", name});
    });
    return header;
}

// Every column as to_chars writes it, which reads back exactly (the years' float included).
std::string Line(const RunRecord& run) {
    std::string line;
    VisitColumns(run, [&line](std::string_view, const auto& value) {
        char buffer[32];
        if (!line.empty()) line += ',';
        line.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    });
    return line;
}

bool ParseLine(std::string_view line, RunRecord& run) {
    bool good = true;
    VisitColumns(run, [&line, &good](std::string_view, auto& value) {
        const std::size_t comma = line.find(',');
        const std::string_view field = line.substr(0, comma);
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        good = good && !field.empty() && error == std::errc{} && end == field.data() + field.size();
        line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
    });
    return good && line.empty();
}

} // namespace

std::string RunsCsv(const std::vector<RunRecord>& runs) {
    std::string out = Header() + "\n";
    for (const RunRecord& run : runs)
        out += Line(run) + "\n";
    return out;
}

std::string ReadRunsCsv(const std::string& path, std::vector<RunRecord>& runs) {
    std::ifstream file(path);
    if (!file) return Concat({"cannot read ", Quoted(path)});
    std::string line;
    if (!std::getline(file, line) || line != Header())
        return Concat({Quoted(path), " is not a study's CSV (its first line is not the header)"});
    for (int number = 2; std::getline(file, line); ++number) {
        RunRecord run;
        if (!ParseLine(line, run))
            return Concat({Quoted(path), " line ", std::to_string(number), " is not a run"});
        runs.push_back(run);
    }
    return {};
}
