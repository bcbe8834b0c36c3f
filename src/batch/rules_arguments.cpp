#include "batch/rules_arguments.h"

#include <algorithm>
#include <bit>

#include "batch/batch_arguments.h"
#include "batch/concat.h"
#include "batch/rules_file.h"
#include "batch/rules_presets.h"

namespace {

// The options a rules run takes; the box options of the program's own lottery are the
// rules file's business here.
constexpr std::string_view kRulesFlags[] = {
    "--rules", "--list-rules", "--game", "--weeks", "--seed",  "--json",  "--stop-on",
    "--runs",  "--threads",    "--csv",  "--shard", "--merge", "--series"};
constexpr std::int32_t kDefaultWeeks = 2964; // as the window's default
constexpr std::uint64_t kMostWeeks = 20'000'000;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::string RulesGameText(const LotteryRules& rules, const RulesGame& game) {
    if (game.QuickPick) return "QP";
    std::string text;
    for (std::size_t d = 0; d < rules.Drums.size(); ++d) {
        const RulesDrum& drum = rules.Drums[d];
        if (drum.IsBonus()) continue;
        if (!text.empty()) text += '+';
        bool first = true;
        for (std::int32_t n = drum.Low; n <= drum.High; ++n)
            if (game.Picks[d].Has(n)) {
                text += Concat({first ? "" : ",", std::to_string(n)});
                first = false;
            }
    }
    return text;
}

// What a game of these rules looks like, for the messages: "5 numbers + 1 number".
std::string GameShape(const LotteryRules& rules) {
    std::string shape;
    for (const RulesDrum& drum : rules.Drums)
        if (!drum.IsBonus())
            shape += Concat({shape.empty() ? "" : " + ", std::to_string(drum.Drawn),
                             drum.Drawn == 1 ? " number" : " numbers"});
    return shape;
}

} // namespace

bool AsksForRules(std::span<const std::string_view> arguments) {
    return std::ranges::any_of(
        arguments, [](std::string_view a) { return a == "--rules" || a == "--list-rules"; });
}

std::string ReadRulesGame(const LotteryRules& rules, std::string_view text, RulesGame& game) {
    if (text == "QP" || text == "qp" || text == "Qp" || text == "qP") {
        game.QuickPick = true;
        return {};
    }
    const std::vector<std::string_view> parts = Split(text, '+');
    std::size_t part = 0;
    for (std::size_t d = 0; d < rules.Drums.size(); ++d) {
        const RulesDrum& drum = rules.Drums[d];
        if (drum.IsBonus()) continue;
        if (part == parts.size()) break;
        const std::vector<std::string_view> numbers = Split(parts[part++], ',');
        if (numbers.size() != static_cast<std::size_t>(drum.Drawn)) break;
        for (std::string_view number : numbers) {
            const auto value = ReadCount(number, static_cast<std::uint64_t>(drum.Low),
                                         static_cast<std::uint64_t>(drum.High));
            if (!value)
                return Concat({Quoted(number), " is not a number from ", std::to_string(drum.Low),
                               " to ", std::to_string(drum.High)});
            const auto ball = static_cast<std::int32_t>(*value);
            if (game.Picks[d].Has(ball)) return Concat({Quoted(number), " is picked twice"});
            game.Picks[d].Add(ball);
        }
    }
    bool whole = part == parts.size();
    for (std::size_t d = 0; d < rules.Drums.size(); ++d)
        whole = whole && (rules.Drums[d].IsBonus() ||
                          std::popcount(game.Picks[d].low) + std::popcount(game.Picks[d].high) ==
                              rules.Drums[d].Drawn);
    if (!whole)
        return Concat({Quoted(text), " is not QP or a game of ", GameShape(rules),
                       " (commas between numbers, + between drums)"});
    return {};
}

RulesRequest ParseRulesArguments(std::span<const std::string_view> arguments) {
    RulesRequest request;
    request.Run.Weeks = kDefaultWeeks;
    BatchRequest study; // the study options, read and checked as the program's lottery's
    std::vector<std::string_view> games;
    std::optional<std::string_view> stopOn;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (std::ranges::find(kRulesFlags, name) == std::end(kRulesFlags)) {
            request.Error =
                name.starts_with("--")
                    ? Concat({name,
                              ": not with --rules; the rules file sets the lottery, and a rules "
                              "run takes --game, --weeks, --seed, --stop-on, --json, --series and "
                              "a study's --runs, --threads, --csv, --shard and --merge"})
                    : Concat({"unknown option ", Quoted(name)});
            return request;
        }
        if (name != "--game" && std::ranges::count(arguments.first(i), name) > 0) {
            request.Error = Concat({name, ": given twice; give it once"});
            return request;
        }
        if (name == "--json" || name == "--list-rules") {
            (name == "--json" ? request.Json : request.List) = true;
            continue;
        }
        if (i + 1 == arguments.size()) {
            request.Error = Concat({name, " needs a value"});
            return request;
        }
        const std::string_view value = arguments[++i];
        if (name == "--merge") {
            // The shards: every value up to the next option.
            study.MergeFiles.emplace_back(value);
            while (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--"))
                study.MergeFiles.emplace_back(arguments[++i]);
        }
        if (name == "--rules") request.RulesName = value;
        if (name == "--game") games.push_back(value);
        if (name == "--stop-on") stopOn = value;
        if (IsStudyOption(name) || name == "--series")
            request.Error = TakeStudyOption(study, name, value);
        if (name == "--seed") {
            request.Seed = ReadCount(value, 0, UINT64_MAX);
            if (!request.Seed)
                request.Error =
                    Concat({"--seed: ", Quoted(value), " is not a whole number from 0 to 2^64-1"});
        }
        if (name == "--weeks") {
            const auto weeks = ReadCount(value, 1, kMostWeeks);
            if (!weeks)
                request.Error = Concat({"--weeks: ", Quoted(value),
                                        " is not a whole number of weeks from 1 to 20,000,000"});
            request.Run.Weeks = static_cast<std::int32_t>(weeks.value_or(1));
        }
        if (!request.Error.empty()) return request;
    }
    if (request.List) {
        if (arguments.size() > 1) request.Error = "--list-rules: give it alone";
        return request;
    }
    study.Seed = request.Seed;
    study.Json = request.Json;
    request.Error = WhyNotAStudy(study);
    if (!request.Error.empty()) return request;
    request.Runs = study.Runs;
    request.Threads = study.Threads;
    request.CsvPath = study.CsvPath;
    request.Shard = study.Shard;
    request.MergeFiles = study.MergeFiles;
    request.SeriesFile = study.SeriesFile;

    const std::string path = RulesPath(request.RulesName);
    if (path.empty()) {
        request.Error = Concat({"--rules: no preset named ", Quoted(request.RulesName),
                                " (see --list-rules; a file's name holds a / or ends in .ini)"});
        return request;
    }
    RulesReading reading = ReadRulesFile(path);
    if (!reading.Rules) {
        request.Error = Concat({"--rules: ", reading.Error});
        return request;
    }
    request.Rules = std::move(*reading.Rules);
    request.RulesCheck = reading.Check;
    const LotteryRules& rules = request.Rules;

    if (games.empty() || games.size() > static_cast<std::size_t>(kGameRows)) {
        request.Error = Concat({"--game: give 1 to 10 games, each QP or ", GameShape(rules)});
        return request;
    }
    std::string settings =
        Concat({"--rules ", request.RulesName, " --weeks ", std::to_string(request.Run.Weeks)});
    if (stopOn) {
        for (std::size_t t = 0; t < rules.Tiers.size(); ++t)
            if (rules.Tiers[t].Name == *stopOn) request.Run.StopTier = static_cast<int>(t);
        if (request.Run.StopTier < 0) {
            std::string names;
            for (const RulesTier& tier : rules.Tiers)
                names += Concat({names.empty() ? "" : ", ", tier.Name});
            request.Error =
                Concat({"--stop-on: ", Quoted(*stopOn), " is not a tier of these rules: ", names});
            return request;
        }
        settings += Concat({" --stop-on ", *stopOn});
    }
    for (std::size_t g = 0; g < games.size(); ++g) {
        RulesGame game;
        if (std::string problem = ReadRulesGame(rules, games[g], game); !problem.empty()) {
            request.Error = Concat({"--game ", std::to_string(g + 1), ": ", problem});
            return request;
        }
        request.Run.Games.push_back(game);
        settings += Concat({" --game ", RulesGameText(rules, game)});
    }
    request.Settings = settings;
    return request;
}
