#include "shell/application.h"

#include <QElapsedTimer>
#include <QWidget>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "kit/colors.h"
#include "kit/fonts.h"
#include "msgbox/message_box.h"
#include "platform/single_instance.h"
#include "settings/file_paths.h"
#include "support/gui_test.h"
#include "window/control_ids.h"
#include "window/main_window.h"
#include "window/window_state.h"

namespace {

class ShellTest : public qvtest::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        RouteMainWindowTo(state);
        UseCallbacks(RouteFormEvent, DesignForm);
        SetFilePaths(ProgramFolder());
    }
    void TearDown() override {
        ReleaseInstanceLock(TestLock());
        GuiTest::TearDown();
    }

    WindowState state;

    // Of this process alone, so that test programs running at the same time do not meet.
    static std::string TestLock() { return "qv-test-" + std::to_string(::getpid()) + "-shell"; }
};

TEST_F(ShellTest, FilePathsBesideTheProgram) {
    EXPECT_EQ(SettingsFilePath, ProgramFolder() + "QV2.ini");
    EXPECT_EQ(HelpFilePath, ProgramFolder() + "Help\\QV2Help.chm");

    const std::string deep = "/" + std::string(300, 'd') + "/";
    SetFilePaths(deep);
    EXPECT_EQ(HelpFilePath, (deep + "Help\\QV2Help.chm").substr(0, 259)) << "cut to 259";
    EXPECT_EQ(SettingsFilePath, deep + "QV2.ini") << "never cut here";
}

// The fixture sets the kit up as the program does.
TEST_F(ShellTest, NumberedFontsAndColours) {
    EXPECT_FALSE(kit::NumberedFont(6).bold());
    EXPECT_TRUE(kit::NumberedFont(7).bold());
    EXPECT_EQ(kit::NumberedFont(6).pixelSize(), kit::NumberedFont(7).pixelSize());
    EXPECT_GT(kit::NumberedFont(8).pixelSize(), kit::NumberedFont(7).pixelSize());
    EXPECT_TRUE(kit::NumberedFont(10).bold());
    EXPECT_GT(kit::NumberedFont(10).pixelSize(), kit::NumberedFont(7).pixelSize());
    // Packed values hold blue in the high byte and red in the low one.
    EXPECT_EQ(kit::KitColor(36), QColor(0xFC, 0xFC, 0xFE));
    EXPECT_EQ(kit::KitColor(40), QColor(0xE3, 0xD5, 0x1C));
    EXPECT_EQ(kit::KitColor(43), QColor(0x89, 0x44, 0xDD));
    for (int number = 32; number <= 35; ++number)
        EXPECT_TRUE(kit::KitColor(number)) << number;
}

TEST_F(ShellTest, FormsAreRoutedByTheirExactName) {
    EZ_FORM("dgmsgbox1", "", "Not ours", 0, 0, 20, 20, "");
    EXPECT_NE(qvtest::FindForm("dgmsgbox1"), nullptr);
    EXPECT_EQ(qvtest::FindControl("dgmsgbox1", 11), nullptr) << "no design for another form";
    qvtest::PressKey("dgmsgbox1", Qt::Key_Escape);
    EXPECT_NE(qvtest::FindForm("dgmsgbox1"), nullptr) << "its Escape reached no message box";
    EZ_UNLOADFORM("dgmsgbox1");

    qvtest::AnswerWhenShown(kMessageBoxForm, [] {
        qvtest::ProcessEvents();
        qvtest::PressKey(kMessageBoxForm, Qt::Key_Return);
    });
    EXPECT_EQ(AskYesNo("Question", "Go on?", "", 1, 0), 1);

    CreateMainWindow();
    EXPECT_NE(qvtest::FindControl(MainFormName, 100), nullptr) << "the main window's design ran";
    EZ_UNLOADFORM(MainFormName);
}

TEST_F(ShellTest, SecondCopyRestoresTheFirstOnesWindow) {
    const std::string lock = TestLock();
    EXPECT_FALSE(IsAnotherCopyRunning(lock));
    EZ_FORM(MainFormName, "", MainWindowTitle, 0, 0, 20, 10, "");
    ASSERT_TRUE(HoldInstanceLock(lock, MainWindowTitle));
    EZ_MINIMIZEFORM(MainFormName);
    qvtest::ProcessEvents();
    ASSERT_TRUE(qvtest::FindForm(MainFormName)->isMinimized());

    EXPECT_TRUE(IsAnotherCopyRunning(lock));
    for (int round = 0; round < 50 && qvtest::FindForm(MainFormName)->isMinimized(); ++round) {
        qvtest::ProcessEvents();
        ::usleep(10000);
    }
    EXPECT_FALSE(qvtest::FindForm(MainFormName)->isMinimized());
    EZ_UNLOADFORM(MainFormName);
}

// A kill or a lost display loses at most the last moments: a change is saved once it settles,
// with no close.
TEST_F(ShellTest, ChangeIsSavedOnceItSettles) {
    CreateMainWindow();
    qvtest::ProcessEvents();
    EXPECT_FALSE(std::ifstream(SettingsFilePath).good()) << "the load is no change";
    qvtest::Focus(MainFormName, WeeksBoxId);
    qvtest::PressKey(MainFormName, Qt::Key_A, Qt::ControlModifier);
    qvtest::TypeText(MainFormName, WeeksBoxId, "52");
    qvtest::PressKey(MainFormName, Qt::Key_Tab);

    auto saved = [] {
        std::ostringstream text;
        text << std::ifstream(SettingsFilePath, std::ios::binary).rdbuf();
        return text.str();
    };
    QElapsedTimer waited;
    waited.start();
    while (saved().find("WeeksToPlay=52") == std::string::npos && waited.elapsed() < 10000) {
        qvtest::ProcessEvents();
        ::usleep(20000);
    }
    EXPECT_NE(saved().find("WeeksToPlay=52"), std::string::npos) << saved();
    EXPECT_TRUE(qvtest::FindForm(MainFormName)) << "the window stays open";
    EZ_UNLOADFORM(MainFormName);
}

} // namespace
