#pragma once
// The kit's registry of loaded forms: each form by name, its controls by ID in creation order.
// A form leaves the registry the moment it is unloaded, so every operation that names it
// afterwards finds nothing and does nothing, even while its window waits for deletion.

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QEventLoop;
class QTimer;

namespace kit {

class FormWindow;

enum class ControlKind { Label, Text, CheckBox, Button, OwnerDrawn, Frame, Shape, Picture };

struct Control {
    int id = 0;
    ControlKind kind = ControlKind::Label;
    QPointer<QWidget> widget;
    int layer = 0;
    bool tabStop = false;
    bool transparent = false;
    bool tooltip = false;   // registered by EZ_ADDTOOLTIP
    std::string text;       // as the program gave it, "|" included
    std::string spokenName; // EZ_SETACCESSIBLENAME: read out instead of the text
};

struct AccelKey {
    int virtualKey = 0;
    Qt::KeyboardModifiers modifiers;
    int command = 0;
};

struct Form {
    std::string name;
    std::string parent;
    QPointer<FormWindow> window;
    std::vector<Control> controls; // creation order, which is also the Tab order
    std::unordered_map<int, std::size_t> indexById;
    std::vector<AccelKey> accelerators;
    std::map<int, QPointer<QTimer>> timers;
    std::map<int, int> userData;
    QPointer<QEventLoop> modalLoop;
    bool modal = false;
    bool keyEvents = false; // EZ_ALLOWKEYEVENTS(2) while this form was designed
    bool loadingEvents = true;
    bool unloading = false;
    bool removed = false; // set when it leaves the registry; holders of a pointer check it
};

using FormPtr = std::shared_ptr<Form>;

FormPtr FindForm(std::string_view name);
Control* FindControl(Form& form, int id);
Control* FindControl(std::string_view form, int id);

// The form or control an EZ_ operation names, found as above. A name that no form has had since
// the kit started, or an ID that a loaded form does not have, is a mistake in the call: a
// debug build stops there with the message below, which says how to fix it; a release build
// does nothing, as for a form already unloaded (a run may still write to a window just closed).
FormPtr NamedForm(std::string_view name, std::string_view operation);
Control* NamedControl(std::string_view form, int id, std::string_view operation);
QWidget* NamedWidget(std::string_view form, int id, std::string_view operation);
std::string UnknownFormMessage(std::string_view operation, std::string_view name);
std::string UnknownControlMessage(std::string_view operation, std::string_view form, int id);
void AddForm(FormPtr form);
void RemoveForm(Form& form);     // stops its timers, hides it and deletes its window later
std::vector<FormPtr> AllForms(); // in creation order
bool NoFormLeft();

// The form and control a widget stands for; id 0 for the form's own window.
struct Owner {
    FormPtr form;
    int id = 0;
};
std::optional<Owner> OwnerOf(const QObject* object);

// The form that new controls go on: the one being designed, else the one created last.
FormPtr DesignedForm();
void PushDesignedForm(const std::string& name);
void PopDesignedForm();
void ResetDesignedForms();
void ForgetFormNames(); // as if no form had been loaded yet

} // namespace kit
