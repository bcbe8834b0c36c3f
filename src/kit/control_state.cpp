#include "kit/colors.h"
#include "kit/control_events.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/ez.h"
#include "kit/form_registry.h"
#include "kit/form_window.h"
#include "kit/kit_access.h"
#include "kit/owner_draw.h"
#include "kit/text.h"

#include <QCheckBox>
#include <QLineEdit>

namespace kit {

namespace {

QCheckBox* CheckBoxOf(std::string_view form, int id, std::string_view operation) {
    return qobject_cast<QCheckBox*>(NamedWidget(form, id, operation));
}

bool ShownWithLayer(const Control& control, int layer) {
    return control.layer == 0 || control.layer == layer;
}

// Qt hands the focus of a control it hides to the next one in the Tab order, which the layer
// switch would hide in turn, each raising its focus events: the focus moves once, beforehand,
// to the next Tab stop shown now that stays shown (or leaves the controls when none does).
void MoveFocusOffLayers(Form& form, int layer) {
    QWidget* focused = form.window ? form.window->focusWidget() : nullptr;
    auto owner = OwnerOf(focused);
    Control* control = owner && owner->id != 0 ? FindControl(form, owner->id) : nullptr;
    if (!control || ShownWithLayer(*control, layer)) return;
    const auto staysShown = [&form, layer](const Control& each) {
        return ShownWithLayer(each, layer) && each.widget->isVisibleTo(form.window);
    };
    if (Control* next = NextTabStop(form, focused, false, staysShown))
        next->widget->setFocus(Qt::OtherFocusReason);
    else
        focused->clearFocus();
}

} // namespace

} // namespace kit

void EZ_SETTEXT(std::string_view form, int id, std::string_view text) {
    kit::Control* control = kit::NamedControl(form, id, __func__);
    if (!control) return;
    control->text = std::string(text);
    kit::ShowControlText(*control);
    // A written edit box reports the change before the write returns, as typing does.
    if (control->kind == kit::ControlKind::Text)
        kit::RaiseEvent(std::string(form), id, EZCode::TextChanged, 0);
}

std::string EZ_GETTEXT(std::string_view form, int id) {
    kit::Control* control = kit::NamedControl(form, id, __func__);
    if (!control) return {};
    if (auto* edit = qobject_cast<QLineEdit*>(control->widget.data()))
        return kit::ToStdString(edit->text());
    return control->text;
}

void EZ_SETCHECK(std::string_view form, int id, int state) {
    if (QCheckBox* box = kit::CheckBoxOf(form, id, __func__)) box->setChecked(state != 0);
}

// A control that is not a check box, or not there, reads as clear.
int EZ_GETCHECK(std::string_view form, int id) {
    QCheckBox* box = kit::CheckBoxOf(form, id, __func__);
    return box && box->isChecked() ? 1 : 0;
}

void EZ_ENABLEC(std::string_view form, int id) {
    if (QWidget* widget = kit::NamedWidget(form, id, __func__)) widget->setEnabled(true);
}

void EZ_DISABLEC(std::string_view form, int id) {
    if (QWidget* widget = kit::NamedWidget(form, id, __func__)) widget->setEnabled(false);
}

// Queries: "E" enabled, "V" shown, "F" has the focus; anything else, or no such control, 0.
int EZ_ISCONTROL(std::string_view form, int id, std::string_view query) {
    QWidget* widget = kit::NamedWidget(form, id, __func__);
    if (!widget || query.empty()) return 0;
    switch (query.front()) {
    case 'E':
    case 'e': return widget->isEnabledTo(widget->parentWidget()) ? 1 : 0;
    case 'V':
    case 'v': return widget->isVisibleTo(widget->parentWidget()) ? 1 : 0;
    case 'F':
    case 'f': return widget->hasFocus() ? 1 : 0;
    default: return 0;
    }
}

// As by Tab: the user sees where the focus went, and so which button Enter presses.
void EZ_SETFOCUS(std::string_view form, int id) {
    if (QWidget* widget = kit::NamedWidget(form, id, __func__))
        kit::GiveKeyboardFocus(*widget, Qt::TabFocusReason);
}

// The keys go to the topmost modal form while one is open, whichever window the system has
// made active so far; else to the active form, or with none of ours active, the current one.
int EZ_GETFOCUSID() {
    QWidget* form = nullptr;
    for (const kit::FormPtr& each : kit::AllForms())
        if (each->modal && each->window && each->window->isVisible()) form = each->window;
    if (!form) form = kit::FormWidget(EZ_CURRENTFORM());
    auto owner = kit::OwnerOf(form ? form->focusWidget() : nullptr);
    return owner ? owner->id : 0;
}

// ID 0 colours the form itself.
void EZ_SETCOLOR(std::string_view form, int id, int foreground, int background) {
    if (id == 0) {
        kit::FormPtr owner = kit::NamedForm(form, __func__);
        if (owner && owner->window)
            kit::ApplyColors(*owner->window, {foreground, background}, false);
        return;
    }
    kit::Control* control = kit::NamedControl(form, id, __func__);
    if (control && control->widget)
        kit::ApplyColors(*control->widget, {foreground, background}, control->transparent);
}

// Shows layer n's controls and hides those of every other numbered layer; layer 0 stays.
// The mode asks for nothing more here.
void EZ_DISPLAYLAYER(std::string_view form, int layer, int /*mode*/) {
    kit::FormPtr owner = kit::NamedForm(form, __func__);
    if (!owner) return;
    kit::MoveFocusOffLayers(*owner, layer);
    if (owner->removed) return;
    for (const kit::Control& control : owner->controls)
        if (control.layer != 0 && control.widget)
            control.widget->setVisible(control.layer == layer);
}

// Kind -2 rounds the control's corners as the rounded owner-drawn buttons are painted; kind 0
// takes any region away again. Other kinds are not offered.
void EZ_SETREGION(std::string_view form, int id, int kind, int /*value*/) {
    kit::Control* control = kit::NamedControl(form, id, __func__);
    if (!control || !control->widget) return;
    if (kind == -2)
        control->widget->setMask(kit::RoundedButtonRegion(control->widget->size()));
    else if (kind == 0)
        control->widget->clearMask();
}

void EZ_ADDTOOLTIP(std::string_view form, int id) {
    if (kit::Control* control = kit::NamedControl(form, id, __func__)) control->tooltip = true;
}
