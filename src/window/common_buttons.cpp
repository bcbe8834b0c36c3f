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

// A click starts a run, or stops the one going.
void HandleStartStop(WindowState& state, int code) {
    const bool idle = !state.RunInProgress;
    if (code == EZCode::Click) {
        if (idle)
            RunSimulationInWindow(state);
        else
            state.StopRequested = 1;
    }
    if (code == EZCode::TooltipRequest)
        EZ_SETTOOLTIP(idle ? "Start the simulation" : "Stop the simulation");
}

void HandlePageButton(WindowState& state, const PageButton& button, int code) {
    if (code == EZCode::Click) {
        ShowLayer(state, button.layer);
        EZ_SETFOCUS(MainFormName, button.focus);
    }
    if (code == EZCode::TooltipRequest) EZ_SETTOOLTIP(button.tooltip);
}

void HandleHelpButton(const WindowState& state, int code) {
    if (code == EZCode::Click) ShowHelpTopic(state.HelpContext);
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

bool HandleOwnerDrawnButton(WindowState& state, int id, int code, int& value) {
    if (id == StartStopButtonId)
        HandleStartStop(state, code);
    else if (id == HelpButtonId)
        HandleHelpButton(state, code);
    else {
        const PageButton* button = nullptr;
        for (const PageButton& b : PageButtons)
            if (b.id == id) button = &b;
        if (!button) return false;
        HandlePageButton(state, *button, code);
    }
    EnterMovesOn(code, value);
    // Raised white face, black caption in font 6: whatever the caption is now, "Start" or "Stop".
    if (code == EZCode::OwnerDraw) EZ_DRAW3DBUTTONRR(MainFormName, id, value, 15, 0, 6);
    return true;
}

} // namespace

bool HandleCommonControlEvent(WindowState& state, int id, int code, int& value) {
    if (id == MinimizeHotSpotId || id == CloseHotSpotId) {
        HandleHotSpot(id, code);
        return true;
    }
    return HandleOwnerDrawnButton(state, id, code, value);
}
