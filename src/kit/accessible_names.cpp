#include "kit/accessible_names.h"

#include "kit/ez.h"
#include "kit/form_registry.h"
#include "kit/text.h"

#include <string>

namespace kit {

namespace {

// "&Yes" reads "Yes", "R&&D" reads "R&D".
QString WithoutAccessKey(const QString& caption) {
    QString spoken;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption[at] == '&' && at + 1 < caption.size()) ++at;
        spoken += caption[at];
    }
    return spoken;
}

bool MarksAccessKeys(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::OwnerDrawn ||
           kind == ControlKind::CheckBox;
}

} // namespace

void ShowSpokenName(const Control& control) {
    QWidget* widget = control.widget;
    if (!widget) return;
    const QString text = ToQString(control.text);
    const bool named = !control.spokenName.empty();
    const QString name = named ? ToQString(control.spokenName) : text;
    widget->setAccessibleName(MarksAccessKeys(control.kind) ? WithoutAccessKey(name) : name);
    // A label named for what it counts still tells the figure it shows now; edit boxes and
    // buttons tell what they hold themselves, typing included.
    widget->setAccessibleDescription(named && control.kind == ControlKind::Label ? text
                                                                                 : QString());
}

} // namespace kit

// A control whose text is empty, a bare figure or shared with others ("0", "times to win")
// tells a screen reader nothing; the name given here is what it reads out instead.
void EZ_SETACCESSIBLENAME(std::string_view form, int id, std::string_view name) {
    kit::Control* control = kit::NamedControl(form, id, __func__);
    if (!control) return;
    control->spokenName = std::string(name);
    kit::ShowSpokenName(*control);
}
