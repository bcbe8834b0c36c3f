#pragma once
// What a screen reader says for a control.

namespace kit {

struct Control;

// Names the control's widget by the name the program gave it, else by its text; a button's
// access-key "&" is not read out. A named label keeps its text as its description.
void ShowSpokenName(const Control& control);

} // namespace kit
