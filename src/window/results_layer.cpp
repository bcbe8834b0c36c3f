#include "window/control_ids.h"
#include "window/layer_controls.h"

#include <string>
#include <utility>

// The value labels carry neither "C" nor "L": their figures start at the left edge of the box,
// right after the caption that names them, which is how the kit aligns such a label.

namespace {

std::string Numbers(int n) {
    return std::to_string(n) + " numbers";
}

// The match line of n numbers stands 1.125 rows below the one of n - 1.
float MatchLineRow(int n) {
    return 5.25f + 1.125f * static_cast<float>(n - 3);
}

// A figure alone says nothing to a screen reader: it is read out by what it counts.
ControlDesign Figure(int id, float column, float row, float width, const char* text,
                     std::string spokenName) {
    return Named({id, ControlKind::Label, column, row, width, 1, text, "I", FiguresFont},
                 std::move(spokenName));
}

} // namespace

std::vector<ControlDesign> ResultsLayerControls() {
    std::vector<ControlDesign> controls{
        Named(TitleLabel(ResultsTitleId, "Results"), "Results page"),
        Figure(DrawCountLabelId, 18.75f, 4.125f, 10.5f, "0", "Current Game"),
        Figure(YearsLabelId, 41.25f, 4.125f, 7.25f, "0", "Time in Years"),
        Caption(DrawCountCaptionId, 9, 4.125f, 9.5f, "Current Game:"),
        Caption(YearsCaptionId, 32.25f, 4.125f, 9, "Time in Years:"),
        Caption(BankValueCaptionId, 6.75f, 13.875f, 33.5f,
                "Your lotto money in a bank account would have paid:"),
    };
    for (int n = 3; n <= 6; ++n)
        controls.push_back(Caption(MatchCaptionId(n), 6, MatchLineRow(n), 15.75f,
                                   "You matched " + std::to_string(n) + " numbers:"));
    for (int n = 3; n <= 6; ++n)
        controls.push_back(
            Named(Caption(TimesToWinCaptionId(n), 32.75f, MatchLineRow(n), 7.5f, "times to win"),
                  "times to win with " + Numbers(n)));
    for (int n = 3; n <= 6; ++n)
        controls.push_back(Figure(MatchCountLabelId(n), 22.25f, MatchLineRow(n), 10.5f, "0",
                                  Numbers(n) + " matched"));
    for (int n = 3; n <= 6; ++n)
        controls.push_back(Figure(MatchMoneyLabelId(n), 40.75f, MatchLineRow(n), 13, "$0.00",
                                  "Won with " + Numbers(n)));
    controls.insert(
        controls.end(),
        {
            Figure(FavoritesWonLabelId, 5.5f, 10.625f, 13, "$0.00", "Won by your favorites"),
            Figure(QuickPicksWonLabelId, 21.25f, 10.625f, 13, "$0.00", "Won by Quick Picks"),
            Figure(TotalWonLabelId, 40.75f, 10.625f, 13, "$0.00", "Total won"),
            Figure(TotalSpentLabelId, 40.75f, 11.875f, 13, "$0.00", "Total spent"),
            Figure(ReturnPerDollarLabelId, 40.75f, 12.875f, 13, "$0.00",
                   "Got back per dollar spent"),
            Figure(BankValueLabelId, 40.75f, 13.875f, 13, "$0.00", "Paid by a bank account"),
            Caption(TotalWonCaptionId, 36.25f, 10.625f, 4, "Total:"),
            Caption(TotalSpentCaptionId, 28, 11.875f, 12.25f, "Total Dollars Spent:"),
            Caption(ReturnPerDollarCaptionId, 13.25f, 12.875f, 27,
                    "For every $0.00 you spent, you got back:"),
            Caption(FavoritesWonHeadId, 4.375f, 9.75f, 15.25f, "Your Favorites Won", "CI"),
            Caption(QuickPicksWonHeadId, 20.125f, 9.75f, 15.25f, "Quick Picks Won", "CI"),
            Named(PageFrame(ResultsFrameId), "Results page frame"),
        });
    return controls;
}
