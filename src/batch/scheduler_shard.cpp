#include "batch/scheduler_shard.h"

#include <charconv>
#include <cstdlib>

#include "batch/concat.h"

namespace {

std::optional<std::int64_t> WholeNumber(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    std::int64_t value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    if (text->empty() || error != std::errc{} || stop != end || value < 0) return std::nullopt;
    return value;
}

// A task of a job array: SLURM_ARRAY_TASK_ID counted from SLURM_ARRAY_TASK_MIN (0 when not
// given), of SLURM_ARRAY_TASK_COUNT tasks or MIN to MAX. An array with steps or gaps
// (--array=0-10:2, --array=1,4) has fewer tasks than MIN to MAX: its ids are no shard numbers.
std::variant<StudyShard, std::string> SlurmShard(std::optional<std::int64_t> givenParts,
                                                 const EnvironmentLookup& environment) {
    const auto id = WholeNumber(environment("SLURM_ARRAY_TASK_ID"));
    const auto count = WholeNumber(environment("SLURM_ARRAY_TASK_COUNT"));
    const auto lowest = WholeNumber(environment("SLURM_ARRAY_TASK_MIN"));
    const auto highest = WholeNumber(environment("SLURM_ARRAY_TASK_MAX"));
    const std::int64_t first = lowest.value_or(0);
    std::optional<std::int64_t> span;
    if (lowest && highest && *highest >= *lowest) span = *highest - *lowest + 1;
    const std::optional<std::int64_t> tasks = count ? count : span;
    if (!id || !tasks || *tasks < 1)
        return std::string("--shard auto: the Slurm job array gives no task number and task "
                           "count (SLURM_ARRAY_TASK_ID with SLURM_ARRAY_TASK_COUNT, or _MIN and "
                           "_MAX)");
    if (span && *span != *tasks)
        return Concat({"--shard auto: the Slurm job array has steps or gaps (",
                       std::to_string(*tasks), " tasks from ", std::to_string(first), " to ",
                       std::to_string(*highest), "); submit it as --array=0-",
                       std::to_string(*tasks - 1)});
    if (*id < first || *id - first >= *tasks)
        return Concat({"--shard auto: SLURM_ARRAY_TASK_ID ", std::to_string(*id),
                       " is outside the job array"});
    if (givenParts && *givenParts != *tasks)
        return Concat({"--shard auto/", std::to_string(*givenParts), ": the Slurm job array has ",
                       std::to_string(*tasks), " tasks"});
    return StudyShard{*id - first, *tasks};
}

} // namespace

std::optional<std::string> ProcessEnvironment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

std::variant<StudyShard, std::string> SchedulerShard(std::optional<std::int64_t> givenParts,
                                                     const EnvironmentLookup& environment) {
    if (environment("SLURM_ARRAY_TASK_ID")) return SlurmShard(givenParts, environment);
    const std::optional<std::string> index = environment("JOB_COMPLETION_INDEX");
    if (!index)
        return std::string("--shard auto: neither a Slurm job array (SLURM_ARRAY_TASK_ID) nor a "
                           "Kubernetes Indexed Job (JOB_COMPLETION_INDEX) is set; give --shard "
                           "K/M");
    if (!givenParts)
        return std::string("--shard auto: a Kubernetes Indexed Job does not give its count; "
                           "give --shard auto/M with M its completions");
    const auto part = WholeNumber(index);
    if (!part || *part >= *givenParts)
        return Concat({"--shard auto/", std::to_string(*givenParts), ": JOB_COMPLETION_INDEX ",
                       Quoted(*index), " is not a whole number below ",
                       std::to_string(*givenParts)});
    return StudyShard{*part, *givenParts};
}
