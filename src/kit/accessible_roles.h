#pragma once
// What a screen reader is told each of the kit's own widgets is. Qt reports a plain widget as a
// filler, which a screen reader passes over in silence: a window, a modal box and a hot spot
// would go unannounced.

namespace kit {

// Installed once, before the first form shows: every top-level window is a window, a modal
// form a dialog in the modal state (so its title, its texts and its focused button are read
// out when it appears), and a hot spot a button that can be pressed.
void InstallAccessibleRoles();

} // namespace kit
