#pragma once
// The run's loop over weeks, draws and games, where nearly all of a run's time goes.

#include <array>
#include <cstdint>

#include "core/game_set.h"
#include "core/instruction_set.h"
#include "core/money_rules.h"
#include "core/options.h"
#include "core/random_games.h"
#include "core/random_source.h"
#include "core/range_mask.h"
#include "core/run_bounds.h"
#include "core/totals.h"
#include "core/window_binding.h"

struct Ending {
    enum How { AllWeeks, Stopped, Target } how = AllWeeks;
    std::int32_t game = 0;
    std::int32_t matches = 0;
    std::array<std::int32_t, kRowCells>
        numbers{}; // the target's game, as its winning text shows it
};

namespace play_weeks_detail {

// StopOn 0 (never) as a count that no game reaches.
constexpr std::int32_t TargetOf(std::int32_t stopOn) {
    return stopOn > 0 ? stopOn : -1;
}

// Inlined whole into each build below, so each build counts matches with its own
// instructions. The generator and the money state are locals that nothing else can reach,
// and the binding's yield after every game is its own class's, inlined, so that call does not
// force them out to memory.
template <bool Popcnt, bool Wide, class Binding>
[[gnu::always_inline]] inline Ending
PlayWeeksWith(const SimulationOptions& options, SimulationTotals& totals, Binding& window,
              RandomSource& random, const RunBounds& bounds, const GameSet& games) {
    MoneyState money = SetUpMoney(games.GameCount, options);
    const RangePicker picker(bounds);
    const std::int32_t quickPicks = games.QuickPickCount;
    const std::int32_t gameCount = games.GameCount;
    std::array<RangeMask<Wide>, kGameRows> masks{};
    for (std::int32_t g = quickPicks; g < gameCount; ++g)
        masks[g] = GameMask<Wide>(games.Games[g], bounds);

    // The count that ends the run, renewed only when StopOn changes, so a game makes one
    // compare that rarely holds. Tested as StopOn > 0 and the count, the compiler may test the
    // count first, which a run that never stops mispredicts at about every other game.
    std::int32_t stopOn = options.StopOn;
    std::int32_t target = TargetOf(stopOn);

    const std::int32_t weeks = options.WeeksToPlay;
    for (std::int32_t week = 1; week <= weeks; ++week) {
        const std::int32_t draws = options.DrawsPerWeek;
        for (std::int32_t draw = 1; draw <= draws; ++draw) {
            const DrawPrizes prizes = DrawPrizesOfDraw(random);
            FillQuickPicks(random, picker, std::span(masks.data(), quickPicks));
            const RangeMask<Wide> drawn = PickMask<Wide>(random, picker);
            ++totals.DrawCount;
            SpendDraw(money, totals);

            for (std::int32_t g = 0; g < gameCount; ++g) {
                const std::int32_t matches = CommonNumbers<Popcnt>(masks[g], drawn);
                ++totals.MatchCount[matches];
                if (matches >= 3) BookWin(matches, g < quickPicks, prizes, money.Jackpot(), totals);
                // A stop request seen with a target hit wins: the user asked first.
                if (window.Yield()) return {Ending::Stopped, g, matches, {}};
                // Read beside StopOn, right after the yield that may change both.
                const Money jackpotStart = options.JackpotStart;
                if (options.StopOn != stopOn) target = TargetOf(stopOn = options.StopOn);
                if (matches == target)
                    return {Ending::Target, g, matches,
                            g < quickPicks ? MaskNumbers(masks[g], picker.Low)
                                           : GameNumbers(games.Games[g], bounds.NumbersDrawn)};
                if (matches == 6)
                    ResetJackpot(money, jackpotStart);
                else
                    StepJackpotOn(money, RollsOverOn(random.NextWord(), money.RolloverCount),
                                  jackpotStart);
            }
        }
        totals.Years = static_cast<float>(week / 52.0L);
        if (week % 52 == 0) {
            AddYearlyInterest(money, totals);
            window.YearEnded(week / 52, totals);
        }
    }
    return {};
}

template <bool Popcnt, class Binding>
[[gnu::always_inline]] inline Ending
PlayFromCopy(const SimulationOptions& options, SimulationTotals& totals, Binding& window,
             RandomSource& source, const RunBounds& bounds, const GameSet& games) {
    RandomSource random = source;
    const Ending ending =
        IsWideRange(bounds)
            ? PlayWeeksWith<Popcnt, true>(options, totals, window, random, bounds, games)
            : PlayWeeksWith<Popcnt, false>(options, totals, window, random, bounds, games);
    source = random;
    return ending;
}

template <class Binding>
[[gnu::noinline]] Ending PlayBaseline(const SimulationOptions& options, SimulationTotals& totals,
                                      Binding& window, RandomSource& random,
                                      const RunBounds& bounds, const GameSet& games) {
    return PlayFromCopy<false>(options, totals, window, random, bounds, games);
}

template <class Binding>
#if defined(__x86_64__)
[[gnu::target("popcnt,bmi,bmi2")]]
#endif
[[gnu::noinline]] Ending
PlayPopcntBmi2(const SimulationOptions& options, SimulationTotals& totals, Binding& window,
               RandomSource& random, const RunBounds& bounds, const GameSet& games) {
    return PlayFromCopy<true>(options, totals, window, random, bounds, games);
}

} // namespace play_weeks_detail

// Plays every week until the last, a stop request or the target. Every build of the loop draws
// the same words in the same order, so the results do not depend on the instructions chosen.
// A template on the binding, so a binding class marked final has its yield inlined into the
// loop: each caller instantiates it for its own binding, the window's code for the window's.
template <class Binding>
Ending PlayWeeks(InstructionSet instructions, const SimulationOptions& options,
                 SimulationTotals& totals, Binding& window, RandomSource& random,
                 const RunBounds& bounds, const GameSet& games) {
    return instructions == InstructionSet::PopcntBmi2
               ? play_weeks_detail::PlayPopcntBmi2(options, totals, window, random, bounds, games)
               : play_weeks_detail::PlayBaseline(options, totals, window, random, bounds, games);
}
