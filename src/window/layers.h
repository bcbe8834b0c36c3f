#pragma once
// Showing one of the main window's pages, which also makes its help topic the current one,
// and the help at that topic.

#include "window/control_ids.h"

struct WindowState;

// The help topic of each page: 14 Games, 16 Results, 17 Options.
constexpr int HelpTopicOf(int layer) {
    switch (layer) {
    case ResultsLayer: return 16;
    case OptionsLayer: return 17;
    default: return 14;
    }
}

// Layer 1 (Games), 2 (Results) or 3 (Options): shown, recorded as the state's CurrentLayer,
// and its help topic recorded as its HelpContext.
void ShowLayer(WindowState& state, int layer);

// Opens the help at a topic (F1 and the Help button ask for the page last chosen).
void ShowHelpTopic(int topic);
