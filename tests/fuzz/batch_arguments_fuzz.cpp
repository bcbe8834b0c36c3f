// Any command line for the batch runner (arguments apart at each NUL byte, which no real argument
// holds): it asks for help or where the settings live, names a mistake, or gives a run the
// window would start, with every option bounded as its box bounds it and every number of a
// --game inside the lottery's range (a settings file's games are played as the window loads
// them, and are not checked here). A merge may give no games at all: it plays the settings its
// shards were played with.

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_arguments.h"
#include "core/start_rule.h"
#include "settings/settings_file.h"

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

// --settings reads a file: the fuzzer runs in a scratch folder holding one, QV2.ini, and lines
// that reach outside it are skipped, so a device or a huge file is never read. The corpus is
// read as the fuzzer goes, so give its folders as whole paths.
void EnterScratchFolder() {
    static const std::filesystem::path folder = [] {
        char name[] = "/tmp/batch_arguments_fuzz.XXXXXX";
        Check(mkdtemp(name) != nullptr);
        std::filesystem::current_path(name);
        std::ofstream("QV2.ini") << "[Options]\nLowNumber=10\nHighNumber=40\nNumbersDrawn=5\n"
                                    "[Game]\nGame1=1\nGame2=0,12,15,20,33,40\n";
        return std::filesystem::path(name);
    }();
    static const struct Remover {
        ~Remover() { std::filesystem::remove_all(folder); }
    } remover;
}

bool SameOptions(const SimulationOptions& a, const SimulationOptions& b) {
    return a.RecallNumbers == b.RecallNumbers && a.JackpotStart == b.JackpotStart &&
           a.CostToPlay == b.CostToPlay && a.BankInterest == b.BankInterest &&
           a.LowNumber == b.LowNumber && a.HighNumber == b.HighNumber &&
           a.DrawsPerWeek == b.DrawsPerWeek && a.NumbersDrawn == b.NumbersDrawn &&
           a.StopOn == b.StopOn && a.WeeksToPlay == b.WeeksToPlay;
}

bool InRange(const std::string& cell, const SimulationOptions& options) {
    int number = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), number);
    return error == std::errc{} && end == cell.data() + cell.size() &&
           number >= options.LowNumber && number <= options.HighNumber;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnterScratchFolder();
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments;
    for (std::size_t start = 0; start <= line.size();) {
        const std::size_t end = std::min(line.find('\0', start), line.size());
        arguments.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    if (std::ranges::any_of(
            arguments, [](std::string_view a) { return a.find('/') != std::string_view::npos; }))
        return 0;

    const BatchRequest request = ParseBatchArguments(arguments);
    const bool help = std::ranges::any_of(
        arguments, [](std::string_view a) { return a == "--help" || a == "-h"; });
    Check(request.Help == help);
    // --where, like --help, answers whatever else the line holds.
    Check(help || request.Where == (std::ranges::find(arguments, "--where") != arguments.end()));
    if (help || request.Where || !request.Error.empty()) return 0;

    SimulationOptions bounded = request.Options;
    BoundAsTheBoxesDo(bounded);
    Check(SameOptions(bounded, request.Options));
    Check(!request.MergeFiles.empty() || StartRuleHolds(request.Grid, request.Options));
    const bool fromFile = std::ranges::find(arguments, "--settings") != arguments.end();
    for (const GameRow& row : request.Grid)
        for (const std::string& cell : row.Cells)
            Check(fromFile || cell.empty() || (!row.QuickPick && InRange(cell, request.Options)));
    Check(request.Runs >= 0 && request.Runs <= kMostRuns);
    Check(request.Runs > 0 || (!request.Shard && request.Threads == 0 && request.CsvPath.empty()));
    if (request.Shard)
        Check(request.Shard->Part >= 0 && request.Shard->Part < request.Shard->Parts &&
              request.MergeFiles.empty());
    return 0;
}
