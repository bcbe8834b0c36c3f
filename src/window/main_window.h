#pragma once
// The main window "QV": its creation and its design routine.

void CreateMainWindow(); // loads the skin, creates the form; the kit calls DesignMainWindow meanwhile
void DesignMainWindow(); // creates every control of "QV", then shows the Games layer
