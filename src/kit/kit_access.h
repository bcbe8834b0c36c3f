#pragma once
// Access to the kit beyond the EZ_ operations, for the test fixture and the program's own
// start-up: the callbacks without the run loop, a fresh start, the program folder, and the
// widgets behind forms and controls.

#include "kit/ez.h"

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace kit {

// The callbacks EZ_GUIRUN would install, for code that calls EZ_FORM without running the loop.
void SetCallbacks(EZEventProc event, EZDesignProc design);

// Forgets every form (without close events), numbered font and colour, picture, key table,
// event switch and callback, and the program folder: the kit as a new process finds it.
void ResetKit();

// EZ_APPPATH answers this folder instead of the executable's; empty restores that.
void SetProgramFolder(std::string folder);

// Called once a form is shown and ready (after its code 86), before a modal form's loop.
void SetFormShownHook(std::function<void(const std::string& form)> hook);

QWidget* FormWidget(std::string_view form);            // nullptr when not loaded
QWidget* ControlWidget(std::string_view form, int id); // nullptr when either is gone
bool IsModalForm(std::string_view form);

} // namespace kit
