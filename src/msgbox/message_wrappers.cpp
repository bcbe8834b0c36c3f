#include "kit/ez.h"
#include "msgbox/message_box.h"

namespace {

constexpr const char* kQuestionFont = "{f10}";
constexpr const char* kDetailFont = "{f7}";

std::string Detail(const std::string& text2) {
    return text2.empty() ? text2 : text2 + kDetailFont;
}

} // namespace

int AskYesNo(const std::string& title, const std::string& text1, const std::string& text2,
             int defaultButton, int withCancel) {
    const char* buttons = withCancel != 0 ? "*{G,f7}|&Yes|&No|&Cancel" : "*{G,f7}|&Yes|&No";
    const int result = ShowMessageBox(EZ_CURRENTFORM(), title, text1 + kQuestionFont, Detail(text2),
                                      "", buttons, "", defaultButton, "C");
    return result == -99 ? 3 : result;
}

void ShowOkBox(const std::string& title, const std::string& text1, const std::string& text2) {
    ShowMessageBox(EZ_CURRENTFORM(), title, text1 + kQuestionFont, Detail(text2), "", "&OK{G,f7}",
                   "", 1, "C");
}
