#pragma once
// The ways a desktop ends a program other than closing its window, each turned into a call on
// the event loop, so that the program can save as a close does: a signal (a logout's SIGTERM,
// a closed terminal's SIGHUP, Ctrl-C, Ctrl-\), the session manager's request to save, and the
// window destroyed by another program (a crashed window manager, `xdotool windowclose`).

#include <functional>
#include <string>

// SIGTERM, SIGHUP, SIGINT and SIGQUIT call `end` with the signal's number once the event loop
// runs; the handler itself only writes a byte to a pipe. A signal the program was started with
// ignored (`nohup`) stays ignored. Needs the application object.
void WatchEndingSignals(std::function<void(int signal)> end);

// The session manager asks the program to save its data before a logout; `save` must not end
// the program, since the logout may yet be cancelled.
void WatchSessionSaveRequests(std::function<void()> save);

// `gone` is called once the top-level window titled `title` is destroyed by anybody but the
// program itself: the window system then owes us no close event.
void WatchWindowDestroyedOutside(const std::string& title, std::function<void()> gone);
