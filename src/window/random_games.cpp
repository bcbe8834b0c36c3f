#include "window/random_games.h"

#include "core/number_format.h"
#include "core/random_games.h"
#include "core/run_bounds.h"
#include "kit/ez.h"
#include "msgbox/message_box.h"
#include "window/control_ids.h"
#include "window/layers.h"
#include "window/window_state.h"

namespace {

constexpr const char* Title = "Generate Random Games";

// A game cannot be filled with more numbers than its six boxes, nor from fewer numbers than
// it holds: say which, with the figures, instead of asking, and change nothing. The option boxes
// keep the numbers within 1 to 99 and one to nine per draw, so these are the only two ways.
bool CanFillGames(const RunBounds& bounds) {
    if (IsPlayable(bounds)) return true;
    const std::string reason =
        bounds.NumbersDrawn > kRowCells
            ? "A game cannot hold more than " + NumberText(kRowCells) +
                  " numbers per draw: " + NumberText(bounds.NumbersDrawn) + " are selected."
            : "The range " + NumberText(bounds.LowNumber) + " to " + NumberText(bounds.HighNumber) +
                  " holds fewer than " + NumberText(bounds.NumbersDrawn) + " numbers.";
    ShowOkBox(Title, reason, "Please change the options first");
    return false;
}

} // namespace

void GenerateRandomGames(WindowState& state) {
    RunBounds bounds = BoundsOf(state.Options);
    if (!CanFillGames(bounds)) return;
    if (AskYesNo(Title, "Populate all non-Quick Pick games?", "", 2, 0) != 1) return;

    if (state.CurrentLayer != GamesLayer) ShowLayer(state, GamesLayer);
    SeedRandom(state.Random);
    for (int row = 0; row < kGameRows; ++row) {
        if (EZ_GETCHECK(MainFormName, QuickPickCheckboxId(row)) != 0) continue;
        RandomRowEntries entries;
        RandomRow(state.Random, bounds, entries);
        for (int k = 0; k < kRowCells; ++k)
            EZ_SETTEXT(MainFormName, NumberBoxId(row, k),
                       entries[k] < kEmptyEntry ? FormatNumber(entries[k], "00") : "");
    }
}
