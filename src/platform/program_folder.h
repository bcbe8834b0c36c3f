#pragma once
// The folder the running program was started from, as Linux names it: what the batch runner
// looks for its installed data from, as the window finds its help pages.

#include <string>

// With its trailing "/"; empty when the system will not say.
std::string RunningProgramFolder();
