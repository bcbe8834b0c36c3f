#include "batch/batch_arguments.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <utility>

#include "batch/concat.h"
#include "batch/scheduler_shard.h"
#include "core/number_box_check.h"
#include "core/number_format.h"
#include "core/number_reading.h"
#include "core/option_fields.h"
#include "core/start_rule.h"
#include "settings/settings_file.h"

const char* const kBatchUsage =
    "Usage: quorvane2-batch [SETTINGS] [--seed N] [--json] [--series FILE]\n"
    "  or:  quorvane2-batch [SETTINGS] --runs N [--seed N] [--threads T] [--csv FILE] [--json]\n"
    "  or:  quorvane2-batch [SETTINGS] --runs N --seed N --shard K/M|auto[/M] [--csv FILE]\n"
    "  or:  quorvane2-batch [SETTINGS] [--seed N] [--runs N] [--json] --merge FILE...\n"
    "\n"
    "Plays one run of the lottery and prints its Results page, or a study of many runs and\n"
    "how their outcomes spread. Every output starts with the seed and the settings it played:\n"
    "give both again to play it once more, byte for byte.\n"
    "\n"
    "Settings (each as its box in the window reads it, rounded as the box keeps it: --interest\n"
    "1.55 plays 1.5; a value outside the range given is refused; a comma groups thousands\n"
    "only, as in 2,500):\n"
    "  --weeks N           weeks to play, 1 to 20,000,000 (default 2964)\n"
    "  --draws-per-week N  1 to 7 (default 2)\n"
    "  --low N, --high N   the lowest and highest number drawn, 1 to 99 (default 1 and 53)\n"
    "  --numbers N         numbers per draw, 1 to 6 (default 6)\n"
    "  --cost DOLLARS      the price of one game, 0.00 to 1,000,000.00 (default 1.00)\n"
    "  --jackpot MILLIONS  the starting jackpot, 1 to 1,000,000 (default 3)\n"
    "  --interest PERCENT  the bank's yearly interest, 0 to 100 (default 1.5)\n"
    "  --stop-on N         end the run at the first game matching exactly N numbers, 0 to 6;\n"
    "                      0 never stops (default 6)\n"
    "  --game SPEC         one game row, up to 10 in grid order: QP for a Quick Pick, or up to\n"
    "                      six numbers joined by commas, missing ones empty (05,,12,,40, or 07)\n"
    "  --settings FILE     the options and games of a settings file (QV2.ini), read as the\n"
    "                      program reads it; the other options and any --game override it\n"
    "\n"
    "Output:\n"
    "  --seed N            the seed, 0 to 2^64-1; without it one is drawn and printed\n"
    "  --json              one JSON object in place of the text lines, with stable field\n"
    "                      names: money in cents, the seed as a string\n"
    "  --series FILE       a single run's money spent, won and in the bank at the end of every\n"
    "                      year, in cents, as CSV (a long run keeps at most 2,048 evenly spaced\n"
    "                      years)\n"
    "  --where             where the program in this folder keeps its settings, and why\n"
    "  --help              this text\n"
    "\n"
    "Studies:\n"
    "  --runs N            N runs of these settings, 1 to 10,000,000, run i seeded from --seed\n"
    "                      and i alone; prints the spread of their outcomes\n"
    "  --threads T         plays the study on T threads (default: every core); the output is\n"
    "                      the same for any T\n"
    "  --csv FILE          also writes one line per run: its seed and its totals in cents\n"
    "  --shard K/M         plays only the runs whose index is K modulo M (0 <= K < M) and\n"
    "                      prints them as CSV for --merge, with the settings, seed and a check\n"
    "                      of the rows; needs --seed, the same on every shard\n"
    "  --shard auto        K and M from a Slurm job array (SLURM_ARRAY_TASK_ID with\n"
    "                      SLURM_ARRAY_TASK_COUNT, or _MIN and _MAX)\n"
    "  --shard auto/M      K from a Kubernetes Indexed Job (JOB_COMPLETION_INDEX)\n"
    "  --merge FILE...     the summary of every shard of one study, exactly as one machine\n"
    "                      playing it prints it; the settings are the shards' (settings, --seed\n"
    "                      or --runs given as well must be theirs)\n"
    "\n"
    "Figures:\n"
    "  Text output is one line a figure: name, value and caption, TAB apart. A single run\n"
    "  prints the Results page (draws, years, matched3, won3, ..., won, spent, return, bank);\n"
    "  a study the mean, its standard error, percentiles and extremes of each run's money back\n"
    "  per dollar (return) and won less spent (net), the shares of runs (each +- one standard\n"
    "  error), and the mean match counts beside the expected ones. A figure that cannot be\n"
    "  known reads \"Number too big\" or \"no runs\" (null in JSON).\n"
    "  expected: the exact expected money back per dollar of the run as set, for these games\n"
    "  and all of --weeks (the jackpot starts afresh every run, so it depends on --weeks);\n"
    "  with --stop-on above 0 a run may end sooner and the figure does not count that.\n"
    "  A study's return.mean is the mean of each run's own won/spent, whose expectation is\n"
    "  expected when every run plays every week; return.pooled is all won over all spent.\n"
    "  Percentiles are by nearest rank: the p-th is the value at rank ceil(p * n / 100) of the\n"
    "  n runs sorted from least to most.\n"
    "\n"
    "Lotteries of a rules file:\n"
    "  quorvane2-batch --rules NAME|FILE --game GAME... [--weeks N] [--seed N]\n"
    "                  [--stop-on TIER] [--json] [--series FILE]\n"
    "  quorvane2-batch --rules NAME|FILE --game GAME... [--weeks N] [--stop-on TIER]\n"
    "                  --runs N [--seed N] [--threads T] [--csv FILE] [--shard K/M] [--json]\n"
    "  quorvane2-batch [--json] --merge FILE...\n"
    "  quorvane2-batch --list-rules\n"
    "  --rules NAME|FILE   plays a lottery of several drums, tiers and a ticket price from an\n"
    "                      INI rules file: an installed preset by name (--list-rules lists\n"
    "                      them), or a file (a name holding a / or ending in .ini)\n"
    "  --game GAME         QP, or each drum's numbers joined by commas and the drums by +\n"
    "                      (3,14,15,27,59+8); a bonus drum takes none; up to 10 games\n"
    "  --weeks N           1 to 20,000,000 (default 2964)\n"
    "  --stop-on TIER      end the run after the draw in which a game wins that tier (5+1);\n"
    "                      by default every week is played\n"
    "  The rules file sets the draws a week, the price and the prizes; the options of the\n"
    "  lottery above are refused beside --rules. --series writes a run's years as above,\n"
    "  the last column the next draw's jackpot (jackpot_cents), as a rules lottery has no\n"
    "  bank. A study (--runs, --threads, --csv, --shard, --merge) is played, written and\n"
    "  merged as above, the same output for any threads or shards, and gives each tier's\n"
    "  share of runs that hit it and its mean hits beside tickets x odds; its shards also\n"
    "  name a check of the rules file's bytes, and a merge refuses a shard of another or a\n"
    "  changed rules file.\n"
    "  Each tier prints its hits, its exact odds per ticket (\"1 in N\", counted from the\n"
    "  drums: each drum hypergeometric, a bonus ball drawn from the balls left) and what it\n"
    "  won; JSON lists Tiers (Name, Probability, Hits, Won) and AnyTierProbability.\n"
    "  Everyone else's tickets are modelled, not played: a fixed tier pays its amount; a pool\n"
    "  tier's pool (its share of a draw's sales) is split between your winning ticket and a\n"
    "  Poisson count of other winners of mean m = tickets sold x the tier's odds, so it is\n"
    "  worth pool x (1 - e^-m) / m on average, rounded down to the cent; the jackpot starts\n"
    "  at its start, grows by its share of sales every draw no one wins it, is won by someone\n"
    "  else with chance 1 - e^-m, is split the same way, and then starts again. Each of your\n"
    "  winning tickets shares with the others drawn for it alone (your few tickets are a drop\n"
    "  in the sales). expected is exact under this model for all of --weeks, the jackpot\n"
    "  followed draw by draw (games holding the same numbers hit it together); a jackpot\n"
    "  share's rounding to the cent, under a cent a win, is left out. expected_at_start is\n"
    "  one ticket's expected money back per dollar in a draw whose jackpot is at its start.\n"
    "\n"
    "Exit status:\n"
    "  0 done; 1 output or a file could not be written, or a merge was refused; 2 a usage\n"
    "  error; 130 stopped by Ctrl-C, which stops a run as the Stop button does and a study\n"
    "  after the runs completed, and still prints what was played.\n";

namespace {

// What the options gave, applied once the whole line is read.
struct ParsedLine {
    BatchRequest request;
    std::vector<std::pair<OptionField, std::string>> values;
    std::vector<std::string_view> games;
    std::optional<std::string> settingsFile;
};

struct Flag;
using TakeValue = std::string (*)(ParsedLine& line, const Flag& flag, std::string_view value);

// How many values a flag takes: none, one, or every one up to the next flag.
enum class Arity { None, One, Rest };

struct Flag {
    std::string_view name;
    Arity arity;
    TakeValue take;
    OptionField field = OptionField::WeeksToPlay; // for the options of a box
};

// Blanks around a number are the box's own business: it skips them in front and stops reading
// at the first one behind.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsWholeNumber(std::string_view text) {
    const std::string_view number = Trimmed(text);
    const NumberReading reading = ReadNumber(number);
    return reading.end > 0 && reading.end == number.size();
}

} // namespace

std::optional<std::uint64_t> ReadCount(std::string_view text, std::uint64_t low,
                                       std::uint64_t high) {
    const std::string_view digits = Trimmed(text);
    std::uint64_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() ||
        count < low || count > high)
        return std::nullopt;
    return count;
}

namespace {

// A comma separates thousands only in front of a group of exactly three digits ("1,000",
// "$2,500.00"); anywhere else it is a mistake the runner names, where the window's boxes read
// their own way.
bool CommasGroupThousands(std::string_view text) {
    for (std::size_t comma = text.find(','); comma != std::string_view::npos;
         comma = text.find(',', comma + 1)) {
        auto digit = [&text](std::size_t at) {
            return at < text.size() && text[at] >= '0' && text[at] <= '9';
        };
        if (comma == 0 || !digit(comma - 1) || !digit(comma + 1) || !digit(comma + 2) ||
            !digit(comma + 3) || digit(comma + 4) || text.find('.') < comma)
            return false;
    }
    const std::size_t first = text.find_first_of("0123456789");
    const std::size_t comma = text.find(',');
    return comma == std::string_view::npos || comma - first <= 3;
}

// What the runner accepts for each box: a value the box would bound to another, or money no
// run can total, is refused rather than played as something else.
struct BoxRange {
    OptionField field;
    long double low;
    long double high;
    bool whole; // read as the box reads it: rounded half to even
    const char* words;
};
constexpr BoxRange kBoxRanges[] = {
    {OptionField::WeeksToPlay, 1, 20'000'000, true, "a whole number of weeks from 1 to 20,000,000"},
    {OptionField::StopOn, 0, 6, true, "a number of matches from 0 (never stop) to 6"},
    {OptionField::LowNumber, 1, 99, true, "a number from 1 to 99"},
    {OptionField::HighNumber, 1, 99, true, "a number from 1 to 99"},
    {OptionField::DrawsPerWeek, 1, 7, true, "a number of draws from 1 to 7"},
    {OptionField::NumbersDrawn, 1, 6, true, "a count from 1 to 6 (a game has six boxes)"},
    {OptionField::CostToPlay, 0, kMostCostDollars, false,
     "an amount from 0.00 to 1,000,000.00 dollars"},
    {OptionField::JackpotStart, 1, kMostJackpotMillions, true,
     "a number of millions from 1 to 1,000,000"},
    {OptionField::BankInterest, 0, 100, false, "a percentage from 0 to 100"},
};

std::string TakeBoxValue(ParsedLine& line, const Flag& flag, std::string_view value) {
    auto refuse = [&](std::string_view why) {
        return Concat({flag.name, ": ", Quoted(value), why});
    };
    if (!CommasGroupThousands(value))
        return refuse(" has a comma that does not group thousands (write 2.5 or 2,500)");
    std::string number = OptionNumberPart(flag.field, value);
    std::erase(number, ',');
    if (!IsWholeNumber(number)) return refuse(" is not a number");
    const long double read = NumberInText(number);
    for (const BoxRange& range : kBoxRanges) {
        const long double stored =
            range.whole ? static_cast<long double>(RoundHalfEven(read)) : read;
        if (range.field == flag.field && !(stored >= range.low && stored <= range.high))
            return refuse(Concat({" is not ", range.words}));
    }
    line.values.emplace_back(flag.field, std::move(number));
    return {};
}

std::string TakeJson(ParsedLine& line, const Flag&, std::string_view) {
    line.request.Json = true;
    return {};
}

std::string TakeSettings(ParsedLine& line, const Flag&, std::string_view value) {
    // The program reads a missing file as all defaults; asked for by name, it is a mistake.
    const std::string path(value);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || !std::ifstream(path))
        return Concat({"--settings: cannot read ", Quoted(value)});
    line.settingsFile = path;
    return {};
}

std::string TakeGame(ParsedLine& line, const Flag&, std::string_view value) {
    if (line.games.size() == kGameRows) return "--game: at most 10 games";
    line.games.push_back(value);
    return {};
}

std::string TakeSeed(ParsedLine& line, const Flag&, std::string_view value) {
    line.request.Seed = ReadCount(value, 0, UINT64_MAX);
    if (!line.request.Seed)
        return Concat({"--seed: ", Quoted(value), " is not a whole number from 0 to 2^64-1"});
    return {};
}

std::string TakeRuns(ParsedLine& line, const Flag&, std::string_view value) {
    const auto runs = ReadCount(value, 1, kMostRuns);
    if (!runs)
        return Concat({"--runs: ", Quoted(value), " is not a whole number from 1 to ",
                       FormatNumber(kMostRuns, "#,")});
    line.request.Runs = static_cast<std::int64_t>(*runs);
    return {};
}

std::string TakeThreads(ParsedLine& line, const Flag&, std::string_view value) {
    const auto threads = ReadCount(value, 1, 1024);
    if (!threads)
        return Concat({"--threads: ", Quoted(value), " is not a whole number from 1 to 1024"});
    line.request.Threads = static_cast<unsigned>(*threads);
    return {};
}

std::string TakeCsv(ParsedLine& line, const Flag&, std::string_view value) {
    if (value.empty()) return "--csv: give a file name";
    line.request.CsvPath = value;
    return {};
}

std::string TakeSeries(ParsedLine& line, const Flag&, std::string_view value) {
    if (value.empty()) return "--series: give a file name";
    line.request.SeriesFile = value;
    return {};
}

std::string TakeShard(ParsedLine& line, const Flag&, std::string_view value) {
    const std::size_t slash = value.find('/');
    const std::uint64_t none = UINT64_MAX;
    if (value.substr(0, slash) == "auto") {
        std::optional<std::int64_t> parts;
        if (slash != std::string_view::npos) {
            const auto given = ReadCount(value.substr(slash + 1), 1, kMostRuns);
            if (!given) return Concat({"--shard: ", Quoted(value), " is not auto/M with M >= 1"});
            parts = static_cast<std::int64_t>(*given);
        }
        auto shard = SchedulerShard(parts, ProcessEnvironment);
        if (auto* problem = std::get_if<std::string>(&shard)) return *problem;
        line.request.Shard = std::get<StudyShard>(shard);
        return {};
    }
    const std::uint64_t part = ReadCount(value.substr(0, slash), 0, kMostRuns).value_or(none);
    const std::uint64_t parts =
        slash == std::string_view::npos
            ? none
            : ReadCount(value.substr(slash + 1), 1, kMostRuns).value_or(none);
    if (part == none || parts == none || part >= parts)
        return Concat({"--shard: ", Quoted(value), " is not K/M with 0 <= K < M"});
    line.request.Shard =
        StudyShard{static_cast<std::int64_t>(part), static_cast<std::int64_t>(parts)};
    return {};
}

std::string TakeMergeFile(ParsedLine& line, const Flag&, std::string_view value) {
    line.request.MergeFiles.emplace_back(value);
    return {};
}

// The box options come in the order they are applied: the highest number before the lowest,
// so that a range given as --low 60 --high 70 is not first bounded by the default highest.
constexpr Flag kFlags[] = {
    {"--weeks", Arity::One, TakeBoxValue, OptionField::WeeksToPlay},
    {"--stop-on", Arity::One, TakeBoxValue, OptionField::StopOn},
    {"--high", Arity::One, TakeBoxValue, OptionField::HighNumber},
    {"--low", Arity::One, TakeBoxValue, OptionField::LowNumber},
    {"--draws-per-week", Arity::One, TakeBoxValue, OptionField::DrawsPerWeek},
    {"--numbers", Arity::One, TakeBoxValue, OptionField::NumbersDrawn},
    {"--cost", Arity::One, TakeBoxValue, OptionField::CostToPlay},
    {"--jackpot", Arity::One, TakeBoxValue, OptionField::JackpotStart},
    {"--interest", Arity::One, TakeBoxValue, OptionField::BankInterest},
    {"--game", Arity::One, TakeGame},
    {"--settings", Arity::One, TakeSettings},
    {"--seed", Arity::One, TakeSeed},
    {"--json", Arity::None, TakeJson},
    {"--series", Arity::One, TakeSeries},
    {"--runs", Arity::One, TakeRuns},
    {"--threads", Arity::One, TakeThreads},
    {"--csv", Arity::One, TakeCsv},
    {"--shard", Arity::One, TakeShard},
    {"--merge", Arity::Rest, TakeMergeFile},
};

bool IsFlag(std::string_view argument) {
    return argument.starts_with("--");
}

std::string SplitGame(std::string_view spec, GameRow& row) {
    if (spec == "QP" || spec == "qp" || spec == "Qp" || spec == "qP") {
        row.QuickPick = true;
        return {};
    }
    int cell = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = spec.find(',', start);
        const std::string_view field = Trimmed(spec.substr(start, comma - start));
        if (cell == kRowCells) return Concat({Quoted(spec), " has more than six numbers"});
        if (!field.empty() && !IsWholeNumber(field))
            return Concat({Quoted(field), " is not a number"});
        row.Cells[cell++] = field;
        if (comma == std::string_view::npos) return {};
        start = comma + 1;
    }
}

// Each number as its box would take it: rewritten as "07", or refused with the box's message.
std::string CheckGame(GameRow& row, const SimulationOptions& options) {
    if (row.QuickPick) return {};
    for (int cell = 0; cell < kRowCells; ++cell) {
        const NumberBoxVerdict verdict =
            CheckNumberBox(row.Cells, cell, options.LowNumber, options.HighNumber);
        if (!verdict.MessageText1.empty()) return verdict.MessageText1;
        row.Cells[cell] = verdict.BoxText;
    }
    return {};
}

std::string WhyNoRun(const SimulationOptions& o) {
    if (o.NumbersDrawn > 6) return "--numbers: a run draws at most 6 numbers";
    if (o.HighNumber - o.LowNumber + 1 < o.NumbersDrawn)
        return Concat({"--low/--high: the numbers ", NumberText(o.LowNumber), " to ",
                       NumberText(o.HighNumber), " are fewer than the ", NumberText(o.NumbersDrawn),
                       " drawn (the lowest is kept within 1 to the highest, the highest within the "
                       "lowest to 99)"});
    return Concat({"no game can be played: give --game QP, or a --game of ",
                   NumberText(o.NumbersDrawn), " numbers"});
}

} // namespace

std::string WhyNotAStudy(const BatchRequest& request) {
    const bool study = request.Runs > 0;
    const bool merge = !request.MergeFiles.empty();
    if (request.Shard && merge) return "--shard and --merge: give one";
    if (merge && request.Threads > 0) return "--threads: a merge plays no runs";
    if (merge && !request.CsvPath.empty())
        return "--csv: a merge writes no runs; the shards' files hold them";
    if (merge) return {};
    if (!study && request.Shard) return "--shard: give --runs, the size of the whole study";
    if (!study && request.Threads > 0) return "--threads: give --runs, the size of the study";
    if (!study && !request.CsvPath.empty()) return "--csv: give --runs, the size of the study";
    if (study && !request.SeriesFile.empty())
        return "--series: a study keeps no yearly samples; give --series to a single run";
    if (request.Shard && request.Json)
        return "--json: a shard prints its runs as CSV for --merge; give --json to the merge";
    if (request.Shard && !request.Seed)
        return "--shard: give --seed, the same on every shard, so that the shards play one study";
    return {};
}

bool IsStudyOption(std::string_view name) {
    return name == "--runs" || name == "--threads" || name == "--csv" || name == "--shard";
}

std::string TakeStudyOption(BatchRequest& request, std::string_view name, std::string_view value) {
    ParsedLine line;
    line.request = request;
    std::string problem;
    for (const Flag& flag : kFlags)
        if (flag.name == name) problem = flag.take(line, flag, value);
    request = std::move(line.request);
    return problem;
}

namespace {

std::string ReadLine(ParsedLine& line, std::span<const std::string_view> arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        const Flag* flag = nullptr;
        for (const Flag& candidate : kFlags)
            if (candidate.name == name) flag = &candidate;
        if (!flag) return Concat({"unknown option ", Quoted(name)});
        if (flag->take != TakeGame && std::ranges::count(arguments.first(i), name) > 0)
            return Concat({name, ": given twice; give it once"});
        if (flag->arity == Arity::None) {
            if (std::string problem = flag->take(line, *flag, {}); !problem.empty()) return problem;
            continue;
        }
        if (i + 1 == arguments.size() || (flag->arity == Arity::Rest && IsFlag(arguments[i + 1])))
            return Concat({name, " needs a value"});
        do {
            if (std::string problem = flag->take(line, *flag, arguments[++i]); !problem.empty())
                return problem;
        } while (flag->arity == Arity::Rest && i + 1 < arguments.size() &&
                 !IsFlag(arguments[i + 1]));
    }
    return {};
}

} // namespace

BatchRequest ParseBatchArguments(std::span<const std::string_view> arguments) {
    ParsedLine line;
    BatchRequest& request = line.request;
    // Asked for help, a person gets it, whatever else the line holds.
    if (std::ranges::any_of(arguments,
                            [](std::string_view a) { return a == "--help" || a == "-h"; })) {
        request.Help = true;
        return request;
    }
    if (std::ranges::find(arguments, "--where") != arguments.end()) {
        request.Where = true;
        return request;
    }
    request.Error = ReadLine(line, arguments);
    if (request.Error.empty()) request.Error = WhyNotAStudy(request);
    if (!request.Error.empty()) return request;

    if (line.settingsFile) {
        SavedSettings saved = LoadSettingsFile(*line.settingsFile);
        request.Options = saved.Options;
        if (line.games.empty()) request.Grid = saved.Games;
    }
    for (const Flag& flag : kFlags)
        for (const auto& [field, text] : line.values)
            if (flag.take == TakeBoxValue && field == flag.field)
                ApplyOptionText(field, text, request.Options);
    // A box rewrites its text from what it stored when it is left, and stores that again.
    BoundAsTheBoxesDo(request.Options);
    request.SettingsGiven = line.settingsFile || !line.values.empty() || !line.games.empty();
    // The lowest and highest numbers bound each other; one given past the other is refused.
    for (const auto& [field, text] : line.values) {
        const std::int64_t asked = RoundedNumberInText(text);
        if (field == OptionField::LowNumber && asked != request.Options.LowNumber)
            request.Error = Concat({"--low: ", text, " is above the highest number, ",
                                    NumberText(request.Options.HighNumber)});
        if (field == OptionField::HighNumber && asked != request.Options.HighNumber)
            request.Error = Concat({"--high: ", text, " is below the lowest number, ",
                                    NumberText(request.Options.LowNumber)});
        if (!request.Error.empty()) return request;
    }

    for (std::size_t g = 0; g < line.games.size(); ++g) {
        GameRow& row = request.Grid[g];
        std::string problem = SplitGame(line.games[g], row);
        if (problem.empty()) problem = CheckGame(row, request.Options);
        if (!problem.empty()) {
            request.Error = Concat({"--game ", std::to_string(g + 1), ": ", problem});
            return request;
        }
    }
    // A merge line may leave the settings to the shards.
    const bool settingsFromShards = !request.MergeFiles.empty() && !request.SettingsGiven;
    if (!settingsFromShards && !StartRuleHolds(request.Grid, request.Options))
        request.Error = WhyNoRun(request.Options);
    return request;
}
