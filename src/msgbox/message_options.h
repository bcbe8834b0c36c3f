#pragma once
// The option syntax of the message box: everything after a text's first "{" is a list of
// items cut at ",", each a letter (either case) and the number that follows it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

bool IsBlank(char c);                           // a space or a tab
std::string TrimmedText(std::string_view text); // without the blanks at either end

struct TextWithOptions {
    std::string text;                 // the part before "{", blank-trimmed
    std::vector<std::string> options; // the items after it, blank-trimmed
};
TextWithOptions SplitOptions(std::string_view text);

struct TitleOptions {
    std::optional<int> background; // B
    int minWidth = 0;              // W, cells
    int minHeight = 0;             // H, cells
};
TitleOptions ReadTitleOptions(const std::vector<std::string>& options);

struct TextOptions {
    int font = 0;        // F
    int color = 0;       // T
    float wrapWidth = 0; // W, cells; 0 or less: no wrapping
};
TextOptions ReadTextOptions(const std::vector<std::string>& options);

inline constexpr int kButtonFaceColor = 750; // the system's button face, defined by the box

struct ButtonStyle {
    float width = 8;             // W, cells
    float height = 1.5f;         // H, cells
    int font = 0;                // F
    int face = kButtonFaceColor; // B
    int textColor = 0;           // T
    char type = 'C';             // G push button; C, 3, R, E owner-drawn
};
void ApplyButtonOptions(const std::vector<std::string>& options, ButtonStyle& style);

struct MessageButton {
    std::string caption;
    ButtonStyle style;
};
// The first ten items of a "|" list; "*{...}" sets the style of the buttons after it.
std::vector<MessageButton> ParseButtonList(std::string_view list);

// The key that presses a button: the letter or digit after the caption's "&", upper-case as
// the key's code is; 0 without one ("&&" shows a plain "&").
char AccessKeyOf(std::string_view caption);

struct MessageStyle {
    bool centre = false;         // c
    bool rightJustify = false;   // j
    bool sameWidth = false;      // w
    bool largeMargins = false;   // l
    std::string pictureProperty; // "F", "R", "S" from f, r, s
};
MessageStyle ReadStyleLetters(std::string_view letters);
