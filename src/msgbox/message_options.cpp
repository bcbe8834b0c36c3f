#include "msgbox/message_options.h"

#include <algorithm>
#include <cctype>

#include "core/number_reading.h"

namespace {

char Letter(const std::string& item) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(item.front())));
}

long double Number(const std::string& item) {
    return NumberInText(std::string_view(item).substr(1));
}

int Rounded(const std::string& item) {
    return RoundHalfEven32(Number(item));
}

std::vector<std::string> CutAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        const auto end = text.find(separator, start);
        pieces.push_back(TrimmedText(text.substr(start, end - start)));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

bool Contains(std::string_view letters, char wanted) {
    return std::ranges::any_of(letters, [wanted](char c) {
        return std::tolower(static_cast<unsigned char>(c)) == wanted;
    });
}

} // namespace

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string TrimmedText(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

TextWithOptions SplitOptions(std::string_view text) {
    const auto brace = text.find('{');
    TextWithOptions split{TrimmedText(text.substr(0, brace)), {}};
    if (brace != std::string_view::npos) {
        for (std::string& item : CutAt(text.substr(brace + 1), ','))
            if (!item.empty()) split.options.push_back(std::move(item));
    }
    return split;
}

TitleOptions ReadTitleOptions(const std::vector<std::string>& options) {
    TitleOptions title;
    for (const std::string& item : options) {
        switch (Letter(item)) {
        case 'B': title.background = Rounded(item); break;
        case 'W': title.minWidth = Rounded(item); break;
        case 'H': title.minHeight = Rounded(item); break;
        default: break;
        }
    }
    return title;
}

TextOptions ReadTextOptions(const std::vector<std::string>& options) {
    TextOptions text;
    for (const std::string& item : options) {
        switch (Letter(item)) {
        case 'F': text.font = Rounded(item); break;
        case 'T': text.color = Rounded(item); break;
        case 'W': text.wrapWidth = static_cast<float>(Number(item)); break;
        default: break;
        }
    }
    return text;
}

void ApplyButtonOptions(const std::vector<std::string>& options, ButtonStyle& style) {
    for (const std::string& item : options) {
        switch (const char letter = Letter(item)) {
        case 'W': style.width = static_cast<float>(Number(item)); break;
        case 'H': style.height = static_cast<float>(Number(item)); break;
        case 'F': style.font = Rounded(item); break;
        case 'B': style.face = Rounded(item); break;
        case 'T': style.textColor = Rounded(item); break;
        case 'G':
        case '3':
        case 'R':
        case 'E':
        case 'C': style.type = letter; break;
        default: break;
        }
    }
}

std::vector<MessageButton> ParseButtonList(std::string_view list) {
    constexpr std::size_t kMaxItems = 10;
    std::vector<std::string> items = CutAt(list, '|');
    if (items.size() > kMaxItems) items.resize(kMaxItems);
    std::vector<MessageButton> buttons;
    ButtonStyle defaults;
    for (const std::string& item : items) {
        if (item.empty()) continue;
        TextWithOptions split = SplitOptions(item);
        if (item.starts_with("*{")) {
            // Each defaults item starts afresh: what it leaves out has its usual value.
            defaults = ButtonStyle{};
            ApplyButtonOptions(split.options, defaults);
            continue;
        }
        MessageButton button{std::move(split.text), defaults};
        ApplyButtonOptions(split.options, button.style);
        buttons.push_back(std::move(button));
    }
    return buttons;
}

char AccessKeyOf(std::string_view caption) {
    for (std::size_t at = caption.find('&');
         at != std::string_view::npos && at + 1 < caption.size(); at = caption.find('&', at + 2)) {
        const auto marked = static_cast<unsigned char>(caption[at + 1]);
        if (marked == '&') continue;
        return std::isalnum(marked) ? static_cast<char>(std::toupper(marked)) : 0;
    }
    return 0;
}

MessageStyle ReadStyleLetters(std::string_view letters) {
    MessageStyle style;
    style.centre = Contains(letters, 'c');
    style.rightJustify = Contains(letters, 'j');
    style.sameWidth = Contains(letters, 'w');
    style.largeMargins = Contains(letters, 'l');
    for (const char letter : {'f', 'r', 's'})
        if (Contains(letters, letter))
            style.pictureProperty.push_back(static_cast<char>(std::toupper(letter)));
    return style;
}
