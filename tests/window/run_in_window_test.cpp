#include "main_window_test.h"

#include "core/number_format.h"
#include "platform/profile_file.h"

namespace {

struct MessageSeen {
    std::string title, text1, text2;
};

class RunInWindow : public MainWindowTest {
protected:
    // A text of the box, empty when it has none (the box creates no control for it).
    static std::string BoxText(int id) {
        return qvtest::FindControl("DGMSGBOX1", id) ? EZ_GETTEXT("DGMSGBOX1", id) : "";
    }
    // Does `action` inside the run, once it is well under way.
    static void DuringTheRun(std::function<void()> action, int afterMs = 150) {
        qvtest::RunLater(afterMs, std::move(action));
    }
    // A run that would not stop would hold the test for minutes: stop it and fail instead.
    void StopIfStillRunningAfter(int ms) {
        qvtest::RunLater(ms, [this] {
            if (!state.RunInProgress) return;
            ADD_FAILURE() << "the run was still going";
            state.StopRequested = 1;
        });
    }
    static void AnswerEndMessage(MessageSeen& seen) {
        qvtest::AnswerWhenShown("DGMSGBOX1", [&seen] {
            seen = {qvtest::FindForm("DGMSGBOX1")->windowTitle().toStdString(), BoxText(5),
                    BoxText(6)};
            qvtest::Click("DGMSGBOX1", 11);
        });
    }
};

TEST_F(RunInWindow, StartKeyRunsToTheEndAndShowsTheResults) {
    OpenWithGames("CostToPlay=2\n");
    Key(Qt::Key_F4);
    EXPECT_FALSE(state.RunInProgress);
    EXPECT_EQ(state.CurrentLayer, ResultsLayer);
    EXPECT_EQ(state.HelpContext, 16);
    EXPECT_EQ(Text(StartStopButtonId), "Start");
    EXPECT_EQ(Text(ReturnPerDollarCaptionId), "For every $2.00 you spent, you got back:");
    EXPECT_EQ(Text(DrawCountLabelId), "5,928");
    EXPECT_EQ(Text(YearsLabelId), "57.0");
    EXPECT_EQ(Text(TotalSpentLabelId), "$23,712.00"); // 5,928 draws x 2 games x $2.00
    EXPECT_EQ(state.Totals.MatchCount[0] + state.Totals.MatchCount[1] + state.Totals.MatchCount[2] +
                  state.Totals.MatchCount[3] + state.Totals.MatchCount[4] +
                  state.Totals.MatchCount[5] + state.Totals.MatchCount[6],
              2 * 5928);
    EXPECT_EQ(Text(MatchCountLabelId(3)), std::to_string(state.Totals.MatchCount[3]));

    std::string question;
    qvtest::AnswerWhenShown("DGMSGBOX1", [&] {
        question = EZ_GETTEXT("DGMSGBOX1", 5);
        qvtest::Click("DGMSGBOX1", 12);
    });
    Key(Qt::Key_F2);
    EXPECT_EQ(question, "Populate all non-Quick Pick games?") << "the idle keys are back";
}

TEST_F(RunInWindow, StopButtonInterruptsTheRun) {
    OpenWithGames("WeeksToPlay=20000000\n");
    std::string tooltip, drawsShown;
    DuringTheRun([&] {
        tooltip = TooltipOf(StartStopButtonId);
        drawsShown = Text(DrawCountLabelId);
        qvtest::Click(MainFormName, StartStopButtonId);
    });
    StopIfStillRunningAfter(10000);
    MessageSeen seen;
    AnswerEndMessage(seen);
    qvtest::Click(MainFormName, StartStopButtonId);

    EXPECT_EQ(tooltip, "Stop the simulation");
    EXPECT_NE(drawsShown, "0") << "timer 3 refreshes the Results page during the run";
    EXPECT_EQ(seen.title, "Operation Interrupted");
    EXPECT_EQ(seen.text1, "Simulation stopped prior to completion.");
    EXPECT_EQ(Text(StartStopButtonId), "Start");
    EXPECT_LT(state.Totals.DrawCount, 40000000);
    EXPECT_EQ(Text(DrawCountLabelId), FormatNumber(state.Totals.DrawCount, "#,"));
}

TEST_F(RunInWindow, StopStaysClickableWhenTheLastGameGoesDuringTheRun) {
    WriteSettings("[Options]\nWeeksToPlay=20000000\nRecallNumbers=1\nStopOn=0\n"
                  "[Game]\nGame1=1,,,,,,\n");
    OpenWindow();
    bool stopEnabled = false;
    DuringTheRun([&] {
        qvtest::Click(MainFormName, GamesButtonId);
        qvtest::Click(MainFormName, QuickPickCheckboxId(0));
        stopEnabled = Enabled(StartStopButtonId);
        qvtest::Click(MainFormName, StartStopButtonId);
    });
    StopIfStillRunningAfter(10000);
    MessageSeen seen;
    AnswerEndMessage(seen);
    Key(Qt::Key_F4);
    EXPECT_TRUE(stopEnabled);
    EXPECT_EQ(seen.title, "Operation Interrupted");
    EXPECT_EQ(Text(StartStopButtonId), "Start");
    EXPECT_FALSE(Enabled(StartStopButtonId)) << "no game is left to start with";
}

TEST_F(RunInWindow, EscapeStopsTheRunWithoutClosingAndOtherKeysWaitForTheEnd) {
    OpenWithGames("WeeksToPlay=20000000\n");
    EZ_SETTEXT(MainFormName, NumberBoxId(4, 0), "09");
    DuringTheRun([] {
        Key(Qt::Key_F3); // would ask
        Key(Qt::Key_F2); // would ask
        Key(Qt::Key_F5, Qt::AltModifier);
        Key(Qt::Key_F4);
        Key(Qt::Key_Escape);
    });
    StopIfStillRunningAfter(10000);
    MessageSeen seen;
    AnswerEndMessage(seen);
    Key(Qt::Key_F4);
    EXPECT_EQ(seen.title, "Operation Interrupted");
    EXPECT_NE(qvtest::FindForm(MainFormName), nullptr);
    EXPECT_EQ(Text(NumberBoxId(4, 0)), "09");
}

TEST_F(RunInWindow, TargetHitTellsTheWinningNumbers) {
    OpenWithGames("StopOn=3\nHighNumber=9\n");
    MessageSeen seen;
    AnswerEndMessage(seen);
    qvtest::Click(MainFormName, StartStopButtonId);
    EXPECT_EQ(seen.title, "Success!");
    EXPECT_EQ(seen.text1, "You have hit your target goal of 3 matches|It required only " +
                              FormatNumber(state.Totals.Years, "0,.0") + " years!");
    bool quickPick = seen.text2.rfind("Your Winning Quick Pick Numbers were ", 0) == 0;
    bool favorite = seen.text2.rfind("Your Winning Favorte Numbers were ", 0) == 0;
    EXPECT_TRUE(quickPick || favorite) << seen.text2;
    EXPECT_EQ(state.Totals.MatchCount[3], 1);
    EXPECT_EQ(Text(StartStopButtonId), "Start");
}

TEST_F(RunInWindow, EditsOfTheBoundsDuringARunDoNotChangeIt) {
    OpenWithGames("WeeksToPlay=20000000\n");
    DuringTheRun([this] {
        qvtest::Click(MainFormName, OptionsButtonId);
        Enter(HighNumberBoxId, "6");
        Enter(NumbersDrawnBoxId, "3");
        EXPECT_EQ(state.Options.HighNumber, 6) << "the boxes stay usable";
        DuringTheRun([] { qvtest::Click(MainFormName, StartStopButtonId); }, 300);
    });
    StopIfStillRunningAfter(10000);
    MessageSeen seen;
    AnswerEndMessage(seen);
    Key(Qt::Key_F4);
    // With every draw from 1 to 6, the Quick Pick would have matched six every time.
    EXPECT_LT(state.Totals.MatchCount[6], state.Totals.DrawCount / 100);
    EXPECT_GT(state.Totals.MatchCount[0], 0);
}

TEST_F(RunInWindow, ClosingDuringARunStopsItAndSavesEverything) {
    OpenWithGames("WeeksToPlay=20000000\n");
    DuringTheRun([] {
        qvtest::Click(MainFormName, GamesButtonId);
        Enter(WeeksBoxId, "1,234");
        qvtest::Click(MainFormName, CloseHotSpotId);
    });
    StopIfStillRunningAfter(10000);
    Key(Qt::Key_F4);
    qvtest::ProcessEvents();
    EXPECT_FALSE(state.RunInProgress);
    EXPECT_EQ(qvtest::FindForm(MainFormName), nullptr);
    EXPECT_EQ(ReadIniText(SettingsFilePath, "Options", "WeeksToPlay", ""), "1234");
    EXPECT_EQ(ReadIniText(SettingsFilePath, "Game", "Game2", ""), "0,05,11,17,25,38,49");
    EXPECT_NE(ReadIniText(SettingsFilePath, "QV", "LastRow", ""), "");
}

TEST_F(RunInWindow, StartKeyChecksTheBoxBeingEditedBeforeTheRunReadsTheGames) {
    OpenWithGames("");
    for (int k = 0; k < 5; ++k)
        EZ_SETTEXT(MainFormName, NumberBoxId(2, k), std::to_string(k + 1));
    qvtest::TypeText(MainFormName, NumberBoxId(2, 5), "60");
    MessageSeen seen;
    bool runningAtMessage = true;
    bool gamesPageWhole = false;
    qvtest::AnswerWhenShown("DGMSGBOX1", [&] {
        seen.title = qvtest::FindForm("DGMSGBOX1")->windowTitle().toStdString();
        runningAtMessage = state.RunInProgress;
        gamesPageWhole = state.CurrentLayer == GamesLayer &&
                         EZ_ISCONTROL(MainFormName, NumberBoxId(9, 5), "V") != 0 &&
                         EZ_ISCONTROL(MainFormName, DrawCountLabelId, "V") == 0;
        qvtest::Click("DGMSGBOX1", 11);
    });
    Key(Qt::Key_F4);
    EXPECT_EQ(seen.title, "Number Out of Range");
    EXPECT_FALSE(runningAtMessage);
    EXPECT_TRUE(gamesPageWhole);
    EXPECT_EQ(Text(NumberBoxId(2, 5)), "");
    EXPECT_EQ(state.Totals.GameCount, 2) << "the row of five numbers is no game";
    EXPECT_EQ(state.CurrentLayer, ResultsLayer);
}

TEST_F(RunInWindow, StaleStartKeyWithTooManyNumbersPerDrawStartsNothing) {
    OpenWithGames("");
    qvtest::Click(MainFormName, OptionsButtonId);
    qvtest::Focus(MainFormName, NumbersDrawnBoxId);
    Key(Qt::Key_A, Qt::ControlModifier);
    qvtest::TypeText(MainFormName, NumbersDrawnBoxId, "9");
    ASSERT_TRUE(Enabled(StartStopButtonId)) << "the rule is applied when the box is left";
    Key(Qt::Key_F4);
    EXPECT_EQ(state.CurrentLayer, OptionsLayer);
    EXPECT_FALSE(Enabled(StartStopButtonId));
}

} // namespace
