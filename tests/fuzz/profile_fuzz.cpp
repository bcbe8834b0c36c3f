// Any bytes as a settings file, and any names and value written into it: the file reads back
// byte for byte, a write either is refused and changes nothing or its value reads back, a
// second write of the same key changes nothing, and every other key keeps its value.

#include <algorithm>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <utility>
#include <vector>

#include "platform/profile_file.h"

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

// The names and the value as a write stores them, stated plainly: line breaks end a value,
// blanks around are dropped, and a cut text loses the blanks it now ends with.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Stored(const std::string& text, std::size_t limit) {
    return Trimmed(Trimmed(text).substr(0, limit));
}

std::string ValueReadBack(std::string value) {
    value = Stored(value.substr(0, value.find_first_of(std::string("\r\n\0", 3))), 999);
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
        value = value.substr(1, value.size() - 2);
    return value;
}

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[k]) != lower(b[k])) return false;
    }
    return true;
}

// Every (section, key) a line of the file may name.
std::vector<std::pair<std::string, std::string>> NamedKeys(const std::string& bytes) {
    std::vector<std::pair<std::string, std::string>> keys;
    std::string section;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        const std::string text = Trimmed(bytes.substr(start, end - start));
        if (!text.empty() && text[0] == '[')
            section = text.substr(1, text.find(']') == std::string::npos ? std::string::npos
                                                                         : text.find(']') - 1);
        else if (text.find('=') != std::string::npos)
            keys.emplace_back(section, text.substr(0, text.find('=')));
        start = end + 1;
    }
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(400);
    const std::string key = input.ConsumeRandomLengthString(400);
    const std::string value = input.ConsumeRandomLengthString(1200);
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    ProfileFile file;
    file.lines = ParseProfileLines(bytes);
    Check(ProfileBytes(file.lines) == bytes);

    const auto others = NamedKeys(bytes);
    std::vector<std::string> before;
    for (const auto& [otherSection, otherKey] : others)
        before.push_back(ReadProfileKey(file, otherSection, otherKey, "<none>"));

    WriteProfileKey(file, section, key, value);
    const std::string written = ReadProfileKey(file, section, key, "<none>");
    Check(!file.changed || written == ValueReadBack(value));

    ProfileFile again = file;
    again.changed = false;
    WriteProfileKey(again, section, key, value);
    Check(!again.changed);

    for (std::size_t k = 0; k < others.size(); ++k) {
        const bool same = SameName(Stored(others[k].first, 299), Stored(section, 299)) &&
                          SameName(Stored(others[k].second, 299), Stored(key, 299));
        if (!same)
            Check(ReadProfileKey(file, others[k].first, others[k].second, "<none>") == before[k]);
    }
    return 0;
}
