#include "tight_loop.h"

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

// The bits of both words, counted together in one SWAR pass: the build targets every x86-64,
// where std::popcount is a library call.
int CommonNumbers(const Mask& a, const Mask& b) {
    auto bytes = [](std::uint64_t x) {
        x -= (x >> 1) & 0x5555555555555555;
        x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
        return (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0f;
    };
    return static_cast<int>(
        ((bytes(a.low & b.low) + bytes(a.high & b.high)) * 0x0101010101010101) >> 56);
}

} // namespace

SimulationTotals PlayTightLoop(const SimulationOptions& options, const GameGrid& grid,
                               std::uint64_t seed) {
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
    MoneyState money = SetUpMoney(gameCount, options);
    const JackpotRule rule = JackpotRuleOf(options.JackpotStart);
    const std::int64_t resetJackpot = rule.ResetMillions;
    std::int64_t jackpot = money.Jackpot;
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
                if (matches >= 3) {
                    money.Jackpot = jackpot;
                    BookWin(matches, g < quickPicks, prizes, money, totals);
                }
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
