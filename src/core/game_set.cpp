#include "core/game_set.h"

#include <algorithm>
#include <span>

#include "core/number_reading.h"
#include "core/window_binding.h"

GameSet BuildGameSet(WindowBinding& window, const RunBounds& bounds) {
    GameSet set;
    for (int row = 0; row < kGameRows; ++row)
        set.QuickPickCount += window.IsQuickPick(row);
    set.GameCount = set.QuickPickCount;

    for (int row = 0; row < kGameRows; ++row) {
        if (window.IsQuickPick(row)) continue;
        // A short row leaves its numbers in the slot; the next favorite row is built over them.
        Game& game = set.Games[set.GameCount];
        std::int32_t stored = 0;
        for (int cell = 0; cell < kRowCells && stored < bounds.NumbersDrawn; ++cell) {
            const std::int32_t number = RoundHalfEven32(NumberInText(window.CellText(row, cell)));
            if (number > 0) game.Numbers[stored++] = number;
        }
        if (stored < bounds.NumbersDrawn) continue;

        auto numbers = std::span(game.Numbers).first(bounds.NumbersDrawn);
        std::sort(numbers.begin(), numbers.end());
        game.HasRepeat = std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end();
        game.Mask = NumberMask{};
        // A number outside the run's range is never drawn, so it stays out of the mask.
        for (std::int32_t number : numbers)
            if (number >= bounds.LowNumber && number <= bounds.HighNumber) game.Mask.Add(number);
        ++set.GameCount;
    }
    return set;
}

std::array<std::int32_t, kRowCells> GameNumbers(const Game& game, bool quickPick,
                                                std::int32_t numbersDrawn) {
    std::array<std::int32_t, kRowCells> numbers{};
    if (quickPick) ListMembers(game.Mask, numbers);
    else std::copy_n(game.Numbers.begin(), numbersDrawn, numbers.begin());
    return numbers;
}
