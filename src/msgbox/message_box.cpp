#include "msgbox/message_box.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "kit/ez.h"
#include "msgbox/message_layout.h"

namespace {

constexpr int kPictureId = 4;
constexpr int kText1Id = 5;
constexpr int kText2Id = 6;
constexpr int kCheckBoxId = 10;
constexpr int kShownMarker = 1000; // the box is up and no button has ended it yet
constexpr int kClosed = 99;

// Slots of the form's user data, by button ID, read back when a button is drawn.
constexpr int kFaceSlot = 0;
constexpr int kTextColorSlot = 20;
constexpr int kFontSlot = 40;
constexpr int kDrawingSlot = 50;

// One box at a time: the open box's arguments and where it stands.
struct OpenMessageBox {
    bool open = false;
    MessageBoxArguments arguments;
    int MessageBoxResult = 0;
    int FocusedButton = 0;
};
OpenMessageBox Box;

int Magnitude(int value) {
    return value == INT_MIN ? INT_MAX : std::abs(value);
}

int DrawingCode(char type) {
    switch (type) {
    case '3': return 3;
    case 'R': return 4;
    case 'E': return 5;
    default: return 0;
    }
}

// A line of text stands on a row at least as high as the main window's lines of figures, 1.125
// rows apart: a font's own height holds little more than its ink, and two lines stacked by it
// read as one block.
constexpr float kLineRows = 1.125f;

TextSize MeasureInKit(int font, std::string_view text) {
    TextSize size;
    EZ_GETTEXTSIZE(font, text, size.width, size.height, 1);
    size.height = std::max(size.height, kLineRows);
    return size;
}

void PlaceText(int id, const PlacedBlock& block, int background, std::string_view property) {
    if (!block.shown) return;
    EZ_COLOR(block.options.color, background);
    EZ_USEFONT(block.options.font);
    EZ_LABEL(id, block.x, block.y, block.width, block.height, block.text, property);
}

void PlaceButton(const std::string& form, const PlacedButton& placed) {
    const ButtonStyle& style = placed.button.style;
    const int id = placed.id;
    EZ_SETUSERDATA(form, id + kFaceSlot, style.face);
    EZ_SETUSERDATA(form, id + kTextColorSlot, style.textColor);
    EZ_SETUSERDATA(form, id + kFontSlot, style.font);
    EZ_SETUSERDATA(form, id + kDrawingSlot, DrawingCode(style.type));
    if (style.type == 'G') {
        EZ_USEFONT(style.font);
        EZ_BUTTON(id, placed.x, placed.y, style.width, style.height, placed.button.caption, "TA");
    } else {
        EZ_ODBUTTON(id, placed.x, placed.y, style.width, style.height, placed.button.caption, "TA");
    }
}

void DrawButton(const std::string& form, int id, int handle) {
    const int face = EZ_GETUSERDATA(form, id + kFaceSlot);
    const int text = EZ_GETUSERDATA(form, id + kTextColorSlot);
    const int font = EZ_GETUSERDATA(form, id + kFontSlot);
    switch (EZ_GETUSERDATA(form, id + kDrawingSlot)) {
    case 3: EZ_DRAW3DBUTTON(form, id, handle, face, text, font); break;
    case 4: EZ_DRAW3DBUTTONRR(form, id, handle, face, text, font); break;
    case 5: EZ_DRAW3DBUTTONE(form, id, handle, face, text, font); break;
    default: EZ_DRAWCOLORBUTTON(form, id, handle, face, text, font); break;
    }
}

void EndWith(const std::string& form, int result) {
    Box.MessageBoxResult = result;
    EZ_UNLOADFORM(form);
}

// The button, counted from 1, whose access key the key is; 0 for none. A plain letter presses
// it, as Alt with the letter does.
int ButtonOfAccessKey(int key) {
    const std::vector<MessageButton> buttons = ParseButtonList(Box.arguments.buttons);
    for (std::size_t k = 0; k < buttons.size(); ++k)
        if (const char access = AccessKeyOf(buttons[k].caption); access != 0 && access == key)
            return static_cast<int>(k) + 1;
    return 0;
}

} // namespace

int ShowMessageBox(const std::string& parent, const std::string& title, const std::string& text1,
                   const std::string& text2, const std::string& checkText,
                   const std::string& buttons, const std::string& picture, int defaultButton,
                   const std::string& style) {
    // The box keeps one set of state; a second box asked for while one is up would wreck
    // the first one's answer, so it counts as closed at once.
    if (Box.open) return kClosed;
    Box = OpenMessageBox{true,
                         {TrimmedText(parent), TrimmedText(title), TrimmedText(text1),
                          TrimmedText(text2), TrimmedText(checkText), TrimmedText(buttons),
                          TrimmedText(picture), defaultButton, TrimmedText(style)},
                         defaultButton,
                         0};
    EZ_DEFSYSTEMCOLOR(kButtonFaceColor, 15);
    EZ_DEFFONT(kTitleBarFont, "Sans", 9, "B");
    const TextWithOptions caption = SplitOptions(Box.arguments.title);
    EZ_COLOR(-1, ReadTitleOptions(caption.options).background.value_or(-1));
    EZ_FORM(kMessageBoxForm, Box.arguments.parent, caption.text, 0, 0, 20, 20, "CMR");
    Box.open = false;
    return Box.MessageBoxResult;
}

void BuildMessageBox(const std::string& form) {
    const MessageBoxArguments& arguments = Box.arguments;
    Box.FocusedButton = Magnitude(arguments.defaultButton);

    int picture = 0;
    TextSize pictureCells;
    if (!arguments.picture.empty()) {
        picture = EZ_LOADPICTURE(arguments.picture);
        float width = 0;
        float height = 0;
        EZ_GETPICTURESIZE(picture, width, height);
        pictureCells = {EZ_CX(width), EZ_CY(height)};
    }
    const MessageBoxLayout layout = LayOutMessageBox(arguments, pictureCells, MeasureInKit);

    EZ_RESIZEFORM(form, 0, 0, layout.width, layout.height, 1);
    if (layout.hasPicture)
        EZ_PICTURE(kPictureId, layout.pictureX, layout.pictureY, layout.pictureWidth,
                   layout.pictureHeight, picture, layout.pictureProperty);
    PlaceText(kText1Id, layout.text1, layout.background, layout.labelProperty);
    PlaceText(kText2Id, layout.text2, layout.background, layout.labelProperty);
    if (const PlacedBlock& check = layout.check; check.shown) {
        EZ_COLOR(check.options.color, layout.background);
        EZ_USEFONT(check.options.font);
        EZ_CHECKBOX(kCheckBoxId, check.x, check.y, check.width, check.height, check.text, "T");
        EZ_SETCHECK(form, kCheckBoxId, arguments.defaultButton < 0 ? 1 : 0);
    }
    for (const PlacedButton& button : layout.buttons)
        PlaceButton(form, button);
    EZ_ALLOWKEYEVENTS(2);
}

void HandleMessageBoxEvent(const std::string& form, int id, int code, int& value, int& /*cancel*/) {
    const bool isButton = ButtonOfControl(id) > 0;
    // An answer is negated when the box has a check box and it is checked; read only as the box
    // ends, as its loading events come before its check box exists.
    const auto Signed = [&form](int answer) {
        const bool checked = !SplitOptions(Box.arguments.checkText).text.empty() &&
                             EZ_GETCHECK(form, kCheckBoxId) != 0;
        return checked ? -answer : answer;
    };

    if (code == EZCode::Key) {
        if (value == 27) {
            EndWith(form, Signed(kClosed));
        } else if (value == 13) {
            const int button = ButtonOfControl(EZ_GETFOCUSID());
            if (button > 0) EndWith(form, Signed(button));
        } else if (const int button = ButtonOfAccessKey(value); button > 0) {
            EndWith(form, Signed(button));
        }
    } else if (code == EZCode::Close) {
        if (Box.MessageBoxResult == kShownMarker) Box.MessageBoxResult = Signed(kClosed);
    } else if (id == 0 && code == EZCode::Shown) {
        const int first = Magnitude(Box.MessageBoxResult);
        if (first > 0 && first <= kMaxButtons) EZ_SETFOCUS(form, ButtonControlId(first));
        Box.MessageBoxResult = kShownMarker;
    } else if (id == kCheckBoxId && code == EZCode::Click) {
        if (Box.FocusedButton != 0)
            EZ_SETFOCUS(form, ButtonControlId(Magnitude(Box.FocusedButton)));
    } else if (isButton && code == EZCode::Click) {
        EndWith(form, Signed(ButtonOfControl(id)));
    } else if (isButton && code == EZCode::OwnerDraw) {
        DrawButton(form, id, value);
    } else if (isButton && code == EZCode::FocusReceived) {
        Box.FocusedButton = ButtonOfControl(id);
    }
}
