#include "batch/batch_arguments.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <utility>

#include "batch/concat.h"
#include "core/number_box_check.h"
#include "core/number_format.h"
#include "core/number_reading.h"
#include "core/option_fields.h"
#include "core/start_rule.h"
#include "settings/settings_file.h"

const char* const kBatchUsage =
    "usage: quorvane2-batch [--weeks N] [--draws-per-week N] [--low N] [--high N]\n"
    "                       [--numbers N] [--cost DOLLARS] [--jackpot MILLIONS]\n"
    "                       [--interest PERCENT] [--stop-on N] [--game SPEC]...\n"
    "                       [--settings FILE] [--seed N] [--json] [--series FILE]\n"
    "                       [--runs N [--threads T] [--csv FILE] [--shard K/M]]\n"
    "                       [--merge FILE...]\n"
    "  Each option is stored as its box in the window stores it: bounded, and rounded to\n"
    "  what the box shows (--interest 1.55 plays 1.5, the one decimal the box keeps).\n"
    "  --game SPEC  one game row, up to 10 in grid order: QP for a Quick Pick, or up to six\n"
    "               numbers joined by commas, missing ones empty (05,,12,,40, or 07)\n"
    "  --settings FILE  the options and games of a settings file (QV2.ini), read as the\n"
    "                   program reads it; the other options and any --game override it\n"
    "  --seed N     a reproducible run or study; without it, seeded from the clock\n"
    "  --json       one JSON object with every figure (money in cents), the exact expected\n"
    "               match counts and the exact expected return per dollar\n"
    "  --runs N     a study: N runs of these settings, each with its own random source\n"
    "               seeded from --seed and its index; prints the spread of their outcomes\n"
    "  --threads T  runs the study on T threads (default: every core); same output for any T\n"
    "  --csv FILE   also writes one line per run of the study: its seed and its totals\n"
    "  --shard K/M  plays only the runs whose index is K modulo M (0 <= K < M) and prints\n"
    "               them as per-run CSV, for --merge\n"
    "  --merge FILE...  the summary of the shards' runs, exactly as one machine playing\n"
    "               them all prints it; give the study's settings and --runs as well\n"
    "  --series FILE  the money spent, won and in the bank at the end of every year, as CSV\n"
    "                 (a long run keeps at most 2,048 evenly spaced years)\n"
    "  --where      where the program in this folder keeps its settings, and why\n"
    "  --help       this text\n"
    "Ctrl-C stops a run as the Stop button does, and a study after the runs completed; the\n"
    "exit status is then 130. A usage error exits with 2.\n";

namespace {

// What the options gave, applied once the whole line is read.
struct ParsedLine {
    BatchRequest request;
    std::vector<std::pair<OptionField, std::string_view>> values;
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

// A count in decimal digits only, within low..high.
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

std::string TakeBoxValue(ParsedLine& line, const Flag& flag, std::string_view value) {
    if (!IsWholeNumber(OptionNumberPart(flag.field, value)))
        return Concat({flag.name, ": ", Quoted(value), " is not a number"});
    line.values.emplace_back(flag.field, value);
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
    line.request.CsvPath = value;
    return {};
}

std::string TakeSeries(ParsedLine& line, const Flag&, std::string_view value) {
    line.request.SeriesFile = value;
    return {};
}

std::string TakeShard(ParsedLine& line, const Flag&, std::string_view value) {
    const std::size_t slash = value.find('/');
    const std::uint64_t none = UINT64_MAX;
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

// Options that only make sense together.
std::string WhyNotAStudy(const BatchRequest& request) {
    const bool study = request.Runs > 0;
    if (!study && request.Shard) return "--shard: give --runs, the size of the whole study";
    if (!study && request.Threads > 0) return "--threads: give --runs, the size of the study";
    if (!study && !request.CsvPath.empty()) return "--csv: give --runs, the size of the study";
    if (request.Shard && !request.MergeFiles.empty()) return "--shard and --merge: give one";
    return {};
}

std::string ReadLine(ParsedLine& line, std::span<const std::string_view> arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        const Flag* flag = nullptr;
        for (const Flag& candidate : kFlags)
            if (candidate.name == name) flag = &candidate;
        if (!flag) return Concat({"unknown option ", Quoted(name)});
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

    for (std::size_t g = 0; g < line.games.size(); ++g) {
        GameRow& row = request.Grid[g];
        std::string problem = SplitGame(line.games[g], row);
        if (problem.empty()) problem = CheckGame(row, request.Options);
        if (!problem.empty()) {
            request.Error = Concat({"--game ", std::to_string(g + 1), ": ", problem});
            return request;
        }
    }
    if (!StartRuleHolds(request.Grid, request.Options)) request.Error = WhyNoRun(request.Options);
    return request;
}
