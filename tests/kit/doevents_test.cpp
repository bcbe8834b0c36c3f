#include "kit_test.h"

#include "kit/ez.h"

#include <chrono>

namespace kittest {
namespace {

class DoEventsTest : public KitTest {};

// A run that yields after every game: the results timer and a click on Stop both get through,
// and the run ends soon after the click (bounded here only so a fault cannot hang the test).
// Stop is clicked once the second tick has arrived, so a slow machine waits longer rather
// than clicking before the timer had its chance.
TEST_F(DoEventsTest, TimerTicksAndAStopClickArriveDuringALongLoop) {
    OnDesign([](const std::string&) { EZ_ODBUTTON(810, 1, 1, 6, 1.25, "Stop", "AT"); });
    int ticks = 0;
    bool stopRequested = false;
    OnEvent([&](const Event& event, int&) {
        if (event.id == 3 && event.code == EZCode::TimerTick && ++ticks == 2)
            qvtest::RunLater(0, [] { qvtest::Click("QV", 810); });
        if (event.id == 810 && event.code == EZCode::Click) stopRequested = true;
    });
    EZ_FORM("QV", "", "Quorvane 2", 0, 0, 20, 10, "");
    EZ_STARTTIMER("QV", 3, 0.1f);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    long long games = 0;
    while (!stopRequested && std::chrono::steady_clock::now() < giveUp) {
        ++games;
        EZ_DOEVENTS(5);
    }
    EZ_STOPTIMER("QV", 3);
    EXPECT_TRUE(stopRequested);
    EXPECT_GE(ticks, 2);
    EXPECT_GT(games, 1000);
}

TEST_F(DoEventsTest, RestartingATimerReplacesItAndStoppingTwiceIsHarmless) {
    EZ_FORM("QV", "", "Quorvane 2", 0, 0, 20, 10, "");
    EZ_STARTTIMER("QV", 3, 100.0f);
    EZ_STARTTIMER("QV", 3, 0.01f);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Events(EZCode::TimerTick).empty() && std::chrono::steady_clock::now() < giveUp)
        qvtest::ProcessEvents();
    EZ_STOPTIMER("QV", 3);
    EZ_STOPTIMER("QV", 3);
    EZ_STOPTIMER("QV", 4);
    ASSERT_FALSE(Events(EZCode::TimerTick).empty());
    EXPECT_EQ(Events(EZCode::TimerTick).front().id, 3);
}

} // namespace
} // namespace kittest
