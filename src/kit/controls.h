#pragma once
// Creating controls on the form being designed, and the property letters they read.

#include "kit/form_registry.h"

#include <string_view>

namespace kit {

int& CurrentLayer(); // the layer of the next control; each new form starts at 0

bool HasPropertyLetter(std::string_view property, char letter); // either case, outside "[n]"
int MaxLengthOf(std::string_view property);                     // the n of a final "[n]"; 0 none

// Places a new control's widget on the designed form in the current colours, font and layer,
// names it "FORM:ID" and registers it. Takes ownership of the widget (deleted when no form is
// being designed). Returns the registered control, or nullptr.
Control* AddControl(ControlKind kind, int id, float col, float row, float width, float height,
                    std::string_view text, std::string_view property, QWidget* widget);

void ShowControlText(Control& control); // puts control.text on its widget, "|" as line breaks

} // namespace kit
