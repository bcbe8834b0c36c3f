#pragma once
// The kit's numbered colours and the current colours of the next control.

#include <QColor>
#include <optional>

class QWidget;

namespace kit {

std::optional<QColor> KitColor(int number); // nullopt for -1 and numbers never defined

struct ColorPair {
    int foreground = -1;
    int background = -1;
};
ColorPair& CurrentColors();
void ResetColors();

// Gives a widget its text and background colours; -1 leaves a role to the desktop's palette.
// A background fills the widget unless it is transparent.
void ApplyColors(QWidget& widget, ColorPair colors, bool transparent);

} // namespace kit
