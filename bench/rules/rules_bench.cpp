// Game checks per second of a run of a rules file on one core, to set beside core_bench's
// run of the program's own lottery: the same shape (6 of 1-53, seven draws a week, ten
// games), and a two-drum lottery of 5 of 1-69 + 1 of 1-26. items_per_second is games checked
// per second; the label is the money won, a checksum that a speed change must leave alone.

#include <benchmark/benchmark.h>

#include <string>

#include "core/rules_run.h"

namespace {

constexpr std::uint64_t kSeed = 20240601;

RulesTier Tier(std::string name, std::vector<std::int32_t> matches, PrizeKind kind,
               std::int64_t cents) {
    return RulesTier{std::move(name), std::move(matches), kind, Money{cents}, 0};
}

LotteryRules OneDrum() {
    LotteryRules rules;
    rules.Drums = {{1, 53, 6, -1}};
    rules.Tiers = {Tier("6", {6}, PrizeKind::Jackpot, 0), Tier("5", {5}, PrizeKind::Fixed, 600'000),
                   Tier("4", {4}, PrizeKind::Fixed, 6'000), Tier("3", {3}, PrizeKind::Fixed, 500)};
    rules.TicketPrice = Money{100};
    rules.DrawsPerWeek = 7;
    rules.TicketsPerDraw = 1'000'000;
    rules.JackpotStart = Money{300'000'000};
    rules.JackpotGrowth = 0.3L;
    return rules;
}

LotteryRules TwoDrums() {
    LotteryRules rules = OneDrum();
    rules.Drums = {{1, 69, 5, -1}, {1, 26, 1, -1}};
    rules.Tiers = {Tier("5+1", {5, 1}, PrizeKind::Jackpot, 0),
                   Tier("4+1", {4, 1}, PrizeKind::Fixed, 5'000'000),
                   Tier("3+0", {3, 0}, PrizeKind::Fixed, 700),
                   Tier("0+1", {0, 1}, PrizeKind::Fixed, 400)};
    return rules;
}

void Play(benchmark::State& state, const LotteryRules& rules, bool quickPicks) {
    RulesRunSettings settings;
    settings.Weeks = static_cast<std::int32_t>(state.range(0));
    for (int g = 0; g < 10; ++g) {
        RulesGame game;
        game.QuickPick = quickPicks;
        for (std::size_t d = 0; d < rules.Drums.size(); ++d)
            for (std::int32_t i = 0; i < rules.Drums[d].Drawn; ++i)
                game.Picks[d].Add(rules.Drums[d].Low +
                                  (g + i * 8) % (rules.Drums[d].High - rules.Drums[d].Low + 1));
        settings.Games.push_back(game);
    }
    RulesTotals totals;
    for (auto _ : state) {
        RandomSource random(kSeed);
        totals = PlayRulesRun(rules, settings, random, nullptr);
        benchmark::DoNotOptimize(totals.TotalWon);
    }
    state.SetItemsProcessed(state.iterations() * totals.Tickets);
    state.SetLabel("won " + std::to_string(totals.TotalWon.hundredths));
}

void OneDrumFavorites(benchmark::State& state) {
    Play(state, OneDrum(), false);
}
void OneDrumQuickPicks(benchmark::State& state) {
    Play(state, OneDrum(), true);
}
void TwoDrumFavorites(benchmark::State& state) {
    Play(state, TwoDrums(), false);
}
void TwoDrumQuickPicks(benchmark::State& state) {
    Play(state, TwoDrums(), true);
}

} // namespace

BENCHMARK(OneDrumFavorites)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(OneDrumQuickPicks)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(TwoDrumFavorites)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(TwoDrumQuickPicks)->Arg(20'000)->Unit(benchmark::kMillisecond);
