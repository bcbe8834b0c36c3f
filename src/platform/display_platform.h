#pragma once
// Which of Qt's window-system platforms the program asks for. It must be able to place its
// window where the user left it, which a Wayland client can never do: in a Wayland session the
// program prefers X11 through XWayland, unless the user chose a platform.

#include <string>
#include <string_view>
#include <vector>

struct DisplayEnvironment {
    std::string_view chosenPlatform; // $QT_QPA_PLATFORM
    std::string_view waylandDisplay; // $WAYLAND_DISPLAY
    std::string_view x11Display;     // $DISPLAY, set where XWayland serves
    bool platformArgument = false;   // "-platform" given on the command line
};

// "xcb;wayland" (X11 first, Wayland should it fail to load) in a Wayland session with XWayland
// and no platform chosen; otherwise empty: Qt's own choice.
std::string PreferredQtPlatform(const DisplayEnvironment& environment);

// The command line with the preferred platform asked for, from the process's environment.
std::vector<std::string> WithPreferredPlatform(const std::vector<std::string>& arguments);

// Whether the window system tells a program where its windows are (a Wayland client is never
// told, and reads every place as 0, 0). Needs the application object.
bool WindowPlacesAreKnown();
bool WindowPlacesAreKnownOn(std::string_view platformName);
