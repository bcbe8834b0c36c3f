#include "main_window_test.h"

#include "window/program_version.h"

namespace {

class GameGrid : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        OpenWindow();
    }

    static void FillRow(int row, std::initializer_list<const char*> numbers) {
        int k = 0;
        for (const char* number : numbers)
            EZ_SETTEXT(MainFormName, NumberBoxId(row, k++), number);
    }
};

TEST_F(GameGrid, StartsWithTheFocusInTheFirstBoxAndStartDisabled) {
    EXPECT_EQ(FocusedId(), NumberBoxId(0, 0));
    EXPECT_FALSE(Enabled(StartStopButtonId));
    EXPECT_EQ(Text(VersionLineId), std::string("Version ") + ProgramVersion);
}

TEST_F(GameGrid, NumberLeftIsWrittenWithTwoDigitsAndNoNumberIsEmptied) {
    Enter(NumberBoxId(0, 0), "7");
    Enter(NumberBoxId(0, 1), "42");
    Enter(NumberBoxId(0, 2), "0");
    Enter(NumberBoxId(0, 3), "");
    EXPECT_EQ(Text(NumberBoxId(0, 0)), "07");
    EXPECT_EQ(Text(NumberBoxId(0, 1)), "42");
    EXPECT_EQ(Text(NumberBoxId(0, 2)), "");
    EXPECT_EQ(Text(NumberBoxId(0, 3)), "");
    EXPECT_EQ(FocusedId(), NumberBoxId(0, 4));
}

TEST_F(GameGrid, NumberOutOfRangeIsRefusedWithTheFocusBack) {
    std::string title, text1, text2;
    qvtest::AnswerWhenShown("DGMSGBOX1", [&] {
        title = qvtest::FindForm("DGMSGBOX1")->windowTitle().toStdString();
        text1 = EZ_GETTEXT("DGMSGBOX1", 5);
        text2 = EZ_GETTEXT("DGMSGBOX1", 6);
        qvtest::Click("DGMSGBOX1", 11);
    });
    Enter(NumberBoxId(2, 0), "60");
    qvtest::ProcessEvents();
    EXPECT_EQ(title, "Number Out of Range");
    EXPECT_EQ(text1, "Numbers must be between 1 and 53 inclusive.");
    EXPECT_EQ(text2, "Please try again");
    EXPECT_EQ(Text(NumberBoxId(2, 0)), "");
    EXPECT_EQ(FocusedId(), NumberBoxId(2, 0));
}

TEST_F(GameGrid, RepeatInTheSameRowIsRefusedButNotAcrossRows) {
    FillRow(0, {"07"});
    FillRow(1, {"07"});
    std::string text1;
    qvtest::AnswerWhenShown("DGMSGBOX1", [&] {
        text1 = EZ_GETTEXT("DGMSGBOX1", 5);
        qvtest::PressKey("DGMSGBOX1", Qt::Key_Return);
    });
    Enter(NumberBoxId(0, 2), "7");
    qvtest::ProcessEvents();
    EXPECT_EQ(text1, "The number 7 is already present in this game");
    EXPECT_EQ(Text(NumberBoxId(0, 2)), "");
    EXPECT_EQ(FocusedId(), NumberBoxId(0, 2));

    Enter(NumberBoxId(2, 0), "7");
    EXPECT_EQ(Text(NumberBoxId(2, 0)), "07");
}

TEST_F(GameGrid, EnterMovesOnAsTabAndChecksTheBoxLeft) {
    qvtest::TypeText(MainFormName, NumberBoxId(0, 5), "9");
    Key(Qt::Key_Return);
    EXPECT_EQ(Text(NumberBoxId(0, 5)), "09");
    EXPECT_EQ(FocusedId(), QuickPickCheckboxId(1));
}

TEST_F(GameGrid, QuickPickGreysTheRowKeepingItsNumbers) {
    FillRow(2, {"05", "12", "23", "31", "40", "44"});
    qvtest::Click(MainFormName, QuickPickCheckboxId(2));
    for (int k = 0; k < kRowCells; ++k) {
        EXPECT_FALSE(Enabled(NumberBoxId(2, k)));
        EXPECT_NE(Text(NumberBoxId(2, k)), "");
    }
    EXPECT_TRUE(Enabled(StartStopButtonId));

    qvtest::Click(MainFormName, QuickPickCheckboxId(2));
    for (int k = 0; k < kRowCells; ++k)
        EXPECT_TRUE(Enabled(NumberBoxId(2, k)));
    EXPECT_EQ(Text(NumberBoxId(2, 5)), "44");
}

TEST_F(GameGrid, StartRuleFollowsTheRowsAndTheOptions) {
    FillRow(1, {"07", "07", "12", "19", "25"});
    Enter(NumberBoxId(1, 5), "");
    EXPECT_FALSE(Enabled(StartStopButtonId)) << "five numbers are not a game of six";
    Enter(NumberBoxId(1, 5), "33");
    EXPECT_TRUE(Enabled(StartStopButtonId)) << "boxes count, not distinct numbers";

    qvtest::Click(MainFormName, OptionsButtonId);
    Enter(HighNumberBoxId, "30");
    EXPECT_FALSE(Enabled(StartStopButtonId)) << "33 is out of range now";

    qvtest::Click(MainFormName, QuickPickCheckboxId(9));
    EXPECT_TRUE(Enabled(StartStopButtonId));
    Enter(HighNumberBoxId, "5");
    EXPECT_FALSE(Enabled(StartStopButtonId)) << "six numbers cannot be drawn from 1 to 5";
    Enter(HighNumberBoxId, "53");
    Enter(NumbersDrawnBoxId, "7");
    EXPECT_FALSE(Enabled(StartStopButtonId)) << "a game holds six numbers at most";
}

TEST_F(GameGrid, TooltipsAnswerForTheRegisteredControls) {
    struct Tip {
        int id;
        const char* text;
    };
    for (Tip tip :
         {Tip{QuickPickCheckboxId(4), "Check to make this game a Quick Pick"},
          Tip{StartStopButtonId, "Start the simulation"},
          Tip{GamesButtonId, "Set game numbers and duration"},
          Tip{ResultsButtonId, "Examine simulation results"},
          Tip{OptionsButtonId, "Set simulation options"}, Tip{HelpButtonId, "Quorvane 2 Help"},
          Tip{MinimizeHotSpotId, "Minimize"}, Tip{CloseHotSpotId, "Close"}})
        EXPECT_EQ(TooltipOf(tip.id), tip.text) << tip.id;
}

} // namespace
