#include "window/control_ids.h"
#include "window/layer_controls.h"

namespace {

// The five buttons stand just below the skin's top strip, six columns apart; black captions on
// white faces.
ControlDesign OwnerDrawnButton(int id, float column, float width, const char* text) {
    return {id,        ControlKind::OwnerDrawnButton,
            column,    1.125f,
            width,     1.25f,
            text,      "AT",
            PlainFont, 0,
            15,        true};
}

// The hot spots lie exactly over the skin's 12 x 12 minimize and close glyphs and draw nothing.
ControlDesign HotSpot(int id, float column, const char* spokenName) {
    return Named(
        {id, ControlKind::HotSpot, column, 0.25f, 1.5f, 0.75f, "", "?AI", PlainFont, -1, -1, true},
        spokenName);
}

} // namespace

std::vector<ControlDesign> CommonControls() {
    return {
        OwnerDrawnButton(StartStopButtonId, 33, 6, "Start"),
        OwnerDrawnButton(GamesButtonId, 39, 6, "Games"),
        OwnerDrawnButton(ResultsButtonId, 45, 6, "Results"),
        OwnerDrawnButton(OptionsButtonId, 51, 6, "Options"),
        Named(OwnerDrawnButton(HelpButtonId, 57, 3.25f, "?"), "Help"),
        HotSpot(MinimizeHotSpotId, 57, "Minimize"),
        HotSpot(CloseHotSpotId, 58.75f, "Close"),
        // Created empty: the settings load writes the version text, white on the banner.
        {VersionLineId, ControlKind::Label, 9.75f, 2.125f, 11.5f, 0.875f, "", "CI", VersionFont, 15,
         15},
    };
}
