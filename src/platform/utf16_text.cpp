#include "platform/utf16_text.h"

#include <cstdint>

namespace {

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void AppendUtf16Le(std::string& out, char32_t code) {
    auto unit = [&out](std::uint32_t value) {
        out += static_cast<char>(value & 0xFF);
        out += static_cast<char>(value >> 8);
    };
    if (code < 0x10000) {
        unit(code);
        return;
    }
    code -= 0x10000;
    unit(0xD800 + (code >> 10));
    unit(0xDC00 + (code & 0x3FF));
}

// One character of UTF-8 from the front of text; U+FFFD for a byte that starts none.
char32_t NextCharacter(std::string_view& text) {
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char first = byte(0);
    const std::size_t length = first < 0x80                    ? 1
                               : first >= 0xF0 && first < 0xF5 ? 4
                               : first >= 0xE0                 ? 3
                               : first >= 0xC2                 ? 2
                                                               : 0;
    char32_t code = length == 1   ? first
                    : length == 2 ? first & 0x1F
                    : length == 3 ? first & 0x0F
                                  : first & 0x07;
    bool valid = length != 0 && text.size() >= length;
    for (std::size_t at = 1; valid && at < length; ++at) {
        valid = (byte(at) & 0xC0) == 0x80;
        code = (code << 6) | (byte(at) & 0x3F);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && code >= kLeast[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    text.remove_prefix(valid ? length : 1);
    return valid ? code : U'\uFFFD';
}

} // namespace

std::optional<std::string> Utf8FromUtf16Le(std::string_view bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::string text;
    text.reserve(bytes.size());
    const auto unitAt = [&bytes](std::size_t at) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[at]) |
                                     static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        const char32_t unit = unitAt(at);
        if (unit >= 0xDC00 && unit <= 0xDFFF) return std::nullopt;
        if (unit < 0xD800 || unit > 0xDBFF) {
            AppendUtf8(text, unit);
            continue;
        }
        if (at + 2 >= bytes.size()) return std::nullopt;
        const char32_t low = unitAt(at + 2);
        if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
        AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        at += 2;
    }
    return text;
}

std::string Utf16LeFromUtf8(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    while (!text.empty())
        AppendUtf16Le(bytes, NextCharacter(text));
    return bytes;
}
