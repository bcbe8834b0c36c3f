#include "kit/ez.h"
#include "shell/application.h"
#include "window/window_state.h"

// The program hands nothing of its own to the system when it ends: the exit value is 0.
int main(int argc, char** argv) {
    WindowState state; // the main window's, for as long as the program runs
    RouteMainWindowTo(state);
    EZ_GUIRUN(argc, argv, StartApplication, RouteFormEvent, DesignForm);
    return 0;
}
