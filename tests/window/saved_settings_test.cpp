#include "main_window_test.h"

#include <sys/stat.h>

#include "kit/chart_window.h"
#include "kit/side_windows.h"
#include "platform/profile_file.h"

namespace {

class SavedSettings : public MainWindowTest {};

TEST_F(SavedSettings, FirstStartShowsTheDefaultsAndTheFirstCloseWritesEverySection) {
    OpenWindow();
    struct Shown {
        int box;
        const char* text;
    };
    for (Shown shown :
         {Shown{WeeksBoxId, "2,964"}, Shown{StopOnBoxId, "6"}, Shown{LowNumberBoxId, "1"},
          Shown{HighNumberBoxId, "53"}, Shown{DrawsPerWeekBoxId, "2"},
          Shown{NumbersDrawnBoxId, "6"}, Shown{CostToPlayBoxId, "$1.00"},
          Shown{JackpotStartBoxId, "3"}, Shown{BankInterestBoxId, "1.5"}})
        EXPECT_EQ(Text(shown.box), shown.text) << shown.box;
    EXPECT_FALSE(Checked(RecallNumbersCheckboxId));

    CloseWindow();
    std::string text = SettingsText();
    EXPECT_EQ(text.substr(0, text.find("[QV]")),
              "[Options]\nRecallNumbers=0\nJackpotStart=3\nCostToPlay=1\nBankInterest=1.5\n"
              "LowNumber=1\nHighNumber=53\nDrawsPerWeek=2\nNumbersDrawn=6\nStopOn=6\n"
              "WeeksToPlay=2964\n"
              "[Game]\nGame1=0,,,,,,\nGame2=0,,,,,,\nGame3=0,,,,,,\nGame4=0,,,,,,\n"
              "Game5=0,,,,,,\nGame6=0,,,,,,\nGame7=0,,,,,,\nGame8=0,,,,,,\nGame9=0,,,,,,\n"
              "Game10=0,,,,,,\n");
    for (const char* key : {"LastCol", "LastRow", "FormWid", "FormHgt"})
        EXPECT_NE(ReadIniText(SettingsFilePath, "QV", key, ""), "") << key;
}

TEST_F(SavedSettings, RememberedGamesComeBackWithTheirQuickPickState) {
    WriteSettings("[Options]\nRecallNumbers=1\n[Game]\nGame1=0,07,12,23,31,40,45\n"
                  "Game3=1,05,09\nGame4=0,1,2,3,4,5,6,7,8\n");
    OpenWindow();
    EXPECT_TRUE(Checked(RecallNumbersCheckboxId));
    EXPECT_EQ(Text(NumberBoxId(0, 5)), "45");
    EXPECT_TRUE(Checked(QuickPickCheckboxId(2)));
    EXPECT_EQ(Text(NumberBoxId(2, 0)), "05");
    EXPECT_EQ(Text(NumberBoxId(2, 1)), "09");
    for (int k = 0; k < kRowCells; ++k) {
        EXPECT_FALSE(Enabled(NumberBoxId(2, k)));
        EXPECT_TRUE(Enabled(NumberBoxId(3, k)));
    }
    EXPECT_EQ(Text(NumberBoxId(3, 5)), "6");
    EXPECT_TRUE(Enabled(StartStopButtonId));

    CloseWindow();
    EXPECT_EQ(ReadIniText(SettingsFilePath, "Game", "Game3", ""), "1,05,09,,,,");
    EXPECT_EQ(ReadIniText(SettingsFilePath, "Game", "Game4", ""), "0,1,2,3,4,5,6");
}

TEST_F(SavedSettings, GamesNotRememberedAreNotShownAndAreOverwritten) {
    WriteSettings("[Options]\nRecallNumbers=256\n[Game]\nGame1=0,07,12,23,31,40,45\n");
    OpenWindow();
    EXPECT_FALSE(Checked(RecallNumbersCheckboxId));
    EXPECT_EQ(Text(NumberBoxId(0, 0)), "");
    CloseWindow();
    EXPECT_EQ(ReadIniText(SettingsFilePath, "Game", "Game1", ""), "0,,,,,,");
    EXPECT_EQ(ReadIniText(SettingsFilePath, "Options", "RecallNumbers", ""), "0");
}

TEST_F(SavedSettings, StoredValuesPassTheBoxesBoundsAtStart) {
    WriteSettings("[Options]\nWeeksToPlay=2.5\nLowNumber=0\nStopOn=9\nBankInterest=.5\n"
                  "CostToPlay=1.5\nJackpotStart=2.5\n");
    OpenWindow();
    EXPECT_EQ(Text(WeeksBoxId), "2");
    EXPECT_EQ(Text(LowNumberBoxId), "1") << "shown as bounded, not as stored";
    EXPECT_EQ(Text(StopOnBoxId), "6");
    EXPECT_EQ(Text(BankInterestBoxId), "0.5");
    EXPECT_EQ(Text(CostToPlayBoxId), "$1.50");
    EXPECT_EQ(Text(JackpotStartBoxId), "2");
    CloseWindow();
    EXPECT_EQ(ReadIniText(SettingsFilePath, "Options", "BankInterest", ""), ".5");
    EXPECT_EQ(ReadIniText(SettingsFilePath, "Options", "CostToPlay", ""), "1.5");
    EXPECT_EQ(ReadIniText(SettingsFilePath, "Options", "StopOn", ""), "6");
}

// A box's length limit stops typing only: a stored value longer than the box stays whole.
TEST_F(SavedSettings, StoredValuesLongerThanTheirBoxesStayWhole) {
    WriteSettings("[Options]\nJackpotStart=12\nBankInterest=12.75\n");
    OpenWindow();
    EXPECT_EQ(Text(JackpotStartBoxId), "12");
    EXPECT_EQ(Text(BankInterestBoxId), "12.8");
    CloseWindow();
    EXPECT_EQ(ReadIniText(SettingsFilePath, "Options", "JackpotStart", ""), "12");
    EXPECT_EQ(ReadIniText(SettingsFilePath, "Options", "BankInterest", ""), "12.8");
}

TEST_F(SavedSettings, SettingsEditedInTheWindowSurviveARestart) {
    OpenWindow();
    qvtest::Click(MainFormName, OptionsButtonId);
    Enter(CostToPlayBoxId, "2.5");
    Enter(HighNumberBoxId, "49");
    qvtest::Click(MainFormName, RecallNumbersCheckboxId);
    qvtest::Click(MainFormName, GamesButtonId);
    Enter(NumberBoxId(4, 0), "12");
    qvtest::Click(MainFormName, QuickPickCheckboxId(6));
    CloseWindow();

    OpenWindow();
    EXPECT_EQ(Text(CostToPlayBoxId), "$2.50");
    EXPECT_EQ(Text(HighNumberBoxId), "49");
    EXPECT_EQ(Text(NumberBoxId(4, 0)), "12");
    EXPECT_TRUE(Checked(QuickPickCheckboxId(6)));
    EXPECT_EQ(state.Options.CostToPlay.hundredths, 250);
}

TEST_F(SavedSettings, WindowComesBackWhereItWasLeft) {
    OpenWindow();
    EZ_RESIZEFORM(MainFormName, 10, 5, 60.75f, 17.125f, -1);
    CloseWindow();
    EXPECT_EQ(ReadIniText(SettingsFilePath, "QV", "LastCol", ""), "10");
    EXPECT_EQ(ReadIniText(SettingsFilePath, "QV", "LastRow", ""), "5");

    OpenWindow();
    float column = 0, row = 0;
    EZ_GETPOS(MainFormName, column, row, 0);
    EXPECT_EQ(column, 10);
    EXPECT_EQ(row, 5);
}

// The chart's place goes into a section of its own; a window never opened writes nothing, and
// a place that does not read as whole numbers is no place.
TEST_F(SavedSettings, TheChartComesBackWhereItWasLeft) {
    OpenWindow();
    Key(Qt::Key_F5);
    ASSERT_TRUE(ChartWindowOpen());
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "CHART") top->setGeometry(400, 50, 390, 520);
    CloseWindow();
    CloseChartWindow();
    qvtest::ProcessEvents();
    const std::string text = SettingsText();
    EXPECT_NE(text.find("[Windows]\nChartLeft=400\nChartTop=50\nChartWidth=390\nChartHeight=520\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Help"), std::string::npos) << text;

    for (const char* damaged : {"ChartLeft=7e2", "ChartLeft=", "ChartWidth=-420"}) {
        ForgetSideWindowPlaces();
        std::string edited = text;
        const std::string key = std::string(damaged).substr(0, std::string(damaged).find('='));
        const std::size_t at = edited.find(key + "=");
        edited.replace(at, edited.find('\n', at) - at, damaged);
        WriteSettings(edited);
        OpenWindow();
        EXPECT_FALSE(SideWindowPlace(ChartWindowName).has_value()) << damaged;
        CloseWindow();
    }

    ForgetSideWindowPlaces();
    WriteSettings(text);
    OpenWindow();
    const std::optional<SideWindowRect> place = SideWindowPlace(ChartWindowName);
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(QRect(place->Left, place->Top, place->Width, place->Height),
              QRect(400, 50, 390, 520));
}

TEST_F(SavedSettings, ACloseThatChangesNothingLeavesTheFileAlone) {
    WriteSettings("\xEF\xBB\xBF; mine\r\n[Options]\r\nRecallNumbers=1\r\n");
    OpenWindow();
    CloseWindow();
    const std::string saved = SettingsText();
    EXPECT_TRUE(
        saved.starts_with("\xEF\xBB\xBF; mine\n[Options]\nRecallNumbers=1\nJackpotStart=3\n"));
    struct stat first {};
    ::stat(SettingsFilePath.c_str(), &first);

    OpenWindow();
    CloseWindow();
    struct stat second {};
    ::stat(SettingsFilePath.c_str(), &second);
    EXPECT_EQ(second.st_ino, first.st_ino) << "the file was replaced";
    EXPECT_EQ(SettingsText(), saved);
}

} // namespace
