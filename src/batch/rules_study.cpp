#include "batch/rules_study.h"

#include "batch/concat.h"
#include "batch/interruption.h"
#include "batch/json_text.h"
#include "batch/rules_command.h"
#include "batch/rules_output.h"
#include "batch/study.h"
#include "batch/study_columns.h"
#include "core/number_format.h"
#include "core/rules_expectation.h"
#include "core/tier_odds.h"

namespace {

struct RulesRunRecord {
    std::int64_t Index = 0;
    std::uint64_t Seed = 0;
    RulesTotals Totals;
};

// Every column, in file order: the one list that writing, reading and the header share.
template <typename Record> void VisitColumns(const LotteryRules& rules, Record& run, auto visit) {
    auto& totals = run.Totals;
    visit("index", run.Index);
    visit("seed", run.Seed);
    visit("reached_target", totals.ReachedTarget);
    visit("draws", totals.Draws);
    visit("tickets", totals.Tickets);
    visit("spent_cents", totals.TotalSpent);
    visit("won_cents", totals.TotalWon);
    visit("favorites_won_cents", totals.FavouritesWon);
    visit("quick_picks_won_cents", totals.QuickPicksWon);
    visit("next_jackpot_cents", totals.Jackpot);
    for (std::size_t t = 0; t < rules.Tiers.size(); ++t) {
        visit(Concat({"hits_", rules.Tiers[t].Name}), totals.TierHits[t]);
        visit(Concat({"won_", rules.Tiers[t].Name, "_cents"}), totals.TierWon[t]);
    }
}

RulesRunRecord EmptyRecord(const LotteryRules& rules) {
    RulesRunRecord run;
    run.Totals.TierHits.assign(rules.Tiers.size(), 0);
    run.Totals.TierWon.assign(rules.Tiers.size(), Money{});
    return run;
}

RunOutcome OutcomeOf(const LotteryRules& rules, const RulesTotals& totals) {
    return {totals.TotalWon,
            totals.TotalSpent,
            static_cast<float>(YearsOfDraws(rules, totals.Draws)),
            totals.Draws,
            totals.ReachedTarget,
            totals.TierHits};
}

std::string StudyText(const RulesRequest& request, const StudySummary& s) {
    const LotteryRules& rules = request.Rules;
    const std::vector<long double> odds = TierOdds(rules);
    std::string out = StudyHeadText(s);
    out += Line("lottery", rules.Name, Concat({"Source: ", rules.Source}));
    for (std::size_t t = 0; t < rules.Tiers.size(); ++t) {
        const std::string& name = rules.Tiers[t].Name;
        out += ShareLine(Concat({"with:", name}), s.WithCount[t],
                         Concat({"Runs that hit ", name, ", a ticket's odds ", OddsText(odds[t])}));
        out += Line(Concat({"hits:", name}), MeanText(s.CountMean[t]),
                    Concat({"Hits of ", name, " per run, mean (± one standard error)"}));
        out += Line(Concat({"expected:", name}),
                    s.CountMean[t] ? FormatNumber(s.ExpectedCount[t], "0,.000") : "no runs",
                    Concat({"Hits of ", name, " per run, expected"}));
    }
    if (request.Run.StopTier >= 0)
        out += StudyTargetText(
            s, Concat({"Runs that hit ",
                       rules.Tiers[static_cast<std::size_t>(request.Run.StopTier)].Name,
                       " and stopped"}));
    out += RulesExpectedText(rules, request.Run.StopTier, s.ExpectedReturnPerDollar);
    return out + StudyInterruptedText(s);
}

std::string StudyJson(const RulesRequest& request, const StudySummary& s) {
    const LotteryRules& rules = request.Rules;
    const std::vector<long double> odds = TierOdds(rules);
    std::vector<std::string> tiers;
    for (std::size_t t = 0; t < rules.Tiers.size(); ++t) {
        const std::optional<Mean>& mean = s.CountMean[t];
        tiers.push_back(
            JsonObject()
                .Field("Name", JsonString(rules.Tiers[t].Name))
                .Field("Probability", JsonNumber(odds[t]))
                .Field("ShareWithHit", ShareJson(s.WithCount[t]))
                .Field("ShareWithHitSE", ShareErrorJson(s.WithCount[t]))
                .Field("MeanHits", mean ? JsonNumber(mean->Value) : "null")
                .Field("MeanHitsSE", mean && mean->Error ? JsonNumber(*mean->Error) : "null")
                .Field("ExpectedHits", mean ? JsonNumber(s.ExpectedCount[t]) : "null")
                .Text());
    }
    JsonObject json;
    AddStudyHeadJson(json, s);
    json.Field("Lottery", JsonString(rules.Name))
        .Field("Source", JsonString(rules.Source))
        .Field("Tiers", JsonArray(tiers, [](const std::string& tier) { return tier; }))
        .Field("StopOn",
               request.Run.StopTier >= 0
                   ? JsonString(rules.Tiers[static_cast<std::size_t>(request.Run.StopTier)].Name)
                   : "null");
    AddStudyTargetJson(json, s);
    AddRulesExpectedJson(json, rules, request.Run.StopTier, s.ExpectedReturnPerDollar);
    return json.Text() + "\n";
}

} // namespace

StudyKind RulesStudy(const RulesRequest& request) {
    const LotteryRules& rules = request.Rules;
    StudyKind kind;
    kind.Header = {request.Settings, request.Seed.value_or(0), request.Runs,
                   request.Shard.value_or(StudyShard{}), request.RulesCheck};
    RulesRunRecord empty = EmptyRecord(rules);
    kind.Columns = ColumnNames([&rules, &empty](auto visit) { VisitColumns(rules, empty, visit); });
    const auto games = static_cast<long double>(request.Run.Games.size());
    for (const long double chance : TierOdds(rules))
        kind.Expectation.CountsPerDraw.push_back(games * chance);
    kind.Expectation.ReturnPerDollar =
        ExpectedRulesReturn(rules, TicketsOf(request.Run.Games), request.Run.Weeks);
    kind.Expectation.HasTarget = request.Run.StopTier >= 0;
    kind.Play = [request, seed = kind.Header.Seed](std::int64_t index,
                                                   bool withRow) -> std::optional<PlayedRun> {
        RulesRunRecord run{index, RunSeed(seed, index), {}};
        RandomSource random(run.Seed);
        run.Totals = PlayRulesRun(request.Rules, request.Run, random, Interrupted);
        if (run.Totals.Stopped) return std::nullopt;
        std::string row;
        if (withRow) row = RowText([&](auto visit) { VisitColumns(request.Rules, run, visit); });
        return PlayedRun{std::move(row), OutcomeOf(request.Rules, run.Totals)};
    };
    kind.Read = [rules, empty](std::string_view row) -> std::optional<RunOutcome> {
        RulesRunRecord run = empty;
        if (!ReadRow(row, [&](auto visit) { VisitColumns(rules, run, visit); }))
            return std::nullopt;
        return OutcomeOf(rules, run.Totals);
    };
    kind.Print = [request](const StudySummary& summary, bool json) {
        return json ? StudyJson(request, summary) : StudyText(request, summary);
    };
    return kind;
}

std::string RulesStudyOfShards(const std::vector<std::string_view>& settings,
                               const StudyHeader& shards, StudyKind& kind) {
    RulesRequest played = ParseRulesArguments(settings);
    if (!played.Error.empty()) return Concat({"has settings the runner refuses: ", played.Error});
    if (played.RulesCheck != shards.Rules)
        return Concat({"was played with another rules file than ", played.RulesName,
                       " is now (its check is ", shards.Rules, ", the file's ", played.RulesCheck,
                       ")"});
    played.Seed = shards.Seed;
    played.Runs = shards.Runs;
    kind = RulesStudy(played);
    return {};
}
