#pragma once
// What the user does to a form and its controls, turned into the program's events: focus
// (3, 4), keys (the form's key table, code 30, Tab and Enter-as-Tab) and tooltip requests (8).

#include "kit/form_registry.h"

#include <functional>

class QKeyEvent;
class QObject;

namespace kit {

QObject* ControlEventFilter(); // installed on every form window and control

// Focuses a control as a key does, so the style draws its focus frame: Fusion draws one only
// in a window where the focus has moved by keyboard, and Qt marks that for its own Tab only.
void GiveKeyboardFocus(QWidget& widget, Qt::FocusReason reason);

// The next (or previous) control after `from` in creation order, coming round, that is a Tab
// stop, enabled and shown as `shown` tells; nullptr when there is none.
Control* NextTabStop(Form& form, const QWidget* from, bool backward,
                     const std::function<bool(const Control&)>& shown);

// Moves the focus to the next (or previous) control in creation order that is shown, enabled
// and a Tab stop, as the Tab key does.
void MoveFocus(Form& form, const QWidget* from, bool backward);

// Raises the command the form's key table gives this key, as if the key were pressed on the
// form; false when the table has no such key. For the program's windows of their own, whose
// keys are the main window's.
bool RunTableKey(const Form& form, const QKeyEvent& event);

} // namespace kit
