#pragma once
// Where every element of a message box goes, in cells, worked out from its texts alone, so
// the kit only has to place what is computed here.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "msgbox/message_options.h"

// Button k (1..10) is the box's control 10 + k.
inline constexpr int kMaxButtons = 10;
constexpr int ButtonControlId(int button) {
    return 10 + button;
}
constexpr int ButtonOfControl(int id) { // 0 for a control that is no button
    return id >= ButtonControlId(1) && id <= ButtonControlId(kMaxButtons) ? id - 10 : 0;
}

// A window manager draws the box's title in the desktop's bold sans beside its own icon and
// buttons, and cuts a title with no room ("Operation…terrupted" in a box 242 pixels wide under
// openbox, whose 8-point title leaves 134 of them to the text): the box is at least as wide as
// its title in that face at 9 points (openbox draws 8, Xfwm 9) and 14 cells (112 pixels) more.
inline constexpr int kTitleBarFont = 751; // defined by the box
inline constexpr float kTitleBarReserveCells = 14;

struct TextSize {
    float width = 0;
    float height = 0;
};
using MeasureText = std::function<TextSize(int font, std::string_view text)>;

struct MessageBoxArguments {
    std::string parent, title, text1, text2, checkText, buttons, picture;
    int defaultButton = 0;
    std::string style;
};

struct PlacedBlock {
    bool shown = false;
    std::string text; // without its options; a wrapped text holds its line breaks as "|"
    TextOptions options;
    float x = 0, y = 0, width = 0, height = 0;
};

struct PlacedButton {
    int id = 0;           // ButtonControlId of its place
    MessageButton button; // its style holds the final width and height
    float x = 0, y = 0;
};

struct MessageBoxLayout {
    float width = 0, height = 0;
    int background = kButtonFaceColor;
    bool hasPicture = false;
    float pictureX = 0, pictureY = 0, pictureWidth = 0, pictureHeight = 0;
    std::string pictureProperty;
    std::string_view labelProperty; // "C" centred or "L"
    PlacedBlock text1, text2, check;
    std::vector<PlacedButton> buttons;
};

// pictureCells is the picture's size in cells; it counts only when a picture is named.
MessageBoxLayout LayOutMessageBox(const MessageBoxArguments& box, TextSize pictureCells,
                                  const MeasureText& measure);
