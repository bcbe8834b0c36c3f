#include "kit/events.h"

#include "kit/form_registry.h"
#include "kit/kit_access.h"

namespace kit {

namespace {

EZEventProc eventCallback = nullptr;
EZDesignProc designCallback = nullptr;

} // namespace

EventSwitches& Switches() {
    static EventSwitches switches;
    return switches;
}

void SetCallbacks(EZEventProc event, EZDesignProc design) {
    eventCallback = event;
    designCallback = design;
}

void CallDesign(const std::string& form) {
    if (designCallback) designCallback(form);
}

int RaiseEvent(const std::string& form, int id, int code, int value, int* cancel) {
    FormPtr target = FindForm(form);
    if (!eventCallback || !target) return value;
    const std::string name = form; // the caller's text may go with the form during the call
    int cancelFlag = 0;
    eventCallback(name, id, code, value, cancelFlag);
    if (cancel) *cancel = cancelFlag;
    return value;
}

} // namespace kit

void EZ_ALLOWCOMMANDEVENTS(int on) {
    kit::Switches().command = on != 0;
}
void EZ_ALLOWNOTIFYEVENTS(int on) {
    kit::Switches().notify = on != 0;
}
void EZ_ALLOWCURSOREVENTS(int on) {
    kit::Switches().cursor = on != 0;
}

void EZ_ALLOWKEYEVENTS(int on) {
    // Mode 2 turns key events on for the form being designed only, as a dialog asks for them.
    kit::FormPtr designed = on == 2 ? kit::DesignedForm() : nullptr;
    if (designed)
        designed->keyEvents = true;
    else
        kit::Switches().key = on != 0;
}
