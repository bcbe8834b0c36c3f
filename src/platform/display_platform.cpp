#include "platform/display_platform.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>

namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string PreferredQtPlatform(const DisplayEnvironment& environment) {
    if (!environment.chosenPlatform.empty() || environment.platformArgument) return {};
    if (environment.waylandDisplay.empty() || environment.x11Display.empty()) return {};
    return "xcb;wayland";
}

std::vector<std::string> WithPreferredPlatform(const std::vector<std::string>& arguments) {
    const DisplayEnvironment environment{
        Variable("QT_QPA_PLATFORM"), Variable("WAYLAND_DISPLAY"), Variable("DISPLAY"),
        std::ranges::find(arguments, "-platform") != arguments.end()};
    std::vector<std::string> asked = arguments;
    if (const std::string platform = PreferredQtPlatform(environment); !platform.empty()) {
        asked.push_back("-platform");
        asked.push_back(platform);
    }
    return asked;
}

bool WindowPlacesAreKnown() {
    return WindowPlacesAreKnownOn(QGuiApplication::platformName().toStdString());
}

bool WindowPlacesAreKnownOn(std::string_view platformName) {
    return !platformName.starts_with("wayland");
}
