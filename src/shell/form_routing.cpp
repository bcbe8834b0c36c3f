#include <cassert>

#include "msgbox/message_box.h"
#include "shell/application.h"
#include "shell/settled_save.h"
#include "window/control_ids.h"
#include "window/event_router.h"
#include "window/main_window.h"
#include "window/window_state.h"

namespace {

WindowState* mainWindowState = nullptr;

} // namespace

void RouteMainWindowTo(WindowState& state) {
    mainWindowState = &state;
}

WindowState* RoutedMainWindowState() {
    return mainWindowState;
}

void DesignForm(const std::string& form) {
    if (form == MainFormName)
        DesignMainWindow();
    else if (form == kMessageBoxForm)
        BuildMessageBox(form);
}

// Form names compare exactly, as the kit reports them. Events of any other form (the kit's own
// dialogs) are not ours.
void RouteFormEvent(const std::string& form, int id, int code, int& value, int& cancel) {
    if (form == MainFormName) {
        assert(mainWindowState && "call RouteMainWindowTo(state) before opening the main window");
        if (mainWindowState) RouteMainWindowEvent(*mainWindowState, id, code, value, cancel);
        NoteMainWindowEvent(code);
    } else if (form == kMessageBoxForm) {
        HandleMessageBoxEvent(form, id, code, value, cancel);
    }
}
