#pragma once
// What the runner prints for a run of a rules file: the run's lines and a line a tier (its
// hits, its exact odds, what it pays and what it won), or one JSON object with `Tiers`.

#include <optional>
#include <string>

#include "batch/batch_output.h"
#include "core/lottery_rules.h"
#include "core/rules_run.h"

struct RulesRunReport {
    const LotteryRules& Rules;
    const RulesRunSettings& Run;
    const RulesTotals& Totals;
    std::optional<long double> Expected; // per dollar, every week played
    RunIdentity Identity;
};

std::string RulesResultsText(const RulesRunReport& report);
std::string RulesResultsJson(const RulesRunReport& report);

// The expected return per dollar over every week (and what it assumes with a stop-on tier)
// and a ticket's at the starting jackpot: as lines, or as JSON fields added to `json`.
std::string RulesExpectedText(const LotteryRules& rules, int stopTier,
                              std::optional<long double> expected);
class JsonObject;
void AddRulesExpectedJson(JsonObject& json, const LotteryRules& rules, int stopTier,
                          std::optional<long double> expected);

// "1 in 292,201,338.00": one ticket's odds, to two decimals.
std::string OddsText(long double chance);

// "--list-rules": a line a preset, its name, its lottery and its source.
std::string RulesListText();
