#include "window/common_buttons.h"

#include "kit/ez.h"
#include "window/control_ids.h"
#include "window/enter_as_tab.h"
#include "window/layers.h"
#include "window/run_in_window.h"
#include "window/window_state.h"

namespace {

struct PageButton {
    int id;
    int layer;
    int focus; // the control that takes the focus when the page shows
    const char* tooltip;
};

constexpr PageButton PageButtons[] = {
    {GamesButtonId, GamesLayer, NumberBoxId(0, 0), "Set game numbers and duration"},
    {ResultsButtonId, ResultsLayer, StartStopButtonId, "Examine simulation results"},
    {OptionsButtonId, OptionsLayer, LowNumberBoxId, "Set simulation options"},
};

// The caption says what a click does: "Start" starts a run, anything else stops it.
void HandleStartStop(int code) {
    bool idle = EZ_GETTEXT(MainFormName, StartStopButtonId) == "Start";
    if (code == EZCode::Click) {
        if (idle)
            RunSimulationInWindow();
        else
            StopRequested = 1;
    }
    if (code == EZCode::TooltipRequest)
        EZ_SETTOOLTIP(idle ? "Start the simulation" : "Stop the simulation");
}

void HandlePageButton(const PageButton& button, int code) {
    if (code == EZCode::Click) {
        ShowLayer(button.layer);
        EZ_SETFOCUS(MainFormName, button.focus);
    }
    if (code == EZCode::TooltipRequest) EZ_SETTOOLTIP(button.tooltip);
}

void HandleHelpButton(int code) {
    if (code == EZCode::Click) ShowHelpTopic();
    if (code == EZCode::TooltipRequest) EZ_SETTOOLTIP("Quorvane 2 Help");
}

// The hot spots lie over the skin's own glyphs: they take clicks and show tooltips only.
void HandleHotSpot(int id, int code) {
    bool minimize = id == MinimizeHotSpotId;
    if (code == EZCode::Click) {
        if (minimize)
            EZ_MINIMIZEFORM(MainFormName);
        else
            EZ_UNLOADFORM(MainFormName);
    }
    if (code == EZCode::TooltipRequest) EZ_SETTOOLTIP(minimize ? "Minimize" : "Close");
}

bool HandleOwnerDrawnButton(int id, int code, int& value) {
    if (id == StartStopButtonId)
        HandleStartStop(code);
    else if (id == HelpButtonId)
        HandleHelpButton(code);
    else {
        const PageButton* button = nullptr;
        for (const PageButton& b : PageButtons)
            if (b.id == id) button = &b;
        if (!button) return false;
        HandlePageButton(*button, code);
    }
    EnterMovesOn(code, value);
    // Raised white face, black caption in font 6: whatever the caption is now, "Start" or "Stop".
    if (code == EZCode::OwnerDraw) EZ_DRAW3DBUTTONRR(MainFormName, id, value, 15, 0, 6);
    return true;
}

} // namespace

bool HandleCommonControlEvent(int id, int code, int& value) {
    if (id == MinimizeHotSpotId || id == CloseHotSpotId) {
        HandleHotSpot(id, code);
        return true;
    }
    return HandleOwnerDrawnButton(id, code, value);
}
