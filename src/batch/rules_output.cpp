#include "batch/rules_output.h"

#include "batch/concat.h"
#include "batch/json_text.h"
#include "batch/rules_file.h"
#include "batch/rules_presets.h"
#include "core/number_format.h"
#include "core/results.h"
#include "core/rules_expectation.h"
#include "core/tier_odds.h"

namespace {

std::string Cents(Money amount) {
    return IsSaturated(amount) ? "null" : std::to_string(amount.hundredths);
}

std::string PrizeText(const RulesTier& tier) {
    switch (tier.Kind) {
    case PrizeKind::Fixed: return Concat({"pays ", FormatMoney(tier.Amount)});
    case PrizeKind::Pool: {
        std::string percent = FormatNumber(tier.PoolShare * 100, "0.######");
        if (percent.ends_with('.')) percent.pop_back(); // a whole percentage: "1%", not "1.%"
        return Concat({"shares a pool of ", percent, "% of sales"});
    }
    case PrizeKind::Jackpot: return "shares the jackpot";
    }
    return {};
}

long double Years(const RulesRunReport& report) {
    return YearsOfDraws(report.Rules, report.Totals.Draws);
}

std::string ExpectedCaption(const LotteryRules& rules, int stopTier) {
    if (stopTier < 0) return "Expected back per $1.00";
    return Concat({"Expected back per $1.00 if every week is played (--stop-on ",
                   rules.Tiers[static_cast<std::size_t>(stopTier)].Name,
                   " may end the run sooner)"});
}

std::string ReturnText(const RulesTotals& totals) {
    if (totals.TotalSpent.hundredths == 0) return FormatMoney(Money{});
    if (IsSaturated(totals.TotalWon) || IsSaturated(totals.TotalSpent)) return MoneyText(kMoneyMax);
    return FormatMoney(MoneyFromUnits(Units(totals.TotalWon) / Units(totals.TotalSpent)));
}

} // namespace

std::string OddsText(long double chance) {
    return chance > 0 ? Concat({"1 in ", FormatNumber(1 / chance, "#,.00")}) : "never";
}

std::string RulesResultsText(const RulesRunReport& report) {
    const LotteryRules& rules = report.Rules;
    const RulesTotals& totals = report.Totals;
    const std::vector<long double> odds = TierOdds(rules);
    std::string out = SeedLine(report.Identity.Seed) + SettingsLine(report.Identity.Settings);
    out += Line("lottery", rules.Name, Concat({"Source: ", rules.Source}));
    out += Line("draws", FormatNumber(static_cast<long double>(totals.Draws), "#,"), "Draws");
    out += Line("years", FormatNumber(Years(report), "#,0.0"), "Time in Years");
    for (std::size_t t = 0; t < rules.Tiers.size(); ++t)
        out += Line(Concat({"tier:", rules.Tiers[t].Name}),
                    FormatNumber(static_cast<long double>(totals.TierHits[t]), "#,"),
                    Concat({"Hits; ", OddsText(odds[t]), "; ", PrizeText(rules.Tiers[t]), "; won ",
                            MoneyText(totals.TierWon[t])}));
    out += Line("odds", OddsText(AnyTierOdds(rules)), "Odds of winning anything with a ticket");
    out += Line("favorites_won", MoneyText(totals.FavouritesWon), "Your Favorites Won");
    out += Line("quick_picks_won", MoneyText(totals.QuickPicksWon), "Quick Picks Won");
    out += Line("won", MoneyText(totals.TotalWon), "Total Won");
    out += Line("spent", MoneyText(totals.TotalSpent), "Total Dollars Spent");
    out += Line("return", ReturnText(totals), "Back per $1.00 spent");
    out += Line("jackpot", MoneyText(totals.Jackpot), "The jackpot of the next draw");
    out += RulesExpectedText(rules, report.Run.StopTier, report.Expected);
    if (totals.ReachedTarget)
        out += Concat({"message\tSuccess!\tYou have hit your target goal of ",
                       rules.Tiers[static_cast<std::size_t>(report.Run.StopTier)].Name,
                       "\tIt required only ", FormatNumber(Years(report), "0,.0"), " years!\n"});
    if (totals.Stopped)
        out += "message\tOperation Interrupted\tSimulation stopped prior to completion.\t\n";
    return out;
}

std::string RulesResultsJson(const RulesRunReport& report) {
    const LotteryRules& rules = report.Rules;
    const RulesTotals& totals = report.Totals;
    const std::vector<long double> odds = TierOdds(rules);
    std::vector<std::string> tiers;
    for (std::size_t t = 0; t < rules.Tiers.size(); ++t)
        tiers.push_back(JsonObject()
                            .Field("Name", JsonString(rules.Tiers[t].Name))
                            .Field("Probability", JsonNumber(odds[t]))
                            .Field("Hits", JsonCount(totals.TierHits[t]))
                            .Field("Won", Cents(totals.TierWon[t]))
                            .Text());
    JsonObject json;
    json.Field("Seed", JsonString(std::to_string(report.Identity.Seed)))
        .Field("Settings", JsonString(report.Identity.Settings))
        .Field("Lottery", JsonString(rules.Name))
        .Field("Source", JsonString(rules.Source))
        .Field("MoneyUnit", JsonString("cents"))
        .Field("DrawCount", JsonCount(totals.Draws))
        .Field("Years", JsonNumber(Years(report)))
        .Field("Tickets", JsonCount(totals.Tickets))
        .Field("Tiers", JsonArray(tiers, [](const std::string& tier) { return tier; }))
        .Field("AnyTierProbability", JsonNumber(AnyTierOdds(rules)))
        .Field("FavoritesWon", Cents(totals.FavouritesWon))
        .Field("QuickPicksWon", Cents(totals.QuickPicksWon))
        .Field("TotalWon", Cents(totals.TotalWon))
        .Field("TotalSpent", Cents(totals.TotalSpent))
        .Field("NextJackpot", Cents(totals.Jackpot))
        .Field("ReachedTarget", totals.ReachedTarget ? "true" : "false")
        .Field("Interrupted", totals.Stopped ? "true" : "false");
    AddRulesExpectedJson(json, rules, report.Run.StopTier, report.Expected);
    return json.Text() + "\n";
}

std::string RulesExpectedText(const LotteryRules& rules, int stopTier,
                              std::optional<long double> expected) {
    return Line("expected", FormatMoney(MoneyFromUnits(expected.value_or(0))),
                ExpectedCaption(rules, stopTier)) +
           Line("expected_at_start", FormatMoney(MoneyFromUnits(ExpectedReturnAtStart(rules))),
                "Expected back per $1.00 of a ticket in a draw whose jackpot is at its start");
}

void AddRulesExpectedJson(JsonObject& json, const LotteryRules& rules, int stopTier,
                          std::optional<long double> expected) {
    json.Field("ExpectedReturnPerDollar", expected ? JsonNumber(*expected) : "null")
        .Field("ExpectedReturnAssumesEveryWeek", stopTier >= 0 ? "true" : "false")
        .Field("ExpectedReturnAtStart", JsonNumber(ExpectedReturnAtStart(rules)));
}

std::string RulesListText() {
    std::string out;
    for (const RulesPreset& preset : InstalledRules()) {
        const RulesReading reading = ReadRulesFile(preset.Path);
        out += reading.Rules ? Line(preset.Name, reading.Rules->Name, reading.Rules->Source)
                             : Line(preset.Name, "unreadable", reading.Error);
    }
    return out;
}
