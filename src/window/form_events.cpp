#include "window/form_events.h"

#include "kit/ez.h"
#include "window/control_ids.h"
#include "window/key_commands.h"
#include "window/results_timer.h"
#include "window/saved_settings.h"
#include "window/start_button.h"
#include "window/window_state.h"

namespace {

void OnLoaded() {
    WindowClosed = false;
    CurrentLayer = GamesLayer;
    LoadSettings(Options);
    DefineAccelerators(true);
    HelpContext = 14;
}

void OnReady() {
    UpdateStartButton();
    EZ_SETFOCUS(MainFormName, NumberBoxId(0, 0));
}

// A close during a run stops the run at once (it reads WindowClosed after its next game)
// and saves what the window holds now; the run then ends without a message.
void OnClosing() {
    WindowClosed = true;
    EZ_STOPTIMER(MainFormName, ResultsTimerId);
    SaveSettingsAtClose(Options);
}

} // namespace

void HandleFormEvent(int code) {
    switch (code) {
    case EZCode::Loaded: OnLoaded(); break;
    case EZCode::Shown: OnReady(); break;
    case EZCode::Close: OnClosing(); break;
    }
}
