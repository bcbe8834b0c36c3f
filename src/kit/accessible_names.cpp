#include "kit/controls.h"
#include "kit/ez.h"
#include "kit/form_registry.h"

#include <string>

// A control whose text is empty, a bare figure or shared with others ("0", "times to win")
// tells a screen reader nothing; the name given here is what it reads out instead.
void EZ_SETACCESSIBLENAME(std::string_view form, int id, std::string_view name) {
    kit::Control* control = kit::FindControl(form, id);
    if (!control) return;
    control->spokenName = std::string(name);
    kit::ShowControlText(*control);
}
