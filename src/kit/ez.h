#pragma once
// The GUI kit: a flat set of EZ_ operations on Qt 6 Widgets.
//
// Forms are addressed by name ("QV", "DGMSGBOX1") and controls by (form, ID); the program
// never sees a widget. Positions and sizes are in character cells (EZ_DEFCHARSIZEA, 8 x 16
// pixels here) unless an operation says pixels. Controls are created on the form being
// designed (inside the design callback of EZ_FORM), in the current colour, font and layer.
// Everything runs on the one GUI thread; events reach the event callback as
// (form, ID, code, value, cancel), where the handler may rewrite value.
//
// Event codes are named in EZCode below; code and handlers use those names.
//
// Every control is a widget named "FORM:ID" whose accessible name is its text, or the name
// EZ_SETACCESSIBLENAME gave it; a form's window is named after the form and titled with its
// caption. An operation that names a form or control no longer loaded does nothing (reads give
// "" or 0), so a long run may go on writing to a window the user closed.
//
// Keys in key events are Windows virtual-key codes (13 Enter, 9 Tab, 27 Escape, letters and
// digits their upper-case ASCII codes, 112 F1 ...). A handler that turns the value into 9 moves
// the focus on as Tab does; one that turns it into 0 swallows the key. A key in the form's key
// table raises its command (a click event) instead and goes no further. Alt+F4 closes the form.

#include <string>
#include <string_view>

// The notes beside the declarations stand in one column, which clang-format would not keep.
// clang-format off

// Event codes

namespace EZCode {
inline constexpr int Close = 0;           // the form closes; when the system asked, cancel keeps it
inline constexpr int Click = 1;           // a click, or a command from a key table
inline constexpr int FocusReceived = 3;
inline constexpr int FocusLost = 4;
inline constexpr int TextChanged = 6;     // also raised by EZ_SETTEXT on an edit box
inline constexpr int TimerTick = 7;       // the ID is the timer's
inline constexpr int TooltipRequest = 8;  // answered by EZ_SETTOOLTIP
inline constexpr int Key = 30;            // value: the Windows key code, which may be replaced
inline constexpr int Loading = 85;        // before the design callback
inline constexpr int Shown = 86;          // once the form is shown
inline constexpr int Loaded = 87;         // after the design callback
inline constexpr int Drag = 89;           // the pointer pressed on the form itself
inline constexpr int OwnerDraw = 300;     // value: a drawing handle for the EZ_DRAW operations
} // namespace EZCode

// Run loop and events

using EZStartProc = void (*)(int value);
using EZEventProc = void (*)(const std::string& form, int id, int code, int& value, int& cancel);
using EZDesignProc = void (*)(const std::string& form);

int EZ_GUIRUN(int& argc, char** argv, EZStartProc start, EZEventProc event,
              EZDesignProc design);                // returns when no form is left; uses an existing
                                                   // QApplication when there is one
// EZ_DOEVENTS hands over to Qt every ~5 ms of calls; hint unused. Inline, as a run calls it
// after every game: a call that is not due costs one decrement.
namespace kit {
extern unsigned DoEventsCallsLeft; // calls until the clock is next read
void DoEventsWhenDue();
} // namespace kit
inline void EZ_DOEVENTS(int /*hint*/) {
    if (--kit::DoEventsCallsLeft == 0) kit::DoEventsWhenDue();
}
void EZ_ALLOWCOMMANDEVENTS(int on);                // commands (code 1) from key tables
void EZ_ALLOWNOTIFYEVENTS(int on);                 // tooltip requests and similar notices
void EZ_ALLOWKEYEVENTS(int on);                    // key events (code 30); 2: designed form only
void EZ_ALLOWCURSOREVENTS(int on);                 // pointer events
void EZ_ALLOWLOADINGEVENT(int mode);               // 0: none for the next form (else 85-87 come)
void EZ_DEFACCEL(std::string_view form, std::string_view table); // "ESC,1000|%F1,1105|F4,1520"

// Forms

// Properties: "C" centred on the parent form (or the screen), "M" modal: returns once the form
// is unloaded. Loading events: 85 before the design callback, 87 after it, 86 once shown.
void EZ_FORM(std::string_view name, std::string_view parent, std::string_view caption, float col,
             float row, float width, float height, std::string_view property);
void EZ_UNLOADFORM(std::string_view form);         // raises the close event (code 0) first
void EZ_MINIMIZEFORM(std::string_view form);
void EZ_DRAGFORM(std::string_view form);           // moves the form with the pointer
std::string EZ_CURRENTFORM();                      // the active form's name
void EZ_RESIZEFORM(std::string_view form, float col, float row, float width, float height,
                   int mode);                      // mode -1: exactly there; 1: the kit places it
void EZ_GETPOS(std::string_view form, float& col, float& row, int unit);   // unit 0 cells, 1 pixels
void EZ_GETSIZE(std::string_view form, float& width, float& height, int unit);
void EZ_GETSCREENSIZE(float& width, float& height); // pixels of the primary screen's free area
void EZ_GETWORKAREA(float& x, float& y, float& width, float& height); // that area, with its origin
float EZ_SCALETOCHARSIZE(float pixels, std::string_view axis); // axis "PX" or "PY"
void EZ_SHAPEFORMTOPICTURE(int picture, int mode); // next form: frameless, face and outline the
                                                   // picture; its top-left pixel's colour: outside
std::string EZ_APPPATH();                          // the program's folder, ending with "/"

// Controls, created on the form being designed: (ID, col, row, width, height, text, property)

void EZ_SETLAYER(int layer);                       // 0: always shown; 1..: one shown at a time
void EZ_LABEL(int id, float col, float row, float width, float height, std::string_view text,
              std::string_view property);
void EZ_TEXT(int id, float col, float row, float width, float height, std::string_view text,
             std::string_view property);
void EZ_CHECKBOX(int id, float col, float row, float width, float height, std::string_view text,
                 std::string_view property);
void EZ_BUTTON(int id, float col, float row, float width, float height, std::string_view text,
               std::string_view property);
void EZ_ODBUTTON(int id, float col, float row, float width, float height, std::string_view text,
                 std::string_view property);       // painted by the program on code 300
void EZ_FRAME(int id, float col, float row, float width, float height, std::string_view text,
              std::string_view property);
void EZ_SHAPE(int id, float col, float row, float width, float height, std::string_view text,
              std::string_view property);
void EZ_PICTURE(int id, float col, float row, float width, float height, int picture,
                std::string_view property);

// Control state

void EZ_SETTEXT(std::string_view form, int id, std::string_view text); // edit box: code 6 first
std::string EZ_GETTEXT(std::string_view form, int id);
void EZ_SETCHECK(std::string_view form, int id, int state);
int EZ_GETCHECK(std::string_view form, int id);    // 0 clear (or no such check box), 1 checked
void EZ_ENABLEC(std::string_view form, int id);
void EZ_DISABLEC(std::string_view form, int id);
int EZ_ISCONTROL(std::string_view form, int id, std::string_view query); // "E": non-zero if enabled
void EZ_SETFOCUS(std::string_view form, int id);
int EZ_GETFOCUSID();                               // the focused control of the open modal
                                                   // form, else of the active form
void EZ_SETCOLOR(std::string_view form, int id, int foreground, int background); // -1: default
void EZ_DISPLAYLAYER(std::string_view form, int layer, int mode);
void EZ_SETREGION(std::string_view form, int id, int kind, int value); // kind -2: rounded button
                                                   // as EZ_DRAW3DBUTTONRR paints it; 0: none
void EZ_ADDTOOLTIP(std::string_view form, int id); // the control raises code 8 when hovered
void EZ_SETTOOLTIP(std::string_view text);         // answers the pending tooltip request
// What a screen reader says for the control, in place of its text; "" gives it the text again.
void EZ_SETACCESSIBLENAME(std::string_view form, int id, std::string_view name);
void EZ_SETUSERDATA(std::string_view form, int index, int value);
int EZ_GETUSERDATA(std::string_view form, int index);

// Fonts and colours

void EZ_DEFCHARSIZEA(int width, int height);       // the character cell in pixels
// Colours by number: 0-15 the classic display colours (0 black, 7 light grey, 15 white), 16-31
// pale and mid tones (25 pale yellow, the background of the box being edited), and any number
// given a colour by EZ_DEFSYSTEMCOLOR or EZ_DEFCOLORL.
// Fonts: points at 96 dpi (8 points = 11 pixels); property "B" bold, "I" italic, "U" underline,
// "L" normal weight. Font 0 is Tahoma 8. Tahoma and Webdings come from Debian's fonts-wine when
// installed; a face the desktop lacks falls back to its sans font.
void EZ_DEFFONT(int number, std::string_view face, float points, std::string_view property);
void EZ_USEFONT(int number);                       // font of the next control
void EZ_USEIFONT(std::string_view face, float points, std::string_view property);
void EZ_COLOR(int foreground, int background);     // colours of the next control (and the
                                                   // next form's background); -1: default
void EZ_DEFSYSTEMCOLOR(int number, int systemColor); // a Windows system colour index
void EZ_DEFCOLORL(int number, unsigned value);     // packed 0x00BBGGRR
void EZ_GETTEXTSIZE(int font, std::string_view text, float& width, float& height,
                    int unit);                     // unit 1: cells, 0: pixels

// Timers, sound and pictures

void EZ_STARTTIMER(std::string_view form, int id, float seconds); // ticks are code 7 of that ID
void EZ_STOPTIMER(std::string_view form, int id);
void EZ_PLAYBEEP(std::string_view sound);          // the desktop's beep, whatever the sound
void EZ_DEFIMAGEFOLDER(std::string_view folder);   // under the program's folder
int EZ_LOADPICTURE(std::string_view name);         // "$NAME": the Qt resource :/pictures/NAME.bmp;
                                                   // else a file in the image folder; 0 if missing
void EZ_GETPICTURESIZE(int picture, float& width, float& height); // pixels
float EZ_CX(float pixels);                         // pixels to columns
float EZ_CY(float pixels);                         // pixels to rows
void EZ_FREEIMAGE(int picture);

// Owner-draw, inside a code 300 event: (form, ID, drawing handle, face colour, text colour, font)

void EZ_DRAW3DBUTTON(std::string_view form, int id, int handle, int face, int text, int font);
void EZ_DRAW3DBUTTONRR(std::string_view form, int id, int handle, int face, int text, int font);
void EZ_DRAW3DBUTTONE(std::string_view form, int id, int handle, int face, int text, int font);
void EZ_DRAWCOLORBUTTON(std::string_view form, int id, int handle, int face, int text, int font);

// clang-format on
