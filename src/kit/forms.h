#pragma once
// Loading and unloading forms.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <string>

namespace kit {

class FormWindow;

enum class CloseRequest { ByProgram, FromWindowSystem };

// Reports the close (code 0) and then forgets the form at once; its window goes later, so an
// unload from inside the form's own handler is safe. A close from the window system is
// refused when the handler sets cancel. Forms owned by it are unloaded first.
void UnloadForm(const std::string& name, CloseRequest request);

// Centres a form on the form that owns it, or on the screen when it has none.
void CentreForm(FormWindow& window);

// The nearest place to topLeft where a window of that size lies wholly on the screen, or at
// its top-left corner when it is larger than the screen.
QPoint KeptOnScreen(QPoint topLeft, QSize size, const QRect& screen);

} // namespace kit
