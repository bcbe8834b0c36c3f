#include "batch/progress_line.h"

#include <cstdio>
#include <string>

#include "platform/terminal.h"

ProgressLine::ProgressLine() : watched_(StandardErrorIsTerminal()) {}

void ProgressLine::Show(std::string_view text) {
    if (!watched_) return;
    const std::string line = "\r\033[K" + std::string(text);
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    shown_ = true;
}

void ProgressLine::Clear() {
    if (shown_) std::fputs("\r\033[K", stderr);
    shown_ = false;
}
