#pragma once
// The kit's own tests: the GUI fixture with a design callback and an event handler given per
// test, and every event recorded.

#include "support/gui_test.h"

#include <functional>
#include <string>
#include <vector>

namespace kittest {

struct Event {
    std::string form;
    int id = 0;
    int code = 0;
    int value = 0;
};

using Design = std::function<void(const std::string& form)>;
using Handler = std::function<void(const Event& event, int& value)>;

class KitTest : public qvtest::GuiTest {
protected:
    void SetUp() override;

    static void OnDesign(Design design);
    static void OnEvent(Handler handler);

    // Events recorded so far with this code (all of them for -1).
    static std::vector<Event> Events(int code = -1);
    static void ClearEvents();
};

} // namespace kittest
