#include "core/game_set.h"

#include <algorithm>
#include <cstdint>

#include "core/number_reading.h"
#include "core/window_binding.h"

namespace {

constexpr std::uint8_t SlotOf(std::int32_t number) {
    return number >= 1 && number <= 99 ? static_cast<std::uint8_t>(number) : 0;
}

} // namespace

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

        game.Numbers = GameNumbers(game, stored);
        game.Slots.fill(0);
        // A number stored twice (a hand-edited settings file) matches once: a game of six 5s
        // must not win the jackpot on a single drawn 5. Sorted, a repeat follows its twin.
        for (std::int32_t p = 0; p < stored && p < kRowCells; ++p)
            if (p == 0 || game.Numbers[p] != game.Numbers[p - 1])
                game.Slots[p] = SlotOf(game.Numbers[p]);
        ++set.GameCount;
    }
    return set;
}

std::array<std::int32_t, kRowCells> GameNumbers(const Game& game, std::int32_t numbersDrawn) {
    // Positions past NumbersDrawn sort last and then read 0, as the game set holds them.
    std::array<std::int32_t, kRowCells> numbers = game.Numbers;
    for (int p = numbersDrawn; p < kRowCells; ++p)
        numbers[p] = INT32_MAX;
    std::sort(numbers.begin(), numbers.end());
    for (int p = numbersDrawn; p < kRowCells; ++p)
        numbers[p] = 0;
    return numbers;
}
