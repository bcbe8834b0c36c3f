#include "batch/batch_arguments.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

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
    "  --game SPEC  one game row, up to 10 in grid order: QP for a Quick Pick, or up to six\n"
    "               numbers joined by commas, missing ones empty (05,,12,,40, or 07)\n"
    "  --settings FILE  the options and games of a settings file (QV2.ini), read as the\n"
    "                   program reads it; the other options and any --game override it\n"
    "  --seed N     a reproducible run; without it the run is seeded from the clock\n"
    "  --json       one JSON object with every total and the expected match counts\n"
    "  --series FILE  the money spent, won and in the bank at the end of every year, as CSV\n"
    "                 (a long run keeps at most 2,048 evenly spaced years)\n";

namespace {

struct OptionName {
    std::string_view flag;
    OptionField field;
};

// The order the values are applied in: the highest number before the lowest, so that a
// range given as --low 60 --high 70 is not first bounded by the default highest number.
constexpr OptionName kOptionNames[] = {
    {"--weeks", OptionField::WeeksToPlay},
    {"--stop-on", OptionField::StopOn},
    {"--high", OptionField::HighNumber},
    {"--low", OptionField::LowNumber},
    {"--draws-per-week", OptionField::DrawsPerWeek},
    {"--numbers", OptionField::NumbersDrawn},
    {"--cost", OptionField::CostToPlay},
    {"--jackpot", OptionField::JackpotStart},
    {"--interest", OptionField::BankInterest},
};

bool IsWholeNumber(std::string_view text) {
    const NumberReading reading = ReadNumber(text);
    return reading.end > 0 && reading.end == text.size();
}

std::string Quoted(std::string_view text) {
    return Concat({"\"", text, "\""});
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
        const std::string_view field = spec.substr(start, comma - start);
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

BatchRequest ParseBatchArguments(std::span<const std::string_view> arguments) {
    BatchRequest request;
    std::vector<std::pair<OptionField, std::string_view>> values;
    std::vector<std::string_view> games;
    std::optional<std::string> settingsFile;
    auto fail = [&request](std::string message) {
        request.Error = std::move(message);
        return request;
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view flag = arguments[i];
        if (flag == "--json") {
            request.Json = true;
            continue;
        }
        if (flag == "--help" || flag == "-h") {
            request.Help = true;
            continue;
        }
        const OptionName* option = nullptr;
        for (const OptionName& name : kOptionNames)
            if (name.flag == flag) option = &name;
        const bool known = option || flag == "--game" || flag == "--seed" ||
                           flag == "--settings" || flag == "--series";
        if (!known) return fail(Concat({"unknown option ", Quoted(flag)}));
        if (i + 1 == arguments.size()) return fail(Concat({flag, " needs a value"}));
        const std::string_view value = arguments[++i];

        if (flag == "--settings") {
            // The program reads a missing file as all defaults; asked for by name, it is a mistake.
            const std::string path(value);
            std::error_code error;
            if (!std::filesystem::is_regular_file(path, error) || !std::ifstream(path))
                return fail(Concat({"--settings: cannot read ", Quoted(value)}));
            settingsFile = value;
        } else if (flag == "--series") {
            request.SeriesFile = value;
        } else if (flag == "--game") {
            if (games.size() == kGameRows) return fail("--game: at most 10 games");
            games.push_back(value);
        } else if (flag == "--seed") {
            std::uint64_t seed = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), seed);
            if (error != std::errc{} || end != value.data() + value.size())
                return fail(
                    Concat({"--seed: ", Quoted(value), " is not a whole number from 0 to 2^64-1"}));
            request.Seed = seed;
        } else {
            if (!IsWholeNumber(OptionNumberPart(option->field, value)))
                return fail(Concat({flag, ": ", Quoted(value), " is not a number"}));
            values.emplace_back(option->field, value);
        }
    }

    if (settingsFile) {
        SavedSettings saved = LoadSettingsFile(*settingsFile);
        request.Options = saved.Options;
        if (games.empty()) request.Grid = saved.Games;
    }
    for (const OptionName& name : kOptionNames)
        for (const auto& [field, text] : values)
            if (field == name.field) ApplyOptionText(field, text, request.Options);

    for (std::size_t g = 0; g < games.size(); ++g) {
        GameRow& row = request.Grid[g];
        std::string problem = SplitGame(games[g], row);
        if (problem.empty()) problem = CheckGame(row, request.Options);
        if (!problem.empty())
            return fail(Concat({"--game ", std::to_string(g + 1), ": ", problem}));
    }
    if (!request.Help && !StartRuleHolds(request.Grid, request.Options))
        return fail(WhyNoRun(request.Options));
    return request;
}
