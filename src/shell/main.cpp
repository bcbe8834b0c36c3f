#include <string>
#include <vector>

#include "kit/ez.h"
#include "platform/display_platform.h"
#include "shell/application.h"
#include "window/window_state.h"

int main(int argc, char** argv) {
    WindowState state; // the main window's, for as long as the program runs
    RouteMainWindowTo(state);
    std::vector<std::string> arguments = WithPreferredPlatform({argv, argv + argc});
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    int count = static_cast<int>(pointers.size());
    pointers.push_back(nullptr);
    EZ_GUIRUN(count, pointers.data(), StartApplication, RouteFormEvent, DesignForm);
    return ProgramExitStatus();
}
