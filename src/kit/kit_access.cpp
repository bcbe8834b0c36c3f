#include "kit/kit_access.h"

#include "kit/cells.h"
#include "kit/colors.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/form_registry.h"
#include "kit/form_window.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "kit/side_windows.h"

namespace kit {

void ResetKit() {
    for (const FormPtr& form : AllForms())
        RemoveForm(*form);
    ResetDesignedForms();
    ForgetFormNames();
    SetCallbacks(nullptr, nullptr);
    SetFormShownHook(nullptr);
    SetProgramFolder("");
    Switches() = {};
    Cell() = {};
    CurrentLayer() = 0;
    EZ_ALLOWLOADINGEVENT(1);
    ResetColors();
    ResetFonts();
    ResetPictures();
    ForgetSideWindowPlaces();
}

QWidget* FormWidget(std::string_view form) {
    FormPtr owner = FindForm(form);
    return owner ? owner->window.data() : nullptr;
}

bool IsModalForm(std::string_view form) {
    FormPtr owner = FindForm(form);
    return owner && owner->modal;
}

} // namespace kit
