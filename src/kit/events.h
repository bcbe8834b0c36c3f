#pragma once
// Delivery of events to the program's event callback, and the switches for each kind.

#include "kit/ez.h"

#include <string>

namespace kit {

struct EventSwitches {
    bool command = false; // code 1 from key tables
    bool notify = false;  // code 8 tooltip requests
    bool key = false;     // code 30
    bool cursor = false;  // code 89
};

EventSwitches& Switches();
void CallDesign(const std::string& form);

// Raises (form, id, code, value) and returns value as the handler left it. Events for a form
// that is no longer loaded are dropped: value comes back unchanged. cancel, when given,
// receives the handler's cancel flag.
int RaiseEvent(const std::string& form, int id, int code, int value, int* cancel = nullptr);

} // namespace kit
