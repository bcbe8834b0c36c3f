#include "settings/window_placement.h"

#include <gtest/gtest.h>

#include "core/number_format.h"
#include "platform/display_platform.h"
#include "platform/profile_file.h"
#include "support/gui_test.h"

namespace {

constexpr const char* Form = "PLACED";

class WindowPlacement : public qvtest::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        UseCallbacks([](const std::string&, int, int, int&, int&) {}, [](const std::string&) {});
        EZ_FORM(Form, "", "Placed", 0, 0, 20, 10, ""); // 160 x 160 pixels
        qvtest::ProcessEvents();
        EZ_GETSCREENSIZE(screenWidth, screenHeight);
        path = ProgramFolder() + "QV2.ini";
    }
    void TearDown() override {
        EZ_UNLOADFORM(Form);
        GuiTest::TearDown();
    }
    std::string Saved(const char* key) const { return ReadIniText(path, Form, key, ""); }
    void Save() const {
        ProfileFile file = LoadProfileFile(path);
        SaveWindowPlacement(Form, file);
        SaveProfileFile(file);
    }
    void Load(bool restoreSize) const {
        LoadWindowPlacement(Form, LoadProfileFile(path), restoreSize);
    }

    float screenWidth = 0, screenHeight = 0;
    std::string path;
};

TEST_F(WindowPlacement, SavesCellsWithTheirFraction) {
    EZ_RESIZEFORM(Form, 12.5f, 3, 20, 10, -1);
    Save();
    EXPECT_EQ(Saved("LastCol"), "12.5");
    EXPECT_EQ(Saved("LastRow"), "3");
    EXPECT_EQ(Saved("FormWid"), "20");
    EXPECT_EQ(Saved("FormHgt"), "10");
}

// A Wayland client reads every place as 0, 0: what an X11 start saved stays for the next one.
TEST_F(WindowPlacement, UnknownPlaceNeverOverwritesTheSavedOne) {
    WriteIniText(path, Form, "LastCol", "12.5");
    WriteIniText(path, Form, "LastRow", "3");
    EZ_RESIZEFORM(Form, 0, 0, 20, 10, -1);
    ProfileFile file = LoadProfileFile(path);
    SaveWindowPlacement(Form, file, false);
    SaveProfileFile(file);
    EXPECT_EQ(Saved("LastCol"), "12.5");
    EXPECT_EQ(Saved("LastRow"), "3");
    EXPECT_EQ(Saved("FormWid"), "20") << "the size is known on every platform";

    for (const char* unknown : {"wayland", "wayland-egl"})
        EXPECT_FALSE(WindowPlacesAreKnownOn(unknown)) << unknown;
    for (const char* known : {"xcb", "offscreen", "vnc"})
        EXPECT_TRUE(WindowPlacesAreKnownOn(known)) << known;
    EXPECT_TRUE(WindowPlacesAreKnown()) << "the tests' own platform tells places";
}

// Qt's Wayland platform is asked for only where the user chose it, or where no X11 is.
TEST(PreferredPlatform, X11ThroughXWaylandUnlessAPlatformWasChosen) {
    struct Case {
        DisplayEnvironment environment;
        const char* platform;
    };
    const Case cases[] = {
        {{"", "wayland-0", ":0", false}, "xcb;wayland"},
        {{"wayland", "wayland-0", ":0", false}, ""},
        {{"", "wayland-0", ":0", true}, ""},
        {{"", "wayland-0", "", false}, ""},
        {{"", "", ":0", false}, ""},
        {{"", "", "", false}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreferredQtPlatform(c.environment), c.platform)
            << c.environment.chosenPlatform << "|" << c.environment.waylandDisplay << "|"
            << c.environment.x11Display << "|" << c.environment.platformArgument;
}

TEST_F(WindowPlacement, SavesAWindowPartlyOffTheScreenPulledBackOntoIt) {
    EZ_RESIZEFORM(Form, (screenWidth - 80) / 8, (screenHeight - 32) / 16, 20, 10, -1);
    Save();
    EXPECT_EQ(Saved("LastCol"), NumberText((screenWidth - 160) / 8, 7));
    EXPECT_EQ(Saved("LastRow"), NumberText((screenHeight - 160) / 16, 7));

    EZ_RESIZEFORM(Form, -3, -2, 20, 10, -1);
    Save();
    EXPECT_EQ(Saved("LastCol"), "0");
    EXPECT_EQ(Saved("LastRow"), "0");
}

TEST_F(WindowPlacement, RestoresASavedPlaceButNotARowOfZero) {
    WriteIniText(path, Form, "LastCol", "0");
    WriteIniText(path, Form, "LastRow", "2");
    Load(false);
    float column = -1, row = -1;
    EZ_GETPOS(Form, column, row, 0);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(row, 2);

    WriteIniText(path, Form, "LastCol", "4");
    WriteIniText(path, Form, "LastRow", "0");
    Load(false);
    EZ_GETPOS(Form, column, row, 0);
    EXPECT_NE(column, 4) << "no saved place: the kit places the window";
}

TEST_F(WindowPlacement, APlaceBeyondTheScreenComesBackOntoIt) {
    WriteIniText(path, Form, "LastCol", "1e30");
    WriteIniText(path, Form, "LastRow", "99999");
    WriteIniText(path, Form, "FormWid", "5000");
    Load(false);
    float x = 0, y = 0, width = 0, height = 0;
    EZ_GETPOS(Form, x, y, 1);
    EZ_GETSIZE(Form, width, height, 1);
    EXPECT_EQ(x + width, screenWidth);
    EXPECT_EQ(y + height, screenHeight);
    EXPECT_EQ(width, 160) << "the size is restored only when asked";
}

TEST_F(WindowPlacement, SizeIsRestoredOnlyWhenAskedAndBothSidesArePositive) {
    WriteIniText(path, Form, "LastCol", "1");
    WriteIniText(path, Form, "LastRow", "1");
    WriteIniText(path, Form, "FormWid", "30");
    WriteIniText(path, Form, "FormHgt", "12");
    Load(true);
    float width = 0, height = 0;
    EZ_GETSIZE(Form, width, height, 0);
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 12);

    WriteIniText(path, Form, "FormHgt", "0");
    Load(true);
    EZ_GETSIZE(Form, width, height, 0);
    EXPECT_EQ(width, 30) << "kept as it was";
}

TEST_F(WindowPlacement, AWindowWhollyInTheWorkAreaComesBackExactlyWhereItWas) {
    float areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0;
    EZ_GETWORKAREA(areaX, areaY, areaWidth, areaHeight);
    EZ_RESIZEFORM(Form, (areaX + 13) / 8, (areaY + areaHeight - 160) / 16, 20, 10, -1);
    Save();
    EZ_RESIZEFORM(Form, 1, 1, 20, 10, -1);
    Load(false);
    float x = 0, y = 0;
    EZ_GETPOS(Form, x, y, 1);
    EXPECT_EQ(x, areaX + 13);
    EXPECT_EQ(y, areaY + areaHeight - 160);
}

struct AxisCase {
    const char* name;
    float start, size, areaStart, areaSize;
    float kept;
};

void PrintTo(const AxisCase& c, std::ostream* out) {
    *out << c.name;
}

class WorkAreaAxis : public testing::TestWithParam<AxisCase> {};

// A 768-pixel screen with a 30-pixel top panel has its work area from 30 to 768.
TEST_P(WorkAreaAxis, KeepsTheWindowInside) {
    const AxisCase& c = GetParam();
    EXPECT_EQ(KeptInWorkArea(c.start, c.size, c.areaStart, c.areaSize), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkAreaAxis,
    testing::Values(AxisCase{"WhollyInsideStays", 480, 274, 30, 738, 480},
                    AxisCase{"TouchingTheBottomStays", 494, 274, 30, 738, 494},
                    AxisCase{"TouchingThePanelStays", 30, 274, 30, 738, 30},
                    AxisCase{"UnderThePanelMovesBelowIt", 8, 274, 30, 738, 30},
                    AxisCase{"AboveTheScreenMovesBelowThePanel", -50, 274, 30, 738, 30},
                    AxisCase{"PastTheBottomMovesUp", 600, 274, 30, 738, 494},
                    AxisCase{"LeftPanelKeepsItsWidthFree", 0, 486, 64, 960, 64},
                    AxisCase{"PastTheRightEdgeMovesBack", 700, 486, 64, 960, 538},
                    AxisCase{"NoPanelsTopEdge", 0, 274, 0, 768, 0},
                    AxisCase{"LargerThanTheAreaEndsAtItsEnd", 100, 800, 30, 738, -32}),
    [](const testing::TestParamInfo<AxisCase>& info) { return info.param.name; });

} // namespace
