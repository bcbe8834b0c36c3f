#pragma once
// The kit's numbered fonts and the font of the next control.

#include <QFont>
#include <string_view>

namespace kit {

// Registers the Windows faces that Debian ships in fonts-wine (Tahoma, Webdings) with the
// application, since fontconfig does not search their folder. Bold Tahoma is the regular face
// emboldened. Needs the application object.
void RegisterBundledFonts();

// A face at a Windows point size: pixel sizes at 96 dots per inch, so every screen and the
// offscreen platform render alike. Property letters: B bold, I italic, U underline, L normal
// weight; V (variable pitch), + and S (symbol set) ask for nothing more here.
QFont MakeFont(std::string_view face, float points, std::string_view property);

QFont NumberedFont(int number); // font 0, Tahoma 8 points, for numbers never defined
QFont& CurrentFont();
void ResetFonts();

} // namespace kit
