#include "batch/study_command.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <random>

#include "batch/concat.h"
#include "batch/interruption.h"
#include "batch/progress_line.h"
#include "batch/run_expectation.h"
#include "batch/study_csv.h"
#include "batch/study_summary.h"
#include "core/number_format.h"

namespace {

int Fail(const std::string& problem) {
    std::cerr << "quorvane2-batch: " << problem << '\n';
    return 1;
}

std::string Summary(const BatchRequest& request, const std::vector<RunRecord>& runs,
                    std::int64_t requested) {
    const StudySummary summary = SummarizeStudy(runs, requested, request.Options.StopOn,
                                                ExpectationOf(request.Options, request.Grid));
    return request.Json ? StudyJson(summary) : StudyText(summary);
}

// "1,234 of 10,000 runs, 456 runs/s, 0:21 left" on the terminal, a few times a second.
class StudyMeter {
public:
    void operator()(std::int64_t done, std::int64_t total) {
        if (!line_.Watched()) return;
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
        const double rate = elapsed.count() > 0 ? static_cast<double>(done) / elapsed.count() : 0;
        std::string text = Concat({FormatNumber(done, "#,"), " of ", FormatNumber(total, "#,"),
                                   " runs, ", FormatNumber(rate, "#,0"), " runs/s"});
        if (rate > 0) {
            const auto left = static_cast<std::int64_t>(static_cast<double>(total - done) / rate);
            text += Concat(
                {", ", std::to_string(left / 60), ":", FormatNumber(left % 60, "00"), " left"});
        }
        line_.Show(text);
    }
    void Clear() { line_.Clear(); }

private:
    ProgressLine line_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace

int PlayStudyCommand(const BatchRequest& request) {
    const std::uint64_t studySeed = request.Seed ? *request.Seed : std::random_device{}();
    StudyMeter meter;
    const std::vector<RunRecord> runs =
        PlayStudy(request, studySeed,
                  [&meter](std::int64_t done, std::int64_t total) { meter(done, total); });
    meter.Clear();

    const bool toFile = !request.CsvPath.empty();
    if (request.Shard && !toFile) {
        std::cout << RunsCsv(runs);
    } else if (toFile) {
        std::ofstream csv(request.CsvPath, std::ios::binary);
        if (!(csv << RunsCsv(runs)) || !csv.flush())
            return Fail(Concat({"--csv: cannot write ", Quoted(request.CsvPath)}));
    }
    if (!request.Shard) std::cout << Summary(request, runs, request.Runs);
    return Interrupted() ? kInterruptedExitStatus : 0;
}

std::string OrderMergedRuns(std::vector<RunRecord>& runs, std::int64_t requested) {
    SortByIndex(runs);
    const std::int64_t expected =
        requested > 0 ? requested : static_cast<std::int64_t>(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::int64_t index = runs[i].Index;
        if (index < 0 || index >= expected)
            return Concat({"run ", std::to_string(index), " is not one of runs 0 to ",
                           std::to_string(expected - 1)});
        if (i > 0 && runs[i - 1].Index == index)
            return Concat({"run ", std::to_string(index), " is in the files twice"});
    }
    if (static_cast<std::int64_t>(runs.size()) != expected)
        return Concat({"the files hold ", std::to_string(runs.size()), " of the ",
                       std::to_string(expected), " runs; is a shard missing or cut short?"});
    return {};
}

int MergeStudyCommand(const BatchRequest& request) {
    std::vector<RunRecord> runs;
    for (const std::string& path : request.MergeFiles)
        if (std::string problem = ReadRunsCsv(path, runs); !problem.empty())
            return Fail(Concat({"--merge: ", problem}));
    if (std::string problem = OrderMergedRuns(runs, request.Runs); !problem.empty())
        return Fail(Concat({"--merge: ", problem}));
    std::cout << Summary(request, runs, static_cast<std::int64_t>(runs.size()));
    return 0;
}
