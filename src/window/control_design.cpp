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

void Construct(const ControlDesign& c) {
    switch (c.kind) {
    case ControlKind::Checkbox:
        EZ_CHECKBOX(c.id, c.column, c.row, c.width, c.height, c.text, c.property);
        break;
    case ControlKind::EditBox:
        EZ_TEXT(c.id, c.column, c.row, c.width, c.height, c.text, c.property);
        break;
    case ControlKind::Label:
        EZ_LABEL(c.id, c.column, c.row, c.width, c.height, c.text, c.property);
        break;
    case ControlKind::GroupFrame:
        EZ_FRAME(c.id, c.column, c.row, c.width, c.height, c.text, c.property);
        break;
    case ControlKind::OwnerDrawnButton:
        EZ_ODBUTTON(c.id, c.column, c.row, c.width, c.height, c.text, c.property);
        break;
    case ControlKind::HotSpot:
        EZ_SHAPE(c.id, c.column, c.row, c.width, c.height, c.text, c.property);
        break;
    }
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

void CreateControls(const std::vector<ControlDesign>& controls) {
    for (const ControlDesign& c : controls) {
        // Colour and font are set before every control, so none depends on the one before.
        EZ_COLOR(c.foreground, c.background);
        UseFont(c.font);
        Construct(c);
        // The region clips the button to the rounded outline its painting draws.
        if (c.kind == ControlKind::OwnerDrawnButton) EZ_SETREGION(MainFormName, c.id, -2, 0);
        if (c.tooltip) EZ_ADDTOOLTIP(MainFormName, c.id);
    }
}
