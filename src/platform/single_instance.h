#pragma once
// One copy of the program per user, whatever the environment says. The lock lives in a folder
// that depends on the user alone: the user's runtime folder /run/user/<uid> when the system
// made it (the user's, mode 0700), else ~/.cache/quorvane2 in the home folder of the user's
// account, else (a system user without a home) /tmp/quorvane2-<uid>. Neither
// $XDG_RUNTIME_DIR, $TMPDIR nor $HOME moves it, so copies started from different
// environments still find each other. There the running copy holds a file lock, which the
// system releases when the process ends, even when it is killed, writes its process id into
// the lock file, and listens on a socket on which a later copy asks it to show its window. A
// folder that is not the user's alone is never trusted: another user may neither stand in for
// the running copy nor keep the program from starting.

#include <string>
#include <sys/types.h>

enum class InstanceAnswer {
    NoneRunning,    // nobody holds the lock
    AnotherRunning, // a copy holds it, and has shown its window
    NotAnswering,   // a copy holds it but did not answer in time: stopped, or hanging
    Failed,         // the lock could not be checked at all
};

struct InstanceProbe {
    InstanceAnswer answer = InstanceAnswer::Failed;
    pid_t holder = 0; // the running copy's process id, when it wrote one
};

// Knocks on the running copy's door, if there is one, and waits a moment for its answer.
InstanceProbe KnockOnRunningInstance(const std::string& lockName);

// The folder the lock lives in; empty when the user has no place of their own for it.
std::string InstanceLockFolder();

// Takes the lock until the process ends or gives it back; false only when another copy of
// this user holds it (where no lock can be taken at all, the program runs without one).
// Needs the application object. Every knock then restores and raises the top-level window
// whose title is exactly windowTitle.
bool HoldInstanceLock(const std::string& lockName, const std::string& windowTitle);

// Gives the lock back, so that this process or another may take it again.
void ReleaseInstanceLock(const std::string& lockName);
