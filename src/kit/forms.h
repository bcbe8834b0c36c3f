#pragma once
// Loading and unloading forms.

#include <functional>
#include <string>

namespace kit {

enum class CloseRequest { ByProgram, FromWindowSystem };

// Reports the close (code 0) and then forgets the form at once; its window goes later, so an
// unload from inside the form's own handler is safe. A close from the window system is
// refused when the handler sets cancel. Forms owned by it are unloaded first.
void UnloadForm(const std::string& name, CloseRequest request);

// Called once a form is shown and ready, before a modal form's loop starts.
void SetFormShownHook(std::function<void(const std::string& form)> hook);

} // namespace kit

namespace kit {

class FormWindow;

// Centres a form on the form that owns it, or on the screen when it has none.
void CentreForm(FormWindow& window);

} // namespace kit
