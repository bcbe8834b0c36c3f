#include "window/control_ids.h"
#include "window/layer_controls.h"

#include <string>

namespace {

// Games 1 to 5 stand in the left block, 6 to 10 in the right one, 27.25 columns further;
// lines are 1.625 rows apart.
float BlockColumn(int row) {
    return 27.25f * static_cast<float>(row / 5);
}
float LineRow(int row) {
    return 1.625f * static_cast<float>(row % 5);
}

std::string GameName(int row) {
    return "Game " + std::to_string(row + 1);
}

} // namespace

std::vector<ControlDesign> GamesLayerControls() {
    std::vector<ControlDesign> controls;
    for (int r = 0; r < kGameRows; ++r) {
        const std::string game = GameName(r);
        controls.push_back(
            Named({QuickPickCheckboxId(r), ControlKind::Checkbox, 6.25f + BlockColumn(r),
                   4.75f + LineRow(r), 2, 1, "", "T", PlainFont, -1, -1, true},
                  game + " Quick Pick"));
        for (int k = 0; k < kRowCells; ++k)
            controls.push_back(Named({NumberBoxId(r, k), ControlKind::EditBox,
                                      8.75f + BlockColumn(r) + 3.25f * static_cast<float>(k),
                                      4.625f + LineRow(r), 3, 1.25f, "", "CENST"},
                                     game + ", number " + std::to_string(k + 1)));
    }
    controls.push_back(Named(TitleLabel(GamesTitleId, "Games"), "Games page"));
    controls.push_back(
        Named({WeeksBoxId, ControlKind::EditBox, 29.75f, 13.125f, 8.5f, 1.125f, "", "EST"},
              "Weeks to Play"));
    controls.push_back(
        Named({StopOnBoxId, ControlKind::EditBox, 49.75f, 13.125f, 2.75f, 1.25f, "", "ENST[1]"},
              "Stop on Match"));
    controls.push_back(
        Caption(WeeksCaptionId, 8.25f, 13.25f, 21, "Weeks to Play (1 to 20,000,000):"));
    controls.push_back(Caption(StopOnCaptionId, 39.25f, 13.25f, 10, "Stop on Match:"));
    controls.push_back({HintLineId, ControlKind::Label, 9, 14.5f, 43.5f, 1,
                        "F2 - Auto-Generate Games  F3 - Clear Games  F4 - Start", "CI",
                        FiguresFont});
    for (int r = 0; r < kGameRows; ++r)
        controls.push_back(Named(Caption(GameNumberLabelId(r + 1), 3.5f + BlockColumn(r),
                                         4.75f + LineRow(r), 2.25f, std::to_string(r + 1), "CI"),
                                 GameName(r)));
    controls.push_back(Named(Caption(LeftQuickPickHeadId, 6.125f, 3.625f, 2.25f, "QP", "CI"),
                             "Quick Pick, games 1 to 5"));
    controls.push_back(Named(Caption(RightQuickPickHeadId, 33.375f, 3.625f, 2.25f, "QP", "CI"),
                             "Quick Pick, games 6 to 10"));
    return controls;
}
