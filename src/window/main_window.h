#pragma once
// The main window "QV": its creation and its design routine.

// Its caption, by which a second copy of the program finds it.
inline constexpr const char* MainWindowTitle = "Quorvane 2";

void CreateMainWindow(); // loads the skin, creates the form; the kit calls DesignMainWindow
                         // meanwhile
void DesignMainWindow(); // creates every control of "QV", then shows the Games layer
