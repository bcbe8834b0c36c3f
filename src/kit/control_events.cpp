#include "kit/control_events.h"

#include "kit/events.h"
#include "kit/ez.h"
#include "kit/form_window.h"
#include "kit/forms.h"
#include "kit/key_codes.h"
#include "kit/text.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

namespace kit {

namespace {

constexpr int kTabKey = 9;
constexpr int kF4Key = 115;
constexpr Qt::KeyboardModifiers kTableModifiers =
    Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier;

std::string& TooltipAnswer() {
    static std::string answer;
    return answer;
}

bool RaisesFocusEvents(const Owner& owner) {
    Control* control = FindControl(*owner.form, owner.id);
    return control && control->kind != ControlKind::Label;
}

const AccelKey* TableKey(const Form& form, int virtualKey, Qt::KeyboardModifiers modifiers) {
    for (const AccelKey& key : form.accelerators)
        if (key.virtualKey == virtualKey && key.modifiers == (modifiers & kTableModifiers))
            return &key;
    return nullptr;
}

// True when the key is used up here; false lets the widget have it as usual.
bool HandleKey(const Owner& owner, QWidget* widget, const QKeyEvent& event) {
    const FormPtr form = owner.form;
    const int virtualKey = VirtualKeyOf(event);
    if (virtualKey == 0) return false;
    if (RunTableKey(*form, event)) return true;
    if (virtualKey == kF4Key && event.modifiers().testFlag(Qt::AltModifier)) {
        UnloadForm(form->name, CloseRequest::FromWindowSystem);
        return true;
    }
    int value = virtualKey;
    if (Switches().key || form->keyEvents) {
        value = RaiseEvent(form->name, owner.id, EZCode::Key, virtualKey);
        if (form->removed || !widget->isVisible()) return true;
        if (value == 0) return true; // the handler swallowed the key
    }
    if (value == kTabKey) {
        MoveFocus(*form, widget,
                  event.modifiers().testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab);
        return true;
    }
    return false;
}

} // namespace

bool RunTableKey(const Form& form, const QKeyEvent& event) {
    const AccelKey* key = TableKey(form, VirtualKeyOf(event), event.modifiers());
    if (!key) return false;
    if (Switches().command) RaiseEvent(form.name, key->command, EZCode::Click, 0);
    return true;
}

namespace {

void AnswerTooltip(const Owner& owner, QWidget* widget, const QHelpEvent& event) {
    TooltipAnswer().clear();
    RaiseEvent(owner.form->name, owner.id, EZCode::TooltipRequest, 0);
    if (owner.form->removed) return;
    if (TooltipAnswer().empty())
        QToolTip::hideText();
    else
        QToolTip::showText(event.globalPos(), ToQString(TooltipAnswer()), widget);
}

class ControlEvents : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::FocusOut &&
            type != QEvent::ToolTip)
            return false;
        auto owner = OwnerOf(watched);
        if (!owner) return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (type) {
        case QEvent::KeyPress:
            // A key the focused control leaves passes on to the form: it was handled there.
            if (owner->id == 0 && widget->focusWidget() && widget->focusWidget() != widget)
                return false;
            return HandleKey(*owner, widget, static_cast<QKeyEvent&>(*event));
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (owner->id != 0 && RaisesFocusEvents(*owner))
                RaiseEvent(owner->form->name, owner->id,
                           type == QEvent::FocusIn ? EZCode::FocusReceived : EZCode::FocusLost, 0);
            return false;
        default: {
            // Only controls registered for tooltips show one, with the text asked for now.
            Control* control = FindControl(*owner->form, owner->id);
            if (control && control->tooltip && Switches().notify)
                AnswerTooltip(*owner, widget, static_cast<QHelpEvent&>(*event));
            return true;
        }
        }
    }
};

} // namespace

QObject* ControlEventFilter() {
    static ControlEvents filter;
    return &filter;
}

void GiveKeyboardFocus(QWidget& widget, Qt::FocusReason reason) {
    widget.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    widget.setFocus(reason);
}

Control* NextTabStop(Form& form, const QWidget* from, bool backward,
                     const std::function<bool(const Control&)>& shown) {
    const int count = static_cast<int>(form.controls.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (form.controls[static_cast<std::size_t>(i)].widget == from) at = i;
    if (at < 0) at = backward ? 0 : count - 1;
    for (int step = 1; step <= count; ++step) {
        const int next = ((backward ? at - step : at + step) % count + count) % count;
        Control& control = form.controls[static_cast<std::size_t>(next)];
        if (control.tabStop && control.widget && control.widget->isEnabled() && shown(control))
            return &control;
    }
    return nullptr;
}

void MoveFocus(Form& form, const QWidget* from, bool backward) {
    const auto shown = [&form](const Control& control) {
        return control.widget->isVisibleTo(form.window);
    };
    if (Control* next = NextTabStop(form, from, backward, shown))
        GiveKeyboardFocus(*next->widget, backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

} // namespace kit

void EZ_SETTOOLTIP(std::string_view text) {
    kit::TooltipAnswer() = std::string(text);
}

void EZ_DEFACCEL(std::string_view form, std::string_view table) {
    if (kit::FormPtr owner = kit::NamedForm(form, __func__))
        owner->accelerators = kit::ParseKeyTable(table);
}
