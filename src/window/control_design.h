#pragma once
// One control of the main window as the design creates it, and the call that creates it.

#include <string>
#include <vector>

enum class ControlKind { Checkbox, EditBox, Label, GroupFrame, OwnerDrawnButton, HotSpot };

// A font defined by number, or (number 0) a face handed to the kit at the control itself.
struct ControlFont {
    int number = 0;
    const char* face = "";
    float points = 0;
    const char* property = "";
};

inline constexpr ControlFont PlainFont{6};   // Tahoma 8 "L+V"
inline constexpr ControlFont FiguresFont{7}; // Tahoma 8 "BV": results figures and the hint line
inline constexpr ControlFont TitleFont{0, "Tahoma", 11, "BV"};
inline constexpr ControlFont VersionFont{0, "Tahoma", 8, "L+V"};

// Position and size in character cells; colours -1 are the kit's defaults.
struct ControlDesign {
    int id = 0;
    ControlKind kind = ControlKind::Label;
    float column = 0, row = 0, width = 0, height = 0;
    std::string text;
    std::string property;
    ControlFont font = PlainFont;
    int foreground = -1, background = -1;
    bool tooltip = false;
    std::string spokenName = {}; // what a screen reader says for it; empty: its text
};

// The title label and the group frame that the pages share, in one place and size.
ControlDesign TitleLabel(int id, const char* text);
ControlDesign PageFrame(int id);
// A caption or suffix on a page: one line of font 6, 0.875 rows high.
ControlDesign Caption(int id, float column, float row, float width, std::string text,
                      const char* property = "I");

// The control under a name of its own for screen readers, where its text alone is empty, a
// bare figure or shared with another control.
ControlDesign Named(ControlDesign control, std::string spokenName);

// Creates the controls on the form being designed, in the order given.
void CreateControls(const std::vector<ControlDesign>& controls);
