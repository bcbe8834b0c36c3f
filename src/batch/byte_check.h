#pragma once
// A check of bytes, for a study's rows and for the rules file a study played: FNV-1a, in which
// any changed, lost or added byte changes it; written as 16 hex digits.

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::uint64_t kCheckStart = 14695981039346656037u;

inline std::uint64_t Checked(std::uint64_t check, std::string_view bytes) {
    for (char c : bytes)
        check = (check ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return check;
}

inline std::string Hex(std::uint64_t value) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[value & 15];
    return text;
}
