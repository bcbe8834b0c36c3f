#pragma once
// The pieces of the runner's JSON: strings, numbers, arrays and objects built field by field.

#include <cstdint>
#include <string>
#include <string_view>

#include "batch/concat.h"

std::string JsonString(std::string_view text);

// The shortest text that reads back as the same double; to_chars ignores the locale.
std::string JsonNumber(double value);
std::string JsonNumber(long double value);
std::string JsonCount(std::int64_t count);

template <typename Values, typename Text> std::string JsonArray(const Values& values, Text text) {
    std::string out = "[";
    for (const auto& value : values) {
        if (out.size() > 1) out += ',';
        out += text(value);
    }
    return out + ']';
}

// An object written field by field, in the order given.
class JsonObject {
public:
    JsonObject& Field(std::string_view name, std::string_view value) {
        text_ += Concat({text_.size() > 1 ? "," : "", JsonString(name), ":", value});
        return *this;
    }
    std::string Text() const { return text_ + "}"; }

private:
    std::string text_ = "{";
};
