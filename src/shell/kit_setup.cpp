#include "shell/kit_setup.h"

#include "kit/ez.h"

namespace {

struct FontDefinition {
    int number;
    const char* face;
    float points;
    const char* property;
};

constexpr FontDefinition kFonts[] = {
    {6, "Tahoma", 8, "L+V"},     {7, "Tahoma", 8, "BV"},   {8, "Arial", 12, "BV"},
    {9, "Webdings", 16, "L+SV"}, {10, "Tahoma", 10, "BV"},
};

struct SystemColorDefinition {
    int number;
    int systemColor; // a Windows system colour index
};

constexpr SystemColorDefinition kSystemColors[] = {{32, 4}, {33, 5}, {34, 15}, {35, 24}};

struct FixedColorDefinition {
    int number;
    unsigned value; // packed 0x00BBGGRR
};

constexpr FixedColorDefinition kFixedColors[] = {
    {36, 0xFEFCFC}, {37, 0xF9F9F9}, {38, 0xF1F4F5}, {39, 0xEEF3F4},
    {40, 0x1CD5E3}, {41, 0xBC8943}, {42, 0x6C6AB7}, {43, 0xDD4489},
};

void DefineFonts() {
    for (const FontDefinition& font : kFonts)
        EZ_DEFFONT(font.number, font.face, font.points, font.property);
}

void DefineColors() {
    for (const SystemColorDefinition& color : kSystemColors)
        EZ_DEFSYSTEMCOLOR(color.number, color.systemColor);
    for (const FixedColorDefinition& color : kFixedColors)
        EZ_DEFCOLORL(color.number, color.value);
}

} // namespace

void SetUpKit() {
    EZ_DEFCHARSIZEA(8, 16);
    EZ_DEFIMAGEFOLDER("Images");
    EZ_ALLOWCOMMANDEVENTS(1);
    EZ_ALLOWNOTIFYEVENTS(1);
    EZ_ALLOWKEYEVENTS(1);
    EZ_ALLOWCURSOREVENTS(1);
    DefineFonts();
    DefineColors();
}
