#pragma once
// The batch runner's command line: the options of a run, the games, the seed, the output form
// and, for a study, how many runs, on how many threads, and which share of them. Every option
// is stored as its box stores it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_grid.h"
#include "core/options.h"

// One machine's share of a study: the runs whose index is Part modulo Parts.
struct StudyShard {
    std::int64_t Part = 0;
    std::int64_t Parts = 1;
};

struct BatchRequest {
    SimulationOptions Options; // the settings file's defaults unless given
    GameGrid Grid;
    std::optional<std::uint64_t> Seed; // none: seeded from the clock, as the program is
    bool Json = false;
    std::string SeriesFile; // not empty: the yearly samples go there as CSV
    bool Help = false;
    bool Where = false;    // where the program in this folder keeps its settings
    std::int64_t Runs = 0; // 0: one run and its Results page; more: a study of that many runs
    unsigned Threads = 0;  // 0: every core
    std::string CsvPath;   // a study's runs, one line each
    std::optional<StudyShard> Shard;
    std::vector<std::string> MergeFiles; // shards of one study, summed up as one
    bool SettingsGiven = false;          // a box option, a --game or --settings was on the line
    std::string Error;                   // not empty: what is wrong, naming the option
};

BatchRequest ParseBatchArguments(std::span<const std::string_view> arguments);

// The study options --runs, --threads, --csv and --shard, which every kind of run reads alike.
bool IsStudyOption(std::string_view name);
// Reads one of them, or --series (which a study refuses), into the request; says what is
// wrong with its value.
std::string TakeStudyOption(BatchRequest& request, std::string_view name, std::string_view value);
// Options that only make sense together, or that one mode would not use: refused, not ignored.
std::string WhyNotAStudy(const BatchRequest& request);

// A count in decimal digits only, blanks around it allowed, within low..high.
std::optional<std::uint64_t> ReadCount(std::string_view text, std::uint64_t low,
                                       std::uint64_t high);

// The most runs a study plays; it keeps 16 to 20 bytes a run for its percentiles.
inline constexpr std::int64_t kMostRuns = 10'000'000;

// The dearest game and the largest starting jackpot the runner plays: ten games of every draw
// of the longest run at this cost spend far less than Money holds.
inline constexpr long double kMostCostDollars = 1'000'000;
inline constexpr long double kMostJackpotMillions = 1'000'000;

extern const char* const kBatchUsage;
