#include "batch/study_command.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>

#include "batch/concat.h"
#include "batch/failure.h"
#include "batch/interruption.h"
#include "batch/progress_line.h"
#include "batch/rules_arguments.h"
#include "batch/rules_study.h"
#include "batch/run_expectation.h"
#include "batch/settings_arguments.h"
#include "batch/study_csv.h"
#include "batch/study_summary.h"
#include "core/number_format.h"

namespace {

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

int WriteFailed(const std::string& where) {
    return Fail(Concat({"cannot write ", where, ": ", std::strerror(errno)}));
}

} // namespace

int PlayStudyOf(const StudyKind& kind, const StudyPlay& play) {
    const std::string& csvPath = play.CsvPath;
    const bool toFile = !csvPath.empty();
    std::ofstream file;
    if (toFile) file.open(csvPath, std::ios::binary);
    const std::string csvName = toFile ? Quoted(csvPath) : "standard output";
    if (toFile && !file) return Fail(Concat({"--csv: cannot write ", csvName}));
    std::optional<StudyCsvWriter> csv;
    if (toFile || play.Shard) csv.emplace(toFile ? file : std::cout, kind.Header, kind.Columns);

    // A shard keeps nothing of its runs: they go to its file as they come.
    const bool keep = !play.Shard;
    StudySummer summer(keep ? kind.Header.Runs : 0, kind.Expectation.HasTarget,
                       kind.Expectation.CountsPerDraw.size());
    StudyMeter meter;
    const bool played = PlayInIndexOrder(
        ShareOf(kind.Header.Runs, kind.Header.Shard), play.Threads,
        [&](std::int64_t index) -> std::optional<HandOn> {
            std::optional<PlayedRun> run = kind.Play(index, csv.has_value());
            if (!run) return std::nullopt;
            return [&, run = std::move(*run)] {
                if (keep) summer.Add(run.Outcome);
                return !csv || csv->AddRow(run.Row);
            };
        },
        [&meter](std::int64_t done, std::int64_t total) { meter(done, total); });
    meter.Clear();
    // Standard output is checked, and its failure said, once the runner ends.
    if (!played || (csv && !csv->Finish()))
        return toFile ? WriteFailed(csvName) : kFailedExitStatus;
    if (toFile) {
        file.close();
        if (file.fail()) return WriteFailed(csvName);
    }
    if (keep)
        std::cout << kind.Print(summer.Summary({kind.Header.Seed, kind.Header.Settings},
                                               kind.Header.Runs, kind.Expectation),
                                play.Json);
    return Interrupted() ? kInterruptedExitStatus : 0;
}

StudyKind ProgramStudy(const BatchRequest& request) {
    StudyKind kind;
    kind.Header = {SettingsArguments(request.Options, request.Grid),
                   request.Seed.value_or(0),
                   request.Runs,
                   request.Shard.value_or(StudyShard{}),
                   {}};
    kind.Columns = RunColumnNames();
    const RunExpectation expectation = ExpectationOf(request.Options, request.Grid);
    kind.Expectation = {{expectation.MatchesPerDraw.begin(), expectation.MatchesPerDraw.end()},
                        expectation.ReturnPerDollar,
                        expectation.StopOn > 0};
    kind.Play = [request, seed = kind.Header.Seed](std::int64_t index,
                                                   bool withRow) -> std::optional<PlayedRun> {
        const std::optional<RunRecord> run = PlayStudyRun(request, seed, index);
        if (!run) return std::nullopt;
        return PlayedRun{withRow ? RunRow(*run) : std::string(), OutcomeOf(*run)};
    };
    kind.Read = [](std::string_view row) -> std::optional<RunOutcome> {
        RunRecord run;
        if (!ReadRunRow(row, run)) return std::nullopt;
        return OutcomeOf(run);
    };
    kind.Print = [stopOn = expectation.StopOn](StudySummary summary, bool json) {
        summary.StopOn = stopOn;
        return json ? StudyJson(summary) : StudyText(summary);
    };
    return kind;
}

int PlayStudyCommand(const BatchRequest& request) {
    return PlayStudyOf(ProgramStudy(request),
                       {request.Threads, request.Shard.has_value(), request.CsvPath, request.Json});
}

std::string SettingsDifference(const std::string& these, const std::string& others,
                               std::string_view othersName) {
    const std::vector<std::string_view> a = SplitArguments(these);
    const std::vector<std::string_view> b = SplitArguments(others);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); i += 2) {
        auto option = [i](const std::vector<std::string_view>& words) {
            return i + 1 < words.size() ? Concat({words[i], " ", words[i + 1]})
                                        : std::string("no more games");
        };
        if (option(a) != option(b))
            return Concat({option(a), " where ", othersName, " have ", option(b)});
    }
    return {};
}

std::string MergeShards(const MergeLine& request, std::string& output) {
    std::vector<StudyCsvReader> readers(request.Files.size());
    for (std::size_t f = 0; f < readers.size(); ++f)
        if (std::string problem = readers[f].Open(request.Files[f]); !problem.empty())
            return problem;

    // Every file of one study, each shard once; the first file sets what the others must be.
    const StudyHeader& study = readers.front().Header();
    const std::int64_t parts = study.Shard.Parts;
    std::vector<StudyCsvReader*> shardReaders(static_cast<std::size_t>(parts), nullptr);
    for (std::size_t f = 0; f < readers.size(); ++f) {
        const StudyHeader& header = readers[f].Header();
        const std::string file = Quoted(request.Files[f]);
        std::string difference = SettingsDifference(header.Settings, study.Settings, "the others");
        if (header.Seed != study.Seed)
            difference = Concat({"seed ", std::to_string(header.Seed), " where the others have ",
                                 std::to_string(study.Seed)});
        else if (header.Runs != study.Runs)
            difference = Concat({std::to_string(header.Runs), " runs where the others have ",
                                 std::to_string(study.Runs)});
        else if (header.Shard.Parts != parts)
            difference = Concat({"shard ", std::to_string(header.Shard.Part), "/",
                                 std::to_string(header.Shard.Parts), " where the others are of ",
                                 std::to_string(parts)});
        // Shards of one rules file's name, played with the file changed in between.
        if (difference.empty() && header.Rules != study.Rules)
            difference =
                Concat({"rules file check ", header.Rules, " where the others have ", study.Rules});
        if (!difference.empty()) return Concat({file, " is of another study: ", difference});
        StudyCsvReader*& slot = shardReaders[static_cast<std::size_t>(header.Shard.Part)];
        if (slot)
            return Concat({file, " is shard ", std::to_string(header.Shard.Part), "/",
                           std::to_string(parts), " again"});
        slot = &readers[f];
    }
    for (std::int64_t k = 0; k < parts; ++k)
        if (!shardReaders[static_cast<std::size_t>(k)])
            return Concat({"shard ", std::to_string(k), "/", std::to_string(parts),
                           " is missing: give every shard of the study"});

    // What the merge line gives must be what the shards were played with.
    if (request.Settings) {
        if (std::string difference =
                SettingsDifference(*request.Settings, study.Settings, "the shards");
            !difference.empty())
            return Concat({"the merge line has ", difference});
    }
    if (request.Seed && *request.Seed != study.Seed)
        return Concat({"the shards were played with --seed ", std::to_string(study.Seed), ", not ",
                       std::to_string(*request.Seed)});
    if (request.Runs > 0 && request.Runs != study.Runs)
        return Concat({"the shards hold a study of --runs ", std::to_string(study.Runs), ", not ",
                       std::to_string(request.Runs)});

    const std::vector<std::string_view> words = SplitArguments(study.Settings);
    StudyKind kind;
    if (AsksForRules(words)) {
        if (std::string problem = RulesStudyOfShards(words, study, kind); !problem.empty())
            return Concat({Quoted(request.Files.front()), " ", problem});
    } else {
        BatchRequest played = ParseBatchArguments(words);
        if (!played.Error.empty())
            return Concat({Quoted(request.Files.front()),
                           " has settings the runner refuses: ", played.Error});
        played.Seed = study.Seed;
        played.Runs = study.Runs;
        kind = ProgramStudy(played);
    }
    for (std::size_t f = 0; f < readers.size(); ++f)
        if (readers[f].Columns() != kind.Columns)
            return Concat({Quoted(request.Files[f]),
                           " does not have the columns its settings give (was it changed?)"});

    StudySummer summer(study.Runs, kind.Expectation.HasTarget,
                       kind.Expectation.CountsPerDraw.size());
    for (std::int64_t index = 0; index < study.Runs; ++index) {
        StudyCsvReader& reader = *shardReaders[static_cast<std::size_t>(index % parts)];
        std::string row;
        if (std::string problem = reader.Next(row); !problem.empty()) return problem;
        const std::optional<RunOutcome> run = kind.Read(row);
        if (!run) return reader.Problem("is not a run");
        summer.Add(*run);
    }
    for (StudyCsvReader& reader : readers)
        if (std::string problem = reader.Close(); !problem.empty()) return problem;
    output = kind.Print(summer.Summary({study.Seed, study.Settings}, study.Runs, kind.Expectation),
                        request.Json);
    return {};
}

MergeLine MergeLineOf(const BatchRequest& request) {
    return {request.MergeFiles,
            request.SettingsGiven ? std::optional(SettingsArguments(request.Options, request.Grid))
                                  : std::nullopt,
            request.Seed, request.Runs, request.Json};
}

int MergeStudyCommand(const MergeLine& request) {
    std::string output;
    if (std::string problem = MergeShards(request, output); !problem.empty())
        return Fail(Concat({"--merge: ", problem}));
    std::cout << output;
    return 0;
}
