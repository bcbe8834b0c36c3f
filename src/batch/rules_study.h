#pragma once
// Studies of a lottery of a rules file, played, written, checked and merged by the machinery
// of every study (batch/study_command.h). A run's row holds its money and each tier's hits
// and winnings; the summary gives each tier's share of runs that hit it and its mean hits
// beside what the odds expect, and its shards name a check of the rules file's bytes.

#include <string>
#include <string_view>
#include <vector>

#include "batch/rules_arguments.h"
#include "batch/study_command.h"

// The study the request asks for; the request has a seed.
StudyKind RulesStudy(const RulesRequest& request);

// For a merge: the study whose shards name these settings. Says what is wrong when the runner
// refuses them or their rules file is no longer the one the shards were played with.
std::string RulesStudyOfShards(const std::vector<std::string_view>& settings,
                               const StudyHeader& shards, StudyKind& kind);
