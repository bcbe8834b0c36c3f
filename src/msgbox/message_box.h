#pragma once
// The program's own modal message box, the form "DGMSGBOX1": a title, up to two text blocks,
// an optional check box, an optional picture and up to ten buttons, each styled by options
// written inside its text ("Notice{B12,W40}", "Please try again{f7}", "*{G,f7}|&Yes|&No").

#include <string>

inline constexpr const char* kMessageBoxForm = "DGMSGBOX1";

// Shows the box and returns when it is gone: k for button k (1..10), 99 for Escape or a
// close; negated when the check box was checked. The sign of defaultButton gives the check
// box's first state, its magnitude the button focused first.
int ShowMessageBox(const std::string& parent, const std::string& title, const std::string& text1,
                   const std::string& text2, const std::string& checkText,
                   const std::string& buttons, const std::string& picture, int defaultButton,
                   const std::string& style);

// The kit's design and event callbacks for "DGMSGBOX1".
void BuildMessageBox(const std::string& form);
void HandleMessageBoxEvent(const std::string& form, int id, int code, int& value, int& cancel);

// Yes (1), No (2) and, when withCancel is not 0, Cancel (3); 99 for Escape or a close.
int AskYesNo(const std::string& title, const std::string& text1, const std::string& text2,
             int defaultButton, int withCancel);
void ShowOkBox(const std::string& title, const std::string& text1, const std::string& text2);
