#pragma once
// The command line of a run of a lottery's rules file: --rules and the few options such a run
// takes (the rules file sets the rest), or --list-rules.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "batch/batch_arguments.h"
#include "core/lottery_rules.h"
#include "core/rules_run.h"

struct RulesRequest {
    LotteryRules Rules;
    std::string RulesName; // as given: a preset's name or a file's path
    RulesRunSettings Run;
    std::optional<std::uint64_t> Seed;
    bool Json = false;
    bool List = false; // --list-rules: the presets, and nothing played
    // A study: its runs (0: one run), threads, CSV file and shard, read as the program's
    // lottery reads them.
    std::int64_t Runs = 0;
    unsigned Threads = 0;
    std::string CsvPath;
    std::optional<StudyShard> Shard;
    std::vector<std::string> MergeFiles; // --merge: the shards of a study of these settings
    std::string SeriesFile;              // a single run's yearly money and jackpot go there as CSV
    std::string RulesCheck;              // of the rules file's bytes, for a study's shards
    std::string Settings;                // the options in effect, written back as the runner's own
    std::string Error;                   // not empty: what is wrong, naming the option
};

bool AsksForRules(std::span<const std::string_view> arguments);
RulesRequest ParseRulesArguments(std::span<const std::string_view> arguments);

// A game of the rules: "QP", or each drum's numbers joined by commas, the drums by "+"
// ("3,14,15,27,59+8"); a bonus drum takes no numbers. Empty when it is one, else the fault.
std::string ReadRulesGame(const LotteryRules& rules, std::string_view text, RulesGame& game);
