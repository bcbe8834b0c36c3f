#pragma once
// The runner's study modes: play a study (or one machine's shard of it), or merge the shards
// that several machines played. Each returns the process's exit status. A study of the
// program's own lottery and one of a rules file's are played, written, checked and merged by
// the same code: each kind only says how to play a run, how its row reads and how its summary
// prints.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_arguments.h"
#include "batch/study_csv.h"
#include "batch/study_summary.h"

// A run as a study takes it: its CSV row (when asked for) and what the summary counts.
struct PlayedRun {
    std::string Row;
    RunOutcome Outcome;
};

// What a study needs of its kind of run.
struct StudyKind {
    StudyHeader Header; // the settings, seed, runs and shard
    std::string Columns;
    StudyExpectation Expectation;
    // Plays run `index`, from any thread, with its row when `withRow`; none when Ctrl-C
    // stopped it part way.
    std::function<std::optional<PlayedRun>(std::int64_t index, bool withRow)> Play;
    // A row of a shard read back; none when it is not a run of this kind.
    std::function<std::optional<RunOutcome>(std::string_view row)> Read;
    std::function<std::string(const StudySummary& summary, bool json)> Print;
};

// How this machine plays a study: on how many threads (0: every core), whether it is one shard
// of it (its header names which) printed as CSV, where else its runs go, and how it prints.
struct StudyPlay {
    unsigned Threads = 0;
    bool Shard = false;
    std::string CsvPath;
    bool Json = false;
};

// Plays the kind's study, or its shard, and prints the summary or the shard's CSV.
int PlayStudyOf(const StudyKind& kind, const StudyPlay& play);

// The kind of a study of the program's lottery, as the request sets it; the request has a seed.
StudyKind ProgramStudy(const BatchRequest& request);

// Needs the request's seed (the runner draws one when none is given, and prints it).
int PlayStudyCommand(const BatchRequest& request);

// A merge's command line: the shards' files, and what it says of the study, to be checked.
struct MergeLine {
    std::vector<std::string> Files;
    std::optional<std::string> Settings; // the settings given, as the runner writes them back
    std::optional<std::uint64_t> Seed;
    std::int64_t Runs = 0; // 0: not given
    bool Json = false;
};
MergeLine MergeLineOf(const BatchRequest& request);
int MergeStudyCommand(const MergeLine& request);

// Reads the shards, each run once, in index order, and prints their summary to `output` (as
// JSON with --json); says what is wrong, in one line naming the file, when they are not every
// shard of one study, when one was changed or cut short, or when they were played with another
// seed, other runs or other settings than the merge line gives (a merge line without settings
// takes the shards'). Shards of a rules file's study are merged as those of the program's
// lottery, and refused when the rules file no longer is the one they were played with.
std::string MergeShards(const MergeLine& request, std::string& output);

// "--weeks 999 where the others have --weeks 500": the first option in which two settings
// lines differ; empty when they are the same.
std::string SettingsDifference(const std::string& these, const std::string& others,
                               std::string_view othersName);
