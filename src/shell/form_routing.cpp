#include "msgbox/message_box.h"
#include "shell/application.h"
#include "window/event_router.h"
#include "window/main_window.h"

namespace {

// Form names compare exactly, as the kit reports them.
constexpr const char* kMainWindowForm = "QV";

} // namespace

void DesignForm(const std::string& form) {
    if (form == kMainWindowForm)
        DesignMainWindow();
    else if (form == kMessageBoxForm)
        BuildMessageBox(form);
}

// Events of any other form (the kit's own dialogs) are not ours.
void RouteFormEvent(const std::string& form, int id, int code, int& value, int& cancel) {
    if (form == kMainWindowForm)
        RouteMainWindowEvent(id, code, value, cancel);
    else if (form == kMessageBoxForm)
        HandleMessageBoxEvent(form, id, code, value, cancel);
}
