#pragma once
// The style the kit paints with: the desktop's own, fed one palette per set of colours.

namespace kit {

// Installs it once, before the first form is made.
void UseSharedPaletteStyle();

} // namespace kit
