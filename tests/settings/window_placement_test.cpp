#include "settings/window_placement.h"

#include <gtest/gtest.h>

#include "core/number_format.h"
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

    float screenWidth = 0, screenHeight = 0;
    std::string path;
};

TEST_F(WindowPlacement, SavesCellsWithTheirFraction) {
    EZ_RESIZEFORM(Form, 12.5f, 3, 20, 10, -1);
    SaveWindowPlacement(Form, path);
    EXPECT_EQ(Saved("LastCol"), "12.5");
    EXPECT_EQ(Saved("LastRow"), "3");
    EXPECT_EQ(Saved("FormWid"), "20");
    EXPECT_EQ(Saved("FormHgt"), "10");
}

TEST_F(WindowPlacement, SavesAWindowPartlyOffTheScreenPulledBackOntoIt) {
    EZ_RESIZEFORM(Form, (screenWidth - 80) / 8, (screenHeight - 32) / 16, 20, 10, -1);
    SaveWindowPlacement(Form, path);
    EXPECT_EQ(Saved("LastCol"), NumberText((screenWidth - 160) / 8, 7));
    EXPECT_EQ(Saved("LastRow"), NumberText((screenHeight - 160) / 16, 7));

    EZ_RESIZEFORM(Form, -3, -2, 20, 10, -1);
    SaveWindowPlacement(Form, path);
    EXPECT_EQ(Saved("LastCol"), "0");
    EXPECT_EQ(Saved("LastRow"), "0");
}

TEST_F(WindowPlacement, RestoresASavedPlaceButNotARowOfZero) {
    WriteIniText(path, Form, "LastCol", "0");
    WriteIniText(path, Form, "LastRow", "2");
    LoadWindowPlacement(Form, path, false);
    float column = -1, row = -1;
    EZ_GETPOS(Form, column, row, 0);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(row, 2);

    WriteIniText(path, Form, "LastCol", "4");
    WriteIniText(path, Form, "LastRow", "0");
    LoadWindowPlacement(Form, path, false);
    EZ_GETPOS(Form, column, row, 0);
    EXPECT_NE(column, 4) << "no saved place: the kit places the window";
}

TEST_F(WindowPlacement, APlaceBeyondTheScreenComesBackOntoIt) {
    WriteIniText(path, Form, "LastCol", "1e30");
    WriteIniText(path, Form, "LastRow", "99999");
    WriteIniText(path, Form, "FormWid", "5000");
    LoadWindowPlacement(Form, path, false);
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
    LoadWindowPlacement(Form, path, true);
    float width = 0, height = 0;
    EZ_GETSIZE(Form, width, height, 0);
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 12);

    WriteIniText(path, Form, "FormHgt", "0");
    LoadWindowPlacement(Form, path, true);
    EZ_GETSIZE(Form, width, height, 0);
    EXPECT_EQ(width, 30) << "kept as it was";
}

} // namespace
