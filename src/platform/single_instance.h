#pragma once
// One copy of the program per user. The lock lives in a folder only the user can reach: the
// user's runtime folder ($XDG_RUNTIME_DIR), or else "quorvane2-" plus the user id in the
// temporary folder. There the running copy holds a file lock, which the system releases when
// the process ends, even when it is killed, and listens on a socket on which a later copy asks
// it to show its window. A folder that is not the user's alone is never trusted: another user
// may neither stand in for the running copy nor keep the program from starting.

#include <string>

enum class InstanceProbe {
    NoneRunning,    // nobody holds the lock
    AnotherRunning, // a copy holds it, and was asked to show its window
    Failed,         // the lock could not be checked at all
};

// Knocks on the running copy's door, if there is one.
InstanceProbe KnockOnRunningInstance(const std::string& lockName);

// Takes the lock until the process ends or gives it back; false only when another copy of
// this user holds it (where no lock can be taken at all, the program runs without one).
// Needs the application object. Every knock then restores and raises the top-level window
// whose title is exactly windowTitle.
bool HoldInstanceLock(const std::string& lockName, const std::string& windowTitle);

// Gives the lock back, so that this process or another may take it again.
void ReleaseInstanceLock(const std::string& lockName);
