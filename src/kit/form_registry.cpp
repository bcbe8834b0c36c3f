#include "kit/form_registry.h"

#include "kit/form_window.h"
#include "kit/kit_access.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace kit {

namespace {

std::vector<FormPtr>& Registry() {
    static std::vector<FormPtr> forms;
    return forms;
}

std::vector<std::string>& DesignStack() {
    static std::vector<std::string> names;
    return names;
}

std::set<std::string, std::less<>>& NamesEverLoaded() {
    static std::set<std::string, std::less<>> names;
    return names;
}

// Debug builds only: release builds let the operation do nothing.
void StopOnMistake([[maybe_unused]] const std::string& message) {
#ifndef NDEBUG
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
#endif
}

} // namespace

FormPtr FindForm(std::string_view name) {
    for (const FormPtr& form : Registry())
        if (form->name == name) return form;
    return nullptr;
}

Control* FindControl(Form& form, int id) {
    auto found = form.indexById.find(id);
    return found == form.indexById.end() ? nullptr : &form.controls[found->second];
}

Control* FindControl(std::string_view form, int id) {
    FormPtr owner = FindForm(form);
    return owner ? FindControl(*owner, id) : nullptr;
}

std::string UnknownFormMessage(std::string_view operation, std::string_view name) {
    return std::string(operation) + ": no form named \"" + std::string(name) +
           "\" has been loaded. Load it with EZ_FORM first, or spell the name exactly as "
           "EZ_FORM was given it (names compare exactly, case included).";
}

std::string UnknownControlMessage(std::string_view operation, std::string_view form, int id) {
    return std::string(operation) + ": form \"" + std::string(form) + "\" has no control " +
           std::to_string(id) +
           ". Create it in the form's design routine before using it, or pass the ID it was "
           "created with.";
}

FormPtr NamedForm(std::string_view name, std::string_view operation) {
    FormPtr form = FindForm(name);
    if (!form && !NamesEverLoaded().contains(name))
        StopOnMistake(UnknownFormMessage(operation, name));
    return form;
}

Control* NamedControl(std::string_view form, int id, std::string_view operation) {
    FormPtr owner = NamedForm(form, operation);
    if (!owner) return nullptr;
    Control* control = FindControl(*owner, id);
    if (!control) StopOnMistake(UnknownControlMessage(operation, form, id));
    return control;
}

QWidget* NamedWidget(std::string_view form, int id, std::string_view operation) {
    Control* control = NamedControl(form, id, operation);
    return control ? control->widget.data() : nullptr;
}

QWidget* ControlWidget(std::string_view form, int id) {
    Control* control = FindControl(form, id);
    return control ? control->widget.data() : nullptr;
}

void AddForm(FormPtr form) {
    NamesEverLoaded().insert(form->name);
    Registry().push_back(std::move(form));
}

void RemoveForm(Form& form) {
    form.removed = true;
    std::erase_if(Registry(), [&](const FormPtr& each) { return each.get() == &form; });
    for (auto& [id, timer] : form.timers)
        if (timer) timer->stop();
    if (form.window) {
        form.window->hide();
        form.window->deleteLater();
    }
    if (form.modalLoop) form.modalLoop->exit();
}

std::vector<FormPtr> AllForms() {
    return Registry();
}

bool NoFormLeft() {
    return Registry().empty();
}

std::optional<Owner> OwnerOf(const QObject* object) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget) return std::nullopt;
    const auto* window = qobject_cast<const FormWindow*>(widget);
    const bool isForm = window != nullptr;
    if (!isForm) window = qobject_cast<const FormWindow*>(widget->parentWidget());
    if (!window) return std::nullopt;
    FormPtr form = FindForm(window->objectName().toStdString());
    if (!form || form->window != window) return std::nullopt;
    if (isForm) return Owner{form, 0};
    const int id = widget->property("ezId").toInt();
    Control* control = FindControl(*form, id);
    if (!control || control->widget != widget) return std::nullopt;
    return Owner{form, id};
}

FormPtr DesignedForm() {
    if (!DesignStack().empty()) return FindForm(DesignStack().back());
    return Registry().empty() ? nullptr : Registry().back();
}

void PushDesignedForm(const std::string& name) {
    DesignStack().push_back(name);
}

void PopDesignedForm() {
    if (!DesignStack().empty()) DesignStack().pop_back();
}

void ResetDesignedForms() {
    DesignStack().clear();
}

void ForgetFormNames() {
    NamesEverLoaded().clear();
}

} // namespace kit
