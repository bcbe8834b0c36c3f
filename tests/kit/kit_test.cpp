#include "kit_test.h"

namespace kittest {

namespace {

Design& DesignFunction() {
    static Design design;
    return design;
}

Handler& HandlerFunction() {
    static Handler handler;
    return handler;
}

std::vector<Event>& Recorded() {
    static std::vector<Event> events;
    return events;
}

void DesignTrampoline(const std::string& form) {
    if (DesignFunction()) DesignFunction()(form);
}

void EventTrampoline(const std::string& form, int id, int code, int& value, int&) {
    Event event{form, id, code, value};
    Recorded().push_back(event);
    if (HandlerFunction()) HandlerFunction()(event, value);
}

} // namespace

void KitTest::SetUp() {
    GuiTest::SetUp();
    DesignFunction() = nullptr;
    HandlerFunction() = nullptr;
    Recorded().clear();
    UseCallbacks(EventTrampoline, DesignTrampoline);
}

void KitTest::OnDesign(Design design) {
    DesignFunction() = std::move(design);
}

void KitTest::OnEvent(Handler handler) {
    HandlerFunction() = std::move(handler);
}

std::vector<Event> KitTest::Events(int code) {
    std::vector<Event> chosen;
    for (const Event& event : Recorded())
        if (code == -1 || event.code == code) chosen.push_back(event);
    return chosen;
}

void KitTest::ClearEvents() {
    Recorded().clear();
}

} // namespace kittest
