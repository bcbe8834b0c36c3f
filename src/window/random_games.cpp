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

// A game cannot be filled from fewer numbers than it holds, nor with more than its six
// boxes: say so instead of asking, and change nothing.
bool CanFillGames(const RunBounds& bounds) {
    if (IsPlayable(bounds)) return true;
    ShowOkBox(Title,
              "A game of " + NumberText(bounds.NumbersDrawn) +
                  " different numbers cannot be drawn from " + NumberText(bounds.LowNumber) +
                  " to " + NumberText(bounds.HighNumber) + ".",
              "A game holds 1 to 6 numbers: please change the options first");
    return false;
}

} // namespace

void GenerateRandomGames() {
    RunBounds bounds = BoundsOf(Options);
    if (!CanFillGames(bounds)) return;
    if (AskYesNo(Title, "Populate all non-Quick Pick games?", "", 2, 0) != 1) return;

    if (CurrentLayer != GamesLayer) ShowLayer(GamesLayer);
    SeedRandom(Random);
    for (int row = 0; row < GameRows; ++row) {
        if (EZ_GETCHECK(MainFormName, QuickPickCheckboxId(row)) != 0) continue;
        RandomRowEntries entries;
        RandomRow(Random, bounds, entries);
        for (int k = 0; k < NumbersPerGame; ++k)
            EZ_SETTEXT(MainFormName, NumberBoxId(row, k),
                       entries[k] < kEmptyEntry ? FormatNumber(entries[k], "00") : "");
    }
}
