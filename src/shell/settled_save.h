#pragma once
// The settings are saved also a short time after the user's changes settle, not only at the
// close: a lost display, a kill or a power cut then loses at most the last moments. The save
// is the close's own, and writes nothing when nothing changed.

// Notes an event of the main window, once it is handled: a change (a typed text, a click, a key, a
// drag) starts the wait again; the window's load and close end it, so that no save outlives its
// window.
void NoteMainWindowEvent(int code);
