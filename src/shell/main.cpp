#include "kit/ez.h"
#include "shell/application.h"

// The program hands nothing of its own to the system when it ends: the exit value is 0.
int main(int argc, char** argv) {
    EZ_GUIRUN(argc, argv, StartApplication, RouteFormEvent, DesignForm);
    return 0;
}
