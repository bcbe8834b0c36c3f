#include "kit/key_codes.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <string>

namespace kit {

namespace {

const std::map<int, int>& NamedKeys() {
    static const std::map<int, int> keys = {
        {Qt::Key_Backspace, 8},   {Qt::Key_Tab, 9},     {Qt::Key_Backtab, 9},
        {Qt::Key_Return, 13},     {Qt::Key_Enter, 13},  {Qt::Key_Pause, 19},
        {Qt::Key_Escape, 27},     {Qt::Key_Space, 32},  {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},   {Qt::Key_End, 35},    {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},       {Qt::Key_Up, 38},     {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},       {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46},
        {Qt::Key_Semicolon, 186}, {Qt::Key_Equal, 187}, {Qt::Key_Plus, 187},
        {Qt::Key_Comma, 188},     {Qt::Key_Minus, 189}, {Qt::Key_Period, 190},
        {Qt::Key_Slash, 191},
    };
    return keys;
}

const std::map<std::string, int>& KeyNames() {
    static const std::map<std::string, int> names = {
        {"ESC", 27},    {"ESCAPE", 27}, {"ENTER", 13}, {"RETURN", 13}, {"TAB", 9},
        {"SPACE", 32},  {"BACK", 8},    {"DEL", 46},   {"DELETE", 46}, {"INS", 45},
        {"INSERT", 45}, {"HOME", 36},   {"END", 35},   {"PGUP", 33},   {"PGDN", 34},
        {"UP", 38},     {"DOWN", 40},   {"LEFT", 37},  {"RIGHT", 39},
    };
    return names;
}

int VirtualKeyOfName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (auto found = KeyNames().find(name); found != KeyNames().end()) return found->second;
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) return name[0];
    int function = 0;
    if (name.size() >= 2 && name[0] == 'F' &&
        std::from_chars(name.data() + 1, name.data() + name.size(), function).ptr ==
            name.data() + name.size() &&
        function >= 1 && function <= 24)
        return 111 + function;
    return 0;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::optional<AccelKey> ParsePair(std::string_view pair) {
    const std::size_t comma = pair.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    std::string_view name = Trim(pair.substr(0, comma));
    const std::string_view number = Trim(pair.substr(comma + 1));
    AccelKey key;
    for (; name.size() > 1; name.remove_prefix(1)) {
        if (name.front() == '%')
            key.modifiers |= Qt::AltModifier;
        else if (name.front() == '^')
            key.modifiers |= Qt::ControlModifier;
        else if (name.front() == '+')
            key.modifiers |= Qt::ShiftModifier;
        else
            break;
    }
    key.virtualKey = VirtualKeyOfName(std::string(name));
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), key.command);
    if (key.virtualKey == 0 || error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return key;
}

} // namespace

int VirtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key; // the same codes as upper-case ASCII
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return event.modifiers().testFlag(Qt::KeypadModifier) ? 96 + (key - Qt::Key_0) : key;
    auto found = NamedKeys().find(key);
    return found == NamedKeys().end() ? 0 : found->second;
}

std::vector<AccelKey> ParseKeyTable(std::string_view table) {
    std::vector<AccelKey> keys;
    while (!table.empty()) {
        const std::size_t bar = table.find('|');
        if (auto key = ParsePair(table.substr(0, bar))) keys.push_back(*key);
        table = bar == std::string_view::npos ? std::string_view() : table.substr(bar + 1);
    }
    return keys;
}

} // namespace kit
