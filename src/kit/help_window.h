#pragma once
// The program's help viewer: one window of its own that shows local HTML pages and follows
// links between them, with Back and Forward.

#include <string>

namespace kit {

// Shows the page (a local HTML file) in the help window, opening the window or bringing it to
// the front. A page that does not exist shows nothing.
void ShowHelpWindow(const std::string& htmlFile);

std::string HelpWindowPage(); // the local file shown, "" when the window is not open
void CloseHelpWindow();

} // namespace kit
