#pragma once
// A lottery described by its rules file: its drums, the tiers of matches that win and what
// each pays, the ticket price, and the sales that the pari-mutuel prizes and the jackpot
// depend on. The program's own lottery stays in SimulationOptions; this is the second
// kind of run, beside it.

#include <cstdint>
#include <string>
#include <vector>

#include "core/money.h"

// At most four drums of numbers 1..99, so that a game's picks and a draw fit in NumberMasks.
inline constexpr std::size_t kMostDrums = 4;
inline constexpr std::int32_t kHighestBall = 99;

struct RulesDrum {
    std::int32_t Low = 1;
    std::int32_t High = 1;
    std::int32_t Drawn = 1; // balls drawn; a game picks as many from a drum of its own
    // Not -1: a bonus drum. Its balls are drawn from those the drum of that index left, a game
    // picks nothing from it, and it matches the game's picks of that drum.
    std::int32_t LeftOf = -1;

    bool IsBonus() const { return LeftOf >= 0; }
};

enum class PrizeKind {
    Fixed,   // pays Amount
    Pool,    // PoolShare of the draw's sales, split among the draw's winners of the tier
    Jackpot, // the jackpot, split among its winners, then reset to its start
};

inline constexpr std::int32_t kAnyMatches = -1; // a tier that wins whatever that drum matched

struct RulesTier {
    std::string Name;                  // the matches per drum joined by "+": "5+1", "4+*"
    std::vector<std::int32_t> Matches; // per drum, in the drums' order; kAnyMatches: any
    PrizeKind Kind = PrizeKind::Fixed;
    Money Amount;              // a fixed tier's prize
    long double PoolShare = 0; // a pool tier's share of a draw's sales: 0.05 for 5 %
};

struct LotteryRules {
    std::string Name;   // what the file calls the lottery
    std::string Source; // where its prize table comes from, and as of when
    std::vector<RulesDrum> Drums;
    std::vector<RulesTier> Tiers; // as listed, the best prize first by custom
    Money TicketPrice;
    std::int32_t DrawsPerWeek = 1;
    std::int64_t TicketsPerDraw = 0; // everyone's tickets: the other winners come from these
    Money JackpotStart;
    long double JackpotGrowth = 0; // share of a draw's sales added when no one wins the jackpot
};

// The tier paying the jackpot, or -1.
int JackpotTier(const LotteryRules& rules);

// Matches of every drum as one index, drum 0 counting fastest: the place of a pattern in the
// tables of pattern odds and of tiers.
std::size_t PatternCount(const LotteryRules& rules);

// The matches per drum of a pattern index.
std::vector<std::int32_t> PatternMatches(const LotteryRules& rules, std::size_t index);

// Every pattern that wins the tier.
std::vector<std::size_t> TierPatterns(const LotteryRules& rules, const RulesTier& tier);
