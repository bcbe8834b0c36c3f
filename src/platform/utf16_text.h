#pragma once
// Profile files that Windows tools write in UTF-16LE, held in memory as UTF-8 so that the
// lines are found and changed as in any other file, and written back in UTF-16LE.

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
inline constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// The text of UTF-16LE bytes (without their mark) as UTF-8; none when they are not valid
// UTF-16 (an odd count of bytes, a surrogate without its partner), which no UTF-8 could give
// back byte for byte.
std::optional<std::string> Utf8FromUtf16Le(std::string_view bytes);

// UTF-8 as UTF-16LE (without a mark); a byte that is not valid UTF-8 becomes U+FFFD.
std::string Utf16LeFromUtf8(std::string_view text);
