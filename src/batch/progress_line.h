#pragma once
// One line of progress on standard error, rewritten in place, and only when a person watches
// it there: piped and redirected output stays clean.

#include <string_view>

class ProgressLine {
public:
    ProgressLine();
    ~ProgressLine() { Clear(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    bool Watched() const { return watched_; }
    void Show(std::string_view text);
    void Clear(); // takes the line off the terminal, before the results are printed

private:
    bool watched_;
    bool shown_ = false;
};
