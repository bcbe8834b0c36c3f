#pragma once
// How the runner says that something failed: one line on standard error, and the exit status
// that scripts test for.

#include <iostream>
#include <string_view>

inline constexpr int kFailedExitStatus = 1; // output not written, a merge refused
inline constexpr int kUsageExitStatus = 2;  // a bad command line

inline int Fail(std::string_view problem) {
    std::cerr << "quorvane2-batch: " << problem << '\n';
    return kFailedExitStatus;
}
