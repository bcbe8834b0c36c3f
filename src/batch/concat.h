#pragma once
// Texts joined in one step: the runner builds its messages and output lines from many pieces.

#include <initializer_list>
#include <string>
#include <string_view>

inline std::string Concat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts)
        out += part;
    return out;
}

inline std::string Quoted(std::string_view text) {
    return Concat({"\"", text, "\""});
}

// One line of the runner's text output: name, value and the caption beside it, TAB apart.
inline std::string Line(std::string_view name, std::string_view value, std::string_view caption) {
    return Concat({name, "\t", value, "\t", caption, "\n"});
}
