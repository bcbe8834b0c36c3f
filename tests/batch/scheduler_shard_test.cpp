#include "batch/scheduler_shard.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Environment = std::map<std::string, std::string, std::less<>>;

EnvironmentLookup LookupIn(const Environment& environment) {
    return [&environment](std::string_view name) -> std::optional<std::string> {
        const auto found = environment.find(name);
        if (found == environment.end()) return std::nullopt;
        return found->second;
    };
}

struct ShardCase {
    const char* name;
    Environment environment;
    std::optional<std::int64_t> givenParts;
    std::int64_t part, parts; // the shard expected, when no message is
    const char* message;      // part of the message expected, or nullptr
};

TEST(SchedulerShardTest, TakesTheShardFromTheSchedulerOrSaysWhatIsMissing) {
    const ShardCase cases[] = {
        {"Slurm array 0-11, task 5",
         {{"SLURM_ARRAY_TASK_ID", "5"},
          {"SLURM_ARRAY_TASK_COUNT", "12"},
          {"SLURM_ARRAY_TASK_MIN", "0"},
          {"SLURM_ARRAY_TASK_MAX", "11"}},
         std::nullopt,
         5,
         12,
         nullptr},
        {"Slurm array 1-4 counts from its first task",
         {{"SLURM_ARRAY_TASK_ID", "1"},
          {"SLURM_ARRAY_TASK_COUNT", "4"},
          {"SLURM_ARRAY_TASK_MIN", "1"},
          {"SLURM_ARRAY_TASK_MAX", "4"}},
         std::nullopt,
         0,
         4,
         nullptr},
        {"Slurm without the count: MIN to MAX",
         {{"SLURM_ARRAY_TASK_ID", "7"},
          {"SLURM_ARRAY_TASK_MIN", "4"},
          {"SLURM_ARRAY_TASK_MAX", "9"}},
         std::nullopt,
         3,
         6,
         nullptr},
        {"Slurm with the count only",
         {{"SLURM_ARRAY_TASK_ID", "2"}, {"SLURM_ARRAY_TASK_COUNT", "3"}},
         std::nullopt,
         2,
         3,
         nullptr},
        {"Slurm and a matching auto/M",
         {{"SLURM_ARRAY_TASK_ID", "2"}, {"SLURM_ARRAY_TASK_COUNT", "3"}},
         3,
         2,
         3,
         nullptr},
        {"Slurm and an auto/M of another count",
         {{"SLURM_ARRAY_TASK_ID", "2"}, {"SLURM_ARRAY_TASK_COUNT", "3"}},
         4,
         0,
         0,
         "the Slurm job array has 3 tasks"},
        {"Slurm array with a step",
         {{"SLURM_ARRAY_TASK_ID", "4"},
          {"SLURM_ARRAY_TASK_COUNT", "6"},
          {"SLURM_ARRAY_TASK_MIN", "0"},
          {"SLURM_ARRAY_TASK_MAX", "10"}},
         std::nullopt,
         0,
         0,
         "steps or gaps"},
        {"Slurm task id alone",
         {{"SLURM_ARRAY_TASK_ID", "4"}},
         std::nullopt,
         0,
         0,
         "gives no task number and task count"},
        {"Slurm task id not a number",
         {{"SLURM_ARRAY_TASK_ID", "x"}, {"SLURM_ARRAY_TASK_COUNT", "3"}},
         std::nullopt,
         0,
         0,
         "gives no task number"},
        {"Slurm task id beyond the count",
         {{"SLURM_ARRAY_TASK_ID", "3"}, {"SLURM_ARRAY_TASK_COUNT", "3"}},
         std::nullopt,
         0,
         0,
         "outside the job array"},
        {"Kubernetes index with auto/M", {{"JOB_COMPLETION_INDEX", "9"}}, 10, 9, 10, nullptr},
        {"Kubernetes index without the count",
         {{"JOB_COMPLETION_INDEX", "9"}},
         std::nullopt,
         0,
         0,
         "give --shard auto/M"},
        {"Kubernetes index at the count",
         {{"JOB_COMPLETION_INDEX", "10"}},
         10,
         0,
         0,
         "is not a whole number below 10"},
        {"Kubernetes index negative",
         {{"JOB_COMPLETION_INDEX", "-1"}},
         10,
         0,
         0,
         "is not a whole number below 10"},
        {"neither", {{"PATH", "/usr/bin"}}, 4, 0, 0, "neither a Slurm job array"},
    };
    for (const ShardCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shard = SchedulerShard(c.givenParts, LookupIn(c.environment));
        if (c.message) {
            ASSERT_TRUE(std::holds_alternative<std::string>(shard));
            const std::string& message = std::get<std::string>(shard);
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos); // one line
        } else {
            ASSERT_TRUE(std::holds_alternative<StudyShard>(shard));
            EXPECT_EQ(std::get<StudyShard>(shard).Part, c.part);
            EXPECT_EQ(std::get<StudyShard>(shard).Parts, c.parts);
        }
    }
}

} // namespace
