#include "kit/ez.h"
#include "shell/application.h"

int main(int argc, char** argv) {
    EZ_GUIRUN(argc, argv, StartApplication, RouteFormEvent, DesignForm);
    return ProgramExitStatus();
}
