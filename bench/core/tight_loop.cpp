#include "tight_loop.h"

#include <bit>
#include <string>

#include "core/money_rules.h"
#include "core/random_source.h"

namespace {

struct Mask {
    std::uint64_t low = 0, high = 0; // numbers 0..63 and 64..127
};

// NumbersDrawn distinct numbers of the range, each pick repeated until it is new.
Mask PickMask(RandomSource& random, std::int32_t low, std::int32_t high, std::int32_t count) {
    Mask mask;
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t pick;
        std::uint64_t bit;
        do {
            pick = RandomInt(random, low, high);
            bit = std::uint64_t{1} << (pick & 63);
        } while (((pick < 64 ? mask.low : mask.high) & bit) != 0);
        (pick < 64 ? mask.low : mask.high) |= bit;
    }
    return mask;
}

int CommonNumbers(const Mask& a, const Mask& b) {
    return std::popcount(a.low & b.low) + std::popcount(a.high & b.high);
}

} // namespace

// Built for processors with popcnt, as the core's fast path is.
#if defined(__x86_64__)
[[gnu::target("popcnt")]]
#endif
SimulationTotals
PlayTightLoop(const SimulationOptions& options, const GameGrid& grid, std::uint64_t seed) {
    const std::int32_t low = options.LowNumber, high = options.HighNumber;
    const std::int32_t drawn = options.NumbersDrawn;
    Mask games[kGameRows];
    std::int32_t quickPicks = 0;
    for (const GameRow& row : grid)
        quickPicks += row.QuickPick;
    std::int32_t gameCount = quickPicks;
    for (const GameRow& row : grid) {
        if (row.QuickPick) continue;
        for (std::int32_t cell = 0; cell < drawn; ++cell) {
            const int number = std::stoi(row.Cells[cell]);
            (number < 64 ? games[gameCount].low : games[gameCount].high) |= std::uint64_t{1}
                                                                            << (number & 63);
        }
        ++gameCount;
    }

    RandomSource random(seed);
    SimulationTotals totals;
    totals.QuickPickCount = quickPicks;
    totals.GameCount = gameCount;
    const MoneyState money = SetUpMoney(gameCount, options);
    const JackpotRule rule = JackpotRuleOf(options.JackpotStart);
    const std::int64_t resetJackpot = rule.ResetMillions;
    std::int64_t jackpot = resetJackpot;
    std::int32_t rollovers = 0;
    const std::int32_t stopOn = options.StopOn;
    for (std::int32_t week = 1; week <= options.WeeksToPlay; ++week) {
        for (std::int32_t draw = 0; draw < options.DrawsPerWeek; ++draw) {
            const DrawPrizes prizes = DrawPrizesOfDraw(random);
            for (std::int32_t g = 0; g < quickPicks; ++g)
                games[g] = PickMask(random, low, high, drawn);
            const Mask draws = PickMask(random, low, high, drawn);
            ++totals.DrawCount;
            SpendDraw(money, totals);
            for (std::int32_t g = 0; g < gameCount; ++g) {
                const int matches = CommonNumbers(games[g], draws);
                ++totals.MatchCount[matches];
                if (matches >= 3) BookWin(matches, g < quickPicks, prizes, jackpot, totals);
                if (stopOn > 0 && matches == stopOn) return totals;
                if (matches == 6) {
                    jackpot = resetJackpot;
                    rollovers = 0;
                    continue;
                }
                const bool rollsOver = RandomInt(random, 0, 18) > rollovers;
                const std::int64_t grown = JackpotAfterRollover(jackpot, rule);
                jackpot = rollsOver ? grown : resetJackpot;
                rollovers = rollsOver ? rollovers + 1 : 0;
            }
        }
        totals.Years = static_cast<float>(week / 52.0L);
        if (week % 52 == 0) AddYearlyInterest(money, totals);
    }
    return totals;
}

std::int64_t PlayGeneratorSteps(const SimulationOptions& options, const GameGrid& grid,
                                std::uint64_t seed) {
    std::int32_t quickPicks = 0, gameCount = 0;
    for (const GameRow& row : grid) {
        quickPicks += row.QuickPick;
        gameCount += row.QuickPick || !row.Cells[0].empty();
    }
    const std::int32_t low = options.LowNumber, high = options.HighNumber;
    RandomSource random(seed);
    std::uint64_t sum = 0;
    for (std::int64_t draw = 0; draw < std::int64_t{options.WeeksToPlay} * options.DrawsPerWeek;
         ++draw) {
        for (int prize = 0; prize < 6; ++prize)
            sum += random.NextWord();
        for (std::int32_t g = 0; g <= quickPicks; ++g)
            sum += PickMask(random, low, high, options.NumbersDrawn).low;
        for (std::int32_t g = 0; g < gameCount; ++g)
            sum += random.NextWord() >> 32;
    }
    return static_cast<std::int64_t>(sum);
}
