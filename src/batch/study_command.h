#pragma once
// The runner's study modes: play a study (or one machine's shard of it), or merge the shards
// that several machines played. Each returns the process's exit status.

#include <string>
#include <vector>

#include "batch/batch_arguments.h"
#include "batch/study.h"

int PlayStudyCommand(const BatchRequest& request);
int MergeStudyCommand(const BatchRequest& request);

// Puts merged runs in index order; says what is wrong when they are not exactly the runs
// 0 to requested − 1, each once (requested 0: as many as there are).
std::string OrderMergedRuns(std::vector<RunRecord>& runs, std::int64_t requested);
