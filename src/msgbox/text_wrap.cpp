#include "msgbox/text_wrap.h"

#include "msgbox/message_options.h"

#include <algorithm>

namespace {

bool HoldsMoreThanBlanks(const std::string& word) {
    return std::ranges::any_of(word, [](char c) { return !IsBlank(c); });
}

void WrapParagraph(std::string_view paragraph, float width, const TextWidth& measure,
                   std::string& result) {
    std::string line;
    std::string word;
    for (const char c : paragraph) {
        if (IsBlank(c) && HoldsMoreThanBlanks(word)) {
            std::string candidate = TrimmedText(line + word);
            if (width < measure(candidate)) {
                result += TrimmedText(line) + "|";
                line = word;
            } else {
                line = std::move(candidate);
            }
            word.clear();
        }
        word.push_back(c); // a blank begins the next word
    }
    const std::string candidate = TrimmedText(line + word);
    if (width < measure(candidate))
        result += TrimmedText(line) + "|" + TrimmedText(word) + "|";
    else
        result += candidate + "|";
}

} // namespace

std::string WrapText(std::string_view text, float width, const TextWidth& measure) {
    std::string result;
    for (std::size_t start = 0;;) {
        const auto end = text.find('|', start);
        WrapParagraph(text.substr(start, end - start), width, measure, result);
        if (end == std::string_view::npos) return result;
        start = end + 1;
    }
}
