#include "window/form_events.h"

#include "kit/ez.h"
#include "window/control_ids.h"
#include "window/key_commands.h"
#include "window/layers.h"
#include "window/results_timer.h"
#include "window/saved_settings.h"
#include "window/start_button.h"
#include "window/window_state.h"

namespace {

void OnLoaded(WindowState& state) {
    state.WindowClosed = false;
    state.CurrentLayer = GamesLayer;
    state.HelpContext = HelpTopicOf(GamesLayer);
    LoadSettings(state.Options);
    DefineAccelerators(true);
}

void OnReady(const WindowState& state) {
    UpdateStartButton(state);
    EZ_SETFOCUS(MainFormName, NumberBoxId(0, 0));
}

// A close during a run stops the run at once (it reads WindowClosed after its next game)
// and saves what the window holds now; the run then ends without a message.
void OnClosing(WindowState& state) {
    state.WindowClosed = true;
    EZ_STOPTIMER(MainFormName, ResultsTimerId);
    SaveSettingsAtClose(state.Options);
}

} // namespace

void HandleFormEvent(WindowState& state, int code) {
    switch (code) {
    case EZCode::Loaded: OnLoaded(state); break;
    case EZCode::Shown: OnReady(state); break;
    case EZCode::Close: OnClosing(state); break;
    }
}
