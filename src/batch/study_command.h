#pragma once
// The runner's study modes: play a study (or one machine's shard of it), or merge the shards
// that several machines played. Each returns the process's exit status.

#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_arguments.h"
#include "batch/study_summary.h"

// Needs the request's seed (the runner draws one when none is given, and prints it).
int PlayStudyCommand(const BatchRequest& request);
int MergeStudyCommand(const BatchRequest& request);

// Reads the shards, each run once, in index order, into the summary; says what is wrong, in
// one line naming the file, when they are not every shard of one study, when one was changed
// or cut short, or when they were played with another seed, other runs or other settings than
// the merge line gives (a merge line without settings takes the shards').
std::string MergeShards(const BatchRequest& request, StudySummary& summary);

// "--weeks 999 where the others have --weeks 500": the first option in which two settings
// lines differ; empty when they are the same.
std::string SettingsDifference(const std::string& these, const std::string& others,
                               std::string_view othersName);
