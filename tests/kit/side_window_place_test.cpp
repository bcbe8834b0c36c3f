#include "kit/side_window_place.h"

#include <gtest/gtest.h>

#include <QDebug>

namespace {

using kit::SideWindowPlace;
using kit::SideWindowRequest;

constexpr QSize kMain(486, 274);
constexpr QSize kHelp(640, 480), kSmallestHelp(320, 240);
constexpr QSize kChart(600, 680), kSmallestChart(380, 500);
const QMargins kOpenbox(1, 21, 1, 5); // a title bar and thin borders
const QMargins kNoFrame;

QRect Centred(QSize size, const QRect& area) {
    QRect rect({}, size);
    rect.moveCenter(area.center());
    return rect;
}

std::string Text(const QRect& rect) {
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " +
           std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

// Whether any side of the main window has the smallest frame's room, as a person would measure
// it with a ruler: the gap, then the window.
bool RoomBeside(const QRect& main, const QRect& area, QSize smallest) {
    const int gap = kit::kSideWindowGap;
    const int right = area.right() - main.right() - gap, left = main.left() - area.left() - gap;
    const int below = area.bottom() - main.bottom() - gap, above = main.top() - area.top() - gap;
    const bool tallEnough = area.height() >= smallest.height();
    const bool wideEnough = area.width() >= smallest.width();
    return (tallEnough && std::max(right, left) >= smallest.width()) ||
           (wideEnough && std::max(below, above) >= smallest.height());
}

struct Screen {
    const char* name;
    QRect area;
};

// 1280 × 1024 and 1920 × 1080 with and without a panel, and both at twice the scale (the
// program's pixels are then half as many); the main window centred, in a corner and at an edge.
TEST(SideWindowPlace, BesideTheMainWindowWhenThereIsRoomAlwaysOnTheWorkArea) {
    const Screen screens[] = {
        {"1280x1024", {0, 0, 1280, 1024}},        {"1920x1080", {0, 0, 1920, 1080}},
        {"1920x1080 panel", {0, 32, 1920, 1048}}, {"1280x1024 at 1.5", {0, 0, 853, 683}},
        {"1280x1024 at 2", {0, 0, 640, 512}},     {"1920x1080 at 2", {0, 0, 960, 540}}};
    for (const Screen& screen : screens) {
        const QRect area = screen.area;
        const QRect mains[] = {
            Centred(kMain, area), QRect(area.topLeft(), kMain),
            QRect(area.right() + 1 - kMain.width(), area.bottom() + 1 - kMain.height(),
                  kMain.width(), kMain.height()),
            QRect(area.left() + 100, area.top() + 300, kMain.width(), kMain.height())};
        for (const QRect& main : mains)
            for (const QMargins& frame : {kNoFrame, kOpenbox}) {
                SCOPED_TRACE(std::string(screen.name) + ", main at " + Text(main) +
                             (frame.isNull() ? "" : ", framed"));
                // Help first, then the chart beside both, as F1 then F5 open them.
                const QRect help = SideWindowPlace({main, area, kHelp, kSmallestHelp, frame, {}});
                const QRect helpFrame = help.marginsAdded(frame);
                const QRect chart =
                    SideWindowPlace({main, area, kChart, kSmallestChart, frame, {helpFrame}});
                const QRect chartFrame = chart.marginsAdded(frame);
                for (const QRect& placed : {helpFrame, chartFrame})
                    EXPECT_TRUE(area.contains(placed)) << Text(placed) << " off the work area";
                EXPECT_LE(help.width(), kHelp.width());
                EXPECT_LE(help.height(), kHelp.height());

                const QSize smallestHelp = kSmallestHelp.grownBy(frame);
                if (RoomBeside(main, area, smallestHelp)) {
                    EXPECT_FALSE(helpFrame.intersects(main)) << "help " << Text(helpFrame);
                    EXPECT_GE(help.width(), kSmallestHelp.width());
                    EXPECT_GE(help.height(), kSmallestHelp.height());
                } else {
                    EXPECT_EQ(help.size(), kSmallestHelp.boundedTo(
                                               area.size() - QSize(frame.left() + frame.right(),
                                                                   frame.top() + frame.bottom())))
                        << "no room: as small as it can be read";
                }
                const bool chartHasRoom =
                    !SideWindowPlace({main, area, kChart, kSmallestChart, frame, {helpFrame}})
                         .marginsAdded(frame)
                         .intersects(main);
                if (chartHasRoom) {
                    EXPECT_FALSE(chartFrame.intersects(helpFrame)) << Text(chart);
                }
            }
    }
}

TEST(SideWindowPlace, WhereTheIssueSawThemCover) {
    struct Case {
        const char* name;
        QRect area;
        QSize wanted, smallest;
        QMargins frame;
        std::vector<QRect> occupied;
        QRect expected; // the inside
    };
    const QRect small(0, 0, 1280, 1024), wide(0, 0, 1920, 1080);
    const QRect mainSmall = Centred(kMain, small), mainWide = Centred(kMain, wide);
    const Case cases[] = {
        // Right of the main window, as wide as the room there and at its top.
        {"help at 1280",
         small,
         kHelp,
         kSmallestHelp,
         kNoFrame,
         {},
         QRect(mainSmall.right() + 9, mainSmall.top(), 1280 - mainSmall.right() - 9, 480)},
        // The frame's title bar and bottom border fit on the screen: 680 + 26 high at most.
        {"framed chart at 1080",
         wide,
         kChart,
         kSmallestChart,
         kOpenbox,
         {},
         QRect(mainWide.right() + 9 + 1, 1080 - 5 - 680, 600, 680)},
        // The right is taken by the chart: help goes to the left, level with the main window.
        {"help beside the chart",
         wide,
         kHelp,
         kSmallestHelp,
         kNoFrame,
         {QRect(mainWide.right() + 9, 0, 600, 680)},
         QRect(mainWide.left() - 8 - 640, mainWide.top(), 640, 480)},
    };
    for (const Case& c : cases) {
        const QRect main = c.area == small ? mainSmall : mainWide;
        EXPECT_EQ(SideWindowPlace({main, c.area, c.wanted, c.smallest, c.frame, c.occupied}),
                  c.expected)
            << c.name;
    }
}

} // namespace
