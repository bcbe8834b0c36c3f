#pragma once
// The money of a run: the prizes of each draw, the jackpot, the spending and the bank account.

#include <array>
#include <cstdint>

#include "core/money.h"
#include "core/options.h"
#include "core/random_source.h"
#include "core/totals.h"

struct DrawPrizes {
    Money Prize3;
    Money Prize4;
    Money Prize5;
};

// The jackpot never passes this many millions, far beyond any lottery, so its arithmetic and
// the win it books stay inside what Money holds (the win itself saturates beyond that).
inline constexpr std::int64_t kJackpotCeiling = 1'000'000'000'000;

// After this many roll-overs in a row the next step always resets the jackpot.
inline constexpr int kMostRollovers = 18;

// A prize's dollars are drawn from a band, then a coin adds fifty cents or nothing: $3.00 to
// $6.50, $45.00 to $80.50 and $4,000.00 to $8,000.50 for 3, 4 and 5 numbers.
struct PrizeBand {
    std::int32_t FewestDollars;
    std::int32_t MostDollars;
};
inline constexpr std::array<PrizeBand, 3> kPrizeBands = {{{3, 6}, {45, 80}, {4000, 8000}}};

// Coin then dollars, for the 3-, 4- and 5-number prizes in that order. Inline, like every draw
// from the run's generator, so its state never has to leave registers.
inline DrawPrizes DrawPrizesOfDraw(RandomSource& random) {
    auto prize = [&random](const PrizeBand& band) {
        const std::int32_t halfDollar = RandomInt(random, 0, 1);
        const std::int32_t dollars = RandomInt(random, band.FewestDollars, band.MostDollars);
        return Money{halfDollar * 50 + dollars * std::int64_t{100}};
    };
    DrawPrizes prizes;
    prizes.Prize3 = prize(kPrizeBands[0]);
    prizes.Prize4 = prize(kPrizeBands[1]);
    prizes.Prize5 = prize(kPrizeBands[2]);
    return prizes;
}

// What one roll-over adds: 0.11 (as a float) × Jackpot + JackpotStart, rounded half to even,
// as extended precision gives it.
std::int64_t JackpotIncrementExtended(std::int64_t jackpot, Money jackpotStart);

// The starting jackpot as the jackpot step uses it, worked out once for each JackpotStart
// rather than once a game: the run re-reads the option after every game, but it rarely changes.
struct JackpotRule {
    Money Start;                    // JackpotStart as read
    std::int64_t ResetMillions = 0; // the jackpot after a reset
    std::int64_t StartMillions = 0; // JackpotStart when it is whole millions below 2^36
    bool IncrementIsExact = false;  // whether the integer increment below applies
};

inline constexpr std::int64_t kExactJackpotLimit = std::int64_t{1} << 36;

constexpr std::int64_t ClampJackpot(std::int64_t millions) {
    return millions > kJackpotCeiling    ? kJackpotCeiling
           : millions < -kJackpotCeiling ? -kJackpotCeiling
                                         : millions;
}

constexpr JackpotRule JackpotRuleOf(Money jackpotStart) {
    const std::int64_t startMillions = jackpotStart.hundredths / 100;
    return {jackpotStart, ClampJackpot(WholeUnits(jackpotStart)), startMillions,
            jackpotStart.hundredths % 100 == 0 && startMillions > -kExactJackpotLimit &&
                startMillions < kExactJackpotLimit};
}

// The jackpot after one roll-over. In integers where the extended-precision sum is exact
// (whole millions, below 2^36), so the roll-over that most games take costs no library call
// and stays far below the ceiling. 0.11f is 7381975 / 2^26.
inline std::int64_t JackpotAfterRollover(std::int64_t jackpot, const JackpotRule& rule) {
    constexpr int kShift = 26;
    if (!rule.IncrementIsExact || jackpot < 0 || jackpot >= kExactJackpotLimit)
        return ClampJackpot(jackpot + JackpotIncrementExtended(jackpot, rule.Start));
    const std::int64_t product = 7381975 * jackpot;
    const std::int64_t increment = (product >> kShift) + rule.StartMillions;
    const std::int64_t rest = product & ((std::int64_t{1} << kShift) - 1);
    const std::int64_t half = std::int64_t{1} << (kShift - 1);
    return jackpot + increment + (rest > half || (rest == half && (increment & 1) != 0));
}

// The jackpot after 0 to 18 roll-overs in a row from a reset, worked out when the run starts
// and again only when JackpotStart changes: the step after every game is then a count and a
// look-up, where the roll-over arithmetic would cost more than checking the game.
struct JackpotChain {
    JackpotRule Rule;
    std::array<std::int64_t, kMostRollovers + 1> Millions{};
    // False after JackpotStart changed in the middle of a chain: the entries from the current
    // one on go on from the jackpot as it stood, those before it are stale until the next reset.
    bool FromReset = true;
};

inline JackpotChain ChainFromReset(Money jackpotStart) {
    JackpotChain chain;
    chain.Rule = JackpotRuleOf(jackpotStart);
    chain.Millions[0] = chain.Rule.ResetMillions;
    for (int k = 1; k <= kMostRollovers; ++k)
        chain.Millions[k] = JackpotAfterRollover(chain.Millions[k - 1], chain.Rule);
    return chain;
}

struct MoneyState {
    Money CostPerDraw;              // GameCount × CostToPlay
    std::int32_t RolloverCount = 0; // roll-overs since the last reset, 0..18
    float InterestFactor = 0;       // 1 + BankInterest / 100; 0: no interest
    JackpotChain Chain;

    // In whole millions of dollars. Looked up when a win needs it rather than stored after
    // every game.
    std::int64_t Jackpot() const { return Chain.Millions[RolloverCount]; }
};

MoneyState SetUpMoney(std::int32_t gameCount, const SimulationOptions& options);

// JackpotStart as read after the game; a change counts from the next roll-over or reset.
inline void FollowJackpotStart(MoneyState& state, Money jackpotStart) {
    if (jackpotStart == state.Chain.Rule.Start) return;
    state.Chain.Rule = JackpotRuleOf(jackpotStart);
    for (int k = state.RolloverCount + 1; k <= kMostRollovers; ++k)
        state.Chain.Millions[k] =
            JackpotAfterRollover(state.Chain.Millions[k - 1], state.Chain.Rule);
    state.Chain.FromReset = false;
}

// The chain anew from a reset when the jackpot has just reset on a stale chain. Out of line,
// so the loop tests only the flag, which a predictor learns, and not first the count, which
// follows the random draw.
void RenewStaleChain(MoneyState& state, Money jackpotStart);

inline void SettleJackpot(MoneyState& state, Money jackpotStart) {
    if (!state.Chain.FromReset) RenewStaleChain(state, jackpotStart);
}

// The jackpot after a game that did not end the run: reset after a 6-number match, else a
// roll-over when rolloverDraw (RandomInt(0, 18)) is above RolloverCount, else a reset.
// Inline and without a branch on the draw, which no predictor can guess: one step per game.
inline void ResetJackpot(MoneyState& state, Money jackpotStart) {
    FollowJackpotStart(state, jackpotStart);
    state.RolloverCount = 0;
    SettleJackpot(state, jackpotStart);
}

inline void StepJackpotOn(MoneyState& state, bool rollsOver, Money jackpotStart) {
    FollowJackpotStart(state, jackpotStart);
    // A mask, not a branch: the draw is random, and a branch on it would be mispredicted at
    // about every fifth game.
    state.RolloverCount = (state.RolloverCount + 1) & -static_cast<std::int32_t>(rollsOver);
    SettleJackpot(state, jackpotStart);
}

inline void StepJackpot(MoneyState& state, std::int32_t rolloverDraw, Money jackpotStart) {
    StepJackpotOn(state, rolloverDraw > state.RolloverCount, jackpotStart);
}

// Whether the roll-over draw RandomInt(0, 18) made from this word is above the count, read
// from the word without the multiply: it is exactly when the word's top 32 bits reach
// ⌈(count + 1) × 2^32 / 19⌉ (2^32, out of reach, after the most roll-overs).
inline bool RollsOverOn(std::uint64_t word, std::int32_t rolloverCount) {
    static constexpr auto kLeastWords = [] {
        std::array<std::uint64_t, kMostRollovers + 1> least{};
        for (std::uint64_t k = 0; k <= kMostRollovers; ++k)
            least[k] = ((k + 1) << 32) / 19 + (((k + 1) << 32) % 19 != 0);
        return least;
    }();
    return (word >> 32) >= kLeastWords[rolloverCount];
}

inline void SpendDraw(const MoneyState& state, SimulationTotals& totals) {
    totals.TotalSpent += state.CostPerDraw;
    totals.BankBalance += state.CostPerDraw;
}

// A win of 3 to 6 matches, credited to its class and its source. Inline, as every step the
// run takes with its money state, so that state never leaves the run's registers.
inline void BookWin(std::int32_t matches, bool quickPick, const DrawPrizes& prizes,
                    std::int64_t jackpotMillions, SimulationTotals& totals) {
    Money amount;
    if (matches == 6) {
        amount = MoneyFromUnits(jackpotMillions * 1'000'000.0L);
        totals.JackpotWinnings += amount;
    } else {
        const Money classPrizes[3] = {prizes.Prize3, prizes.Prize4, prizes.Prize5};
        amount = classPrizes[matches - 3];
        totals.ClassWinnings[matches - 3] += amount;
    }
    totals.TotalWon += amount;
    totals.SourceWinnings[quickPick ? 1 : 0] += amount;
}

inline void AddYearlyInterest(const MoneyState& state, SimulationTotals& totals) {
    if (state.InterestFactor <= 0 || IsSaturated(totals.BankBalance)) return;
    totals.BankBalance =
        MoneyFromUnits(static_cast<long double>(state.InterestFactor) * Units(totals.BankBalance));
}
