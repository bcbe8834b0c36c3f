#pragma once
// One copy of the program per user. The running copy listens on a local socket in the
// abstract namespace ("Quorvane_2" plus the user id), which the system frees when the process
// ends, even when it is killed; a later copy that reaches it asks it to show its window.

#include <string>

enum class InstanceProbe {
    NoneRunning,    // nobody holds the lock
    AnotherRunning, // a running copy was asked to show its window
    Failed,         // the lock could not be checked at all
};

// Knocks on the running copy's door, if there is one.
InstanceProbe KnockOnRunningInstance(const std::string& lockName);

// Takes the lock for the life of the process; false when another process holds it. Needs
// the application object. Every knock then restores and raises the top-level window whose
// title is exactly windowTitle.
bool HoldInstanceLock(const std::string& lockName, const std::string& windowTitle);

// Gives the lock back before the process ends, so that it can be taken again (tests).
void ReleaseInstanceLock(const std::string& lockName);
