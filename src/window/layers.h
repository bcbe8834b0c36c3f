#pragma once
// Showing one of the main window's pages, which also makes its help topic the current one,
// and the help at that topic.

// Layer 1 (Games), 2 (Results) or 3 (Options): shown, recorded as CurrentLayer, and its help
// topic (14, 16 or 17) recorded as HelpContext.
void ShowLayer(int layer);

// Opens the help at the topic of the page last chosen (F1 and the Help button).
void ShowHelpTopic();
