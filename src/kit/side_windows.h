#pragma once
// The program's windows of their own beside the main window, help and chart: where they open,
// the place and size each remembers, and the keys they share with the main window.

#include <optional>
#include <string_view>

struct SideWindowRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0; // the window's inside, in the desktop's pixels as the program counts them
};

inline constexpr std::string_view HelpWindowName = "HELP";
inline constexpr std::string_view ChartWindowName = "CHART";

// The window's place: where it is while open, else where it was last closed or was told.
std::optional<SideWindowRect> SideWindowPlace(std::string_view window);
// Where the window opens next, as a saved setting; a window open now stays where it is.
void RememberSideWindowPlace(std::string_view window, SideWindowRect rect);
void ForgetSideWindowPlaces();
