#pragma once
// A run of a lottery of a rules file: every draw of every week, each game checked against the
// drums, its tier paid as the rules say, the jackpot grown or reset as everyone's tickets
// decide.
//
// Everyone else's tickets are modelled, not played: a pool tier's other winners, and the
// jackpot's, are a Poisson count of mean tickets sold × the tier's odds, drawn for each of
// the player's winning tickets alone (the player's few tickets are taken as a drop in the
// sales, so two of them never split one prize); when no game of the player wins the jackpot,
// someone else does with chance 1 - e^-mean. A share is rounded down to the cent.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/lottery_rules.h"
#include "core/number_mask.h"
#include "core/random_source.h"
#include "core/year_series.h"

struct RulesGame {
    bool QuickPick = false;
    std::array<NumberMask, kMostDrums> Picks{}; // a favourite's numbers per drum; none on a bonus
};

struct RulesRunSettings {
    std::int32_t Weeks = 1;
    std::vector<RulesGame> Games;
    int StopTier = -1; // not -1: the run ends after the first draw in which a game wins it
};

struct RulesTotals {
    std::int64_t Draws = 0;
    std::int64_t Tickets = 0;
    std::vector<std::int64_t> TierHits; // per tier
    std::vector<Money> TierWon;         // per tier
    Money TotalWon;
    Money TotalSpent;
    Money FavouritesWon;
    Money QuickPicksWon;
    Money Jackpot; // the jackpot as the next draw would start it
    bool ReachedTarget = false;
    bool Stopped = false; // asked to stop before the weeks were played
};

// Plays the run from the random source as it stands; stopRequested is asked between weeks.
// With a series, the money and the jackpot are recorded as the run starts and at the end of
// every year of 52 weeks.
RulesTotals PlayRulesRun(const LotteryRules& rules, const RulesRunSettings& settings,
                         RandomSource& random, const std::function<bool()>& stopRequested,
                         YearSeries* series = nullptr);

// The sample of the run's money as it stands, for its yearly series.
YearSample RulesYearSample(const LotteryRules& rules, const RulesTotals& totals);

// The years of that many draws, as the Results page counts years: 52 weeks each.
long double YearsOfDraws(const LotteryRules& rules, std::int64_t draws);

// Mean other winners of a tier of that chance per ticket in one draw.
long double OtherWinnersMean(const LotteryRules& rules, long double chance);

// A pool tier's pool in one draw: its share of the draw's sales, to the cent.
Money TierPool(const LotteryRules& rules, const RulesTier& tier);

// What the jackpot grows by in a draw no one wins it, to the cent.
Money JackpotGrowthPerDraw(const LotteryRules& rules);
