#include "kit/colors.h"

#include "kit/ez.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <array>
#include <map>

namespace kit {

namespace {

// The kit's own 32 colours: the 16 classic display colours, then 16 pale and mid tones.
// 25 is the pale yellow that marks the box being edited.
constexpr std::array<QRgb, 32> kOwnColors = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    0xF0F0F0, 0xE0E0E0, 0xD4D0C8, 0xA0A0A4, 0xFFF8DC, 0xE6F0FA, 0xDCF5DC, 0xFAE6E6,
    0xFFE4C4, 0xFFFFE1, 0xB0C4DE, 0x4682B4, 0x2F4F4F, 0xFFA500, 0x8B4513, 0x404040};

std::map<int, QColor>& DefinedColors() {
    static std::map<int, QColor> colors;
    return colors;
}

// Windows system colour indices, answered from the desktop's palette.
QColor SystemColor(int index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 2:
    case 13: return palette.color(QPalette::Highlight);
    case 5: return palette.color(QPalette::Base);
    case 6:
    case 21: return palette.color(QPalette::Shadow);
    case 7:
    case 8: return palette.color(QPalette::WindowText);
    case 9:
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);
    case 16: return palette.color(QPalette::Dark);
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: return palette.color(QPalette::ButtonText);
    case 20: return palette.color(QPalette::Light);
    case 22: return palette.color(QPalette::Midlight);
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    case 26: return palette.color(QPalette::Link);
    default: return palette.color(QPalette::Window); // 1 desktop, 4 menu, 3 and 10-12 frames
    }
}

void SetRoles(QPalette& palette, std::initializer_list<QPalette::ColorRole> roles, QColor color) {
    // Only the active and inactive looks change: a disabled control keeps the desktop's grey.
    for (QPalette::ColorRole role : roles) {
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
    }
}

} // namespace

std::optional<QColor> KitColor(int number) {
    auto defined = DefinedColors().find(number);
    if (defined != DefinedColors().end()) return defined->second;
    if (number >= 0 && number < static_cast<int>(kOwnColors.size()))
        return QColor::fromRgb(kOwnColors[static_cast<std::size_t>(number)]);
    return std::nullopt;
}

ColorPair& CurrentColors() {
    static ColorPair colors;
    return colors;
}

void ResetColors() {
    DefinedColors().clear();
    CurrentColors() = {};
}

void ApplyColors(QWidget& widget, ColorPair colors, bool transparent) {
    QPalette palette; // roles left unset follow the parent's palette
    if (auto text = KitColor(colors.foreground))
        SetRoles(palette, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, *text);
    auto face = KitColor(colors.background);
    if (face) SetRoles(palette, {QPalette::Window, QPalette::Base, QPalette::Button}, *face);
    widget.setPalette(palette);
    widget.setAutoFillBackground(face.has_value() && !transparent);
}

} // namespace kit

void EZ_COLOR(int foreground, int background) {
    kit::CurrentColors() = {foreground, background};
}

void EZ_DEFSYSTEMCOLOR(int number, int systemColor) {
    kit::DefinedColors()[number] = kit::SystemColor(systemColor);
}

void EZ_DEFCOLORL(int number, unsigned value) {
    // Packed as 0x00BBGGRR: red in the lowest byte.
    kit::DefinedColors()[number] = QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
