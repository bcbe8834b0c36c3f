#include "kit/forms.h"

#include "kit/accessible_roles.h"
#include "kit/cells.h"
#include "kit/colors.h"
#include "kit/control_events.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/ez.h"
#include "kit/fonts.h"
#include "kit/form_registry.h"
#include "kit/form_window.h"
#include "kit/kit_access.h"
#include "kit/pictures.h"
#include "kit/run_loop.h"
#include "kit/shared_palettes.h"
#include "kit/text.h"

#include <QApplication>
#include <QEventLoop>

#include <utility>

namespace kit {

namespace {

bool& NextFormLoadingEvents() {
    static bool on = true;
    return on;
}

std::function<void(const std::string&)>& ShownHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

FormWindow* CreateWindow(const Form& form, std::string_view caption, QRect cells,
                         std::string_view property) {
    FormPtr parent = FindForm(form.parent);
    auto* window = new FormWindow(ToQString(form.name), parent ? parent->window.data() : nullptr);
    window->setWindowTitle(ToQString(caption));
    window->setFont(NumberedFont(0));
    ApplyColors(*window, {-1, CurrentColors().background}, false);
    window->installEventFilter(ControlEventFilter());
    window->setFixedSize(cells.size());
    if (std::optional<Picture> face = TakeShapeForNextForm()) window->SetFace(*face);
    if (form.modal) window->setWindowModality(Qt::ApplicationModal);
    if (HasPropertyLetter(property, 'C'))
        CentreForm(*window);
    else
        window->move(cells.topLeft());
    return window;
}

// Raises a loading event when the form asked for them; false when the form went meanwhile.
bool RaiseLoading(const FormPtr& form, int code) {
    if (form->loadingEvents) RaiseEvent(form->name, 0, code, 0);
    return !form->removed;
}

} // namespace

void UnloadForm(const std::string& name, CloseRequest request) {
    FormPtr form = FindForm(name);
    if (!form || form->unloading) return;
    form->unloading = true;
    int cancel = 0;
    RaiseEvent(name, 0, EZCode::Close, 0, &cancel);
    if (form->removed) return;
    if (request == CloseRequest::FromWindowSystem && cancel != 0) {
        form->unloading = false;
        return;
    }
    for (const FormPtr& other : AllForms())
        if (other->parent == name) UnloadForm(other->name, CloseRequest::ByProgram);
    const bool active = form->window && form->window->isActiveWindow();
    RemoveForm(*form);
    // The keys go back to the parent, to the control that had them before the form came.
    if (FormPtr parent = FindForm(form->parent); active && parent && parent->window)
        parent->window->activateWindow();
    if (NoFormLeft()) QuitRunLoop();
}

void SetFormShownHook(std::function<void(const std::string& form)> hook) {
    ShownHook() = std::move(hook);
}

} // namespace kit

void EZ_ALLOWLOADINGEVENT(int mode) {
    kit::NextFormLoadingEvents() = mode != 0;
}

// Creates the form, has the program design it, shows it, and for a modal form ("M") waits
// until it is unloaded. Loading events, on unless EZ_ALLOWLOADINGEVENT(0) came just before:
// 85 before the design, 87 after it, 86 once the form is shown; all before the user can act.
// A form whose name is already loaded is brought to the front instead of made twice.
void EZ_FORM(std::string_view name, std::string_view parent, std::string_view caption, float col,
             float row, float width, float height, std::string_view property) {
    if (kit::FormPtr existing = kit::FindForm(name)) {
        if (existing->window) existing->window->activateWindow();
        return;
    }
    kit::RegisterBundledFonts();
    kit::UseSharedPaletteStyle();
    kit::InstallAccessibleRoles();
    auto form = std::make_shared<kit::Form>();
    form->name = std::string(name);
    form->parent = std::string(parent);
    form->modal = kit::HasPropertyLetter(property, 'M');
    form->loadingEvents = std::exchange(kit::NextFormLoadingEvents(), true);
    form->window =
        kit::CreateWindow(*form, caption, kit::CellRect(col, row, width, height), property);
    kit::AddForm(form);
    kit::CurrentLayer() = 0;

    if (!kit::RaiseLoading(form, EZCode::Loading)) return;
    kit::PushDesignedForm(form->name);
    kit::CallDesign(form->name);
    kit::PopDesignedForm();
    if (form->removed || !kit::RaiseLoading(form, EZCode::Loaded)) return;
    form->window->show();
    form->window->activateWindow();
    if (!kit::RaiseLoading(form, EZCode::Shown)) return;
    if (kit::ShownHook()) kit::ShownHook()(form->name);
    if (form->removed || !form->modal) return;
    QEventLoop loop;
    form->modalLoop = &loop;
    loop.exec();
}

void EZ_UNLOADFORM(std::string_view form) {
    kit::NamedForm(form, __func__);
    kit::UnloadForm(std::string(form), kit::CloseRequest::ByProgram);
}

std::string EZ_CURRENTFORM() {
    if (auto owner = kit::OwnerOf(QApplication::activeWindow())) return owner->form->name;
    // No form of ours is active (another program is): the form loaded last stands in.
    const std::vector<kit::FormPtr> forms = kit::AllForms();
    return forms.empty() ? std::string() : forms.back()->name;
}
