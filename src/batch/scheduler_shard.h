#pragma once
// --shard auto: the share of a study that a cluster scheduler gives this job. A Slurm job
// array gives both the task and the count; a Kubernetes Indexed Job gives only the index, so
// the count comes with the option (--shard auto/M).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "batch/batch_arguments.h"

// A variable of the job's environment, or none when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The process's own environment.
std::optional<std::string> ProcessEnvironment(std::string_view name);

// The shard, or a one-line message naming what is missing or wrong. givenParts is the M of
// --shard auto/M.
std::variant<StudyShard, std::string> SchedulerShard(std::optional<std::int64_t> givenParts,
                                                     const EnvironmentLookup& environment);
