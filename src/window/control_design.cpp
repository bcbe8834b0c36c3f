#include "window/control_design.h"

#include "kit/ez.h"
#include "window/control_ids.h"

#include <utility>

namespace {

void UseFont(const ControlFont& font) {
    if (font.number != 0)
        EZ_USEFONT(font.number);
    else
        EZ_USEIFONT(font.face, font.points, font.property);
}

// Every kit constructor takes the same (ID, cells, text, property).
using Constructor = void (*)(int, float, float, float, float, std::string_view, std::string_view);

Constructor ConstructorOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Checkbox: return EZ_CHECKBOX;
    case ControlKind::EditBox: return EZ_TEXT;
    case ControlKind::Label: return EZ_LABEL;
    case ControlKind::GroupFrame: return EZ_FRAME;
    case ControlKind::OwnerDrawnButton: return EZ_ODBUTTON;
    case ControlKind::HotSpot: return EZ_SHAPE;
    }
    return EZ_LABEL;
}

} // namespace

ControlDesign TitleLabel(int id, const char* text) {
    return {id, ControlKind::Label, 24.25f, 2.625f, 13, 1.125f, text, "CI", TitleFont};
}

ControlDesign PageFrame(int id) {
    return {id, ControlKind::GroupFrame, 3.25f, 3.5f, 54, 11.75f, "", "", PlainFont};
}

ControlDesign Caption(int id, float column, float row, float width, std::string text,
                      const char* property) {
    return {id, ControlKind::Label, column, row, width, 0.875f, std::move(text), property};
}

ControlDesign Named(ControlDesign control, std::string spokenName) {
    control.spokenName = std::move(spokenName);
    return control;
}

void CreateControls(const std::vector<ControlDesign>& controls) {
    for (const ControlDesign& c : controls) {
        // Colour and font are set before every control, so none depends on the one before.
        EZ_COLOR(c.foreground, c.background);
        UseFont(c.font);
        ConstructorOf(c.kind)(c.id, c.column, c.row, c.width, c.height, c.text, c.property);
        // The region clips the button to the rounded outline its painting draws.
        if (c.kind == ControlKind::OwnerDrawnButton) EZ_SETREGION(MainFormName, c.id, -2, 0);
        if (c.tooltip) EZ_ADDTOOLTIP(MainFormName, c.id);
        if (!c.spokenName.empty()) EZ_SETACCESSIBLENAME(MainFormName, c.id, c.spokenName);
    }
}
