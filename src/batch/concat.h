#pragma once
// Texts joined in one step; GCC 12 misreads "literal" + std::string as an overlapping copy
// (-Wrestrict), so the batch runner builds its messages this way instead.

#include <initializer_list>
#include <string>
#include <string_view>

inline std::string Concat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts)
        out += part;
    return out;
}
