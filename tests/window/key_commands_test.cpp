#include "main_window_test.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "kit/help_window.h"
#include "window/key_commands.h"

namespace {

class KeyCommands : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        OpenWindow();
    }

    static std::array<std::string, 60> AllBoxTexts() {
        std::array<std::string, 60> texts;
        for (int row = 0; row < kGameRows; ++row)
            for (int k = 0; k < kRowCells; ++k)
                texts[row * 6 + k] = Text(NumberBoxId(row, k));
        return texts;
    }
    static void FillRow(int row) {
        for (int k = 0; k < kRowCells; ++k)
            EZ_SETTEXT(MainFormName, NumberBoxId(row, k), std::to_string(10 + k));
    }
    static void AnswerMessageBoxReading(std::string& text1, int button) {
        qvtest::AnswerWhenShown("DGMSGBOX1", [&text1, button] {
            text1 = EZ_GETTEXT("DGMSGBOX1", 5);
            qvtest::Click("DGMSGBOX1", button);
        });
    }
};

TEST_F(KeyCommands, KeyTablesAreExactlyAsTheKitTakesThem) {
    EXPECT_EQ(AcceleratorTable(true),
              "ESC,1000|%F1,1105|%F2,1140|%F3,1175|%F4,1210|%F5,1245|%F6,1280|%F7,1315|"
              "%F8,1350|%F9,1385|%F10,1420|F1,911|F3,1500|F2,1505|F4,1520|F5,1530");
    EXPECT_EQ(AcceleratorTable(false), "F1,911|ESC,1510|F5,1530");
}

TEST_F(KeyCommands, GenerateAnsweredNoChangesNothingNotEvenThePage) {
    qvtest::Click(MainFormName, ResultsButtonId);
    std::string question;
    AnswerMessageBoxReading(question, 12);
    Key(Qt::Key_F2);
    EXPECT_EQ(question, "Populate all non-Quick Pick games?");
    EXPECT_EQ(AllBoxTexts(), (std::array<std::string, 60>{}));
    EXPECT_EQ(state.CurrentLayer, ResultsLayer);
}

TEST_F(KeyCommands, GenerateFillsFavoriteRowsAndShowsTheGamesPage) {
    qvtest::Click(MainFormName, OptionsButtonId);
    Enter(NumbersDrawnBoxId, "4");
    qvtest::Click(MainFormName, QuickPickCheckboxId(1));
    AnswerMessageBox(11);
    Key(Qt::Key_F2);
    EXPECT_EQ(state.CurrentLayer, GamesLayer);
    EXPECT_EQ(state.HelpContext, 14);
    EXPECT_TRUE(Enabled(StartStopButtonId));
    for (int row = 0; row < kGameRows; ++row) {
        int previous = 0;
        for (int k = 0; k < kRowCells; ++k) {
            std::string text = Text(NumberBoxId(row, k));
            if (row == 1 || k >= 4) {
                EXPECT_EQ(text, "") << row << "," << k;
                continue;
            }
            ASSERT_EQ(text.size(), 2u) << text;
            int number = std::stoi(text);
            EXPECT_GT(number, previous);
            EXPECT_LE(number, 53);
            previous = number;
        }
    }
}

TEST_F(KeyCommands, GenerateThatCannotDrawAGameSaysWhyAndChangesNothing) {
    struct Case {
        std::vector<std::pair<int, const char*>> entries; // in order, on the Options layer
        const char* message;
    };
    const Case cases[] = {
        {{{HighNumberBoxId, "5"}}, "The range 1 to 5 holds fewer than 6 numbers."},
        {{{HighNumberBoxId, "53"}, {NumbersDrawnBoxId, "9"}},
         "A game cannot hold more than 6 numbers per draw: 9 are selected."},
    };
    qvtest::Click(MainFormName, OptionsButtonId);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        for (const auto& [box, entry] : c.entries)
            Enter(box, entry);
        std::string message;
        AnswerMessageBoxReading(message, 11);
        Key(Qt::Key_F2);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(AllBoxTexts(), (std::array<std::string, 60>{}));
        EXPECT_EQ(state.CurrentLayer, OptionsLayer);
    }
}

TEST_F(KeyCommands, ClearAllAnsweredNoKeepsAndYesEmptiesEveryBoxButNotTheQuickPicks) {
    FillRow(0);
    FillRow(9);
    qvtest::Click(MainFormName, QuickPickCheckboxId(9));
    std::string question;
    AnswerMessageBoxReading(question, 12);
    Key(Qt::Key_F3);
    EXPECT_EQ(question, "Are you SURE you want to erase all current games?");
    EXPECT_EQ(Text(NumberBoxId(0, 0)), "10");

    AnswerMessageBox(11);
    Key(Qt::Key_F3);
    EXPECT_EQ(AllBoxTexts(), (std::array<std::string, 60>{}));
    EXPECT_TRUE(Checked(QuickPickCheckboxId(9)));
    EXPECT_FALSE(Enabled(NumberBoxId(9, 0)));
    EXPECT_TRUE(Enabled(StartStopButtonId)) << "the Quick Pick still makes a game";
}

// A command key does not leave the box being edited: its check comes first, message and all.
TEST_F(KeyCommands, ClearAllAndGenerateCheckTheBoxBeingEditedBeforeTheyAsk) {
    struct Case {
        Qt::Key key;
        const char* question;
    };
    for (Case c : {Case{Qt::Key_F2, "Populate all non-Quick Pick games?"},
                   Case{Qt::Key_F3, "Are you SURE you want to erase all current games?"}}) {
        SCOPED_TRACE(c.question);
        qvtest::TypeText(MainFormName, NumberBoxId(0, 0), "60");
        std::string message, question;
        AnswerMessageBoxReading(message, 11);
        AnswerMessageBoxReading(question, 12);
        Key(c.key);
        EXPECT_EQ(message, "Numbers must be between 1 and 53 inclusive.");
        EXPECT_EQ(question, c.question);
        EXPECT_EQ(Text(NumberBoxId(0, 0)), "");
        EXPECT_EQ(FocusedId(), NumberBoxId(0, 0));
    }
}

TEST_F(KeyCommands, AltF3ClearsGameThreeAtOnce) {
    FillRow(1);
    FillRow(2);
    qvtest::Click(MainFormName, QuickPickCheckboxId(1));
    qvtest::Click(MainFormName, QuickPickCheckboxId(1));
    EXPECT_TRUE(Enabled(StartStopButtonId));
    Key(Qt::Key_F3, Qt::AltModifier);
    for (int k = 0; k < kRowCells; ++k) {
        EXPECT_EQ(Text(NumberBoxId(2, k)), "");
        EXPECT_EQ(Text(NumberBoxId(1, k)), std::to_string(10 + k));
    }
    Key(Qt::Key_F2, Qt::AltModifier);
    EXPECT_FALSE(Enabled(StartStopButtonId)) << "no game is left";
}

TEST_F(KeyCommands, StartKeyDoesNothingWhileStartIsDisabled) {
    Key(Qt::Key_F4);
    EXPECT_EQ(state.CurrentLayer, GamesLayer);
    EXPECT_EQ(Text(ReturnPerDollarCaptionId), "For every $0.00 you spent, you got back:");
}

TEST_F(KeyCommands, HelpOpensTheTopicOfThePageShown) {
    std::filesystem::create_directories(ProgramFolder() + "Help");
    for (const char* topic : {"14", "16", "17"})
        std::ofstream(ProgramFolder() + "Help/" + topic + ".html") << "<p>" << topic << "</p>";
    Key(Qt::Key_F1);
    EXPECT_EQ(std::filesystem::path(kit::HelpWindowPage()).filename(), "14.html");
    qvtest::Click(MainFormName, OptionsButtonId);
    qvtest::Click(MainFormName, HelpButtonId);
    EXPECT_EQ(std::filesystem::path(kit::HelpWindowPage()).filename(), "17.html");
}

TEST_F(KeyCommands, HelpWithoutItsPagesSaysWhereTheyBelong) {
    std::string message;
    AnswerMessageBoxReading(message, 11);
    Key(Qt::Key_F1);
    EXPECT_EQ(message, "The help pages cannot be found.");
    EXPECT_EQ(kit::HelpWindowPage(), "");
}

TEST_F(KeyCommands, PageButtonsMoveTheFocus) {
    qvtest::Click(MainFormName, QuickPickCheckboxId(9)); // so that Start can take the focus
    qvtest::Click(MainFormName, ResultsButtonId);
    EXPECT_EQ(FocusedId(), StartStopButtonId);
    EXPECT_EQ(state.HelpContext, 16);
    qvtest::Click(MainFormName, OptionsButtonId);
    EXPECT_EQ(FocusedId(), LowNumberBoxId);
    qvtest::Click(MainFormName, GamesButtonId);
    EXPECT_EQ(FocusedId(), NumberBoxId(0, 0));
    EXPECT_EQ(state.HelpContext, 14);
}

TEST_F(KeyCommands, EscapeClosesTheWindowAndSaves) {
    Enter(WeeksBoxId, "104");
    qvtest::TypeText(MainFormName, NumberBoxId(0, 0), "60"); // not checked: never left
    Key(Qt::Key_Escape);
    qvtest::ProcessEvents();
    EXPECT_EQ(qvtest::FindForm(MainFormName), nullptr);
    EXPECT_NE(SettingsText().find("WeeksToPlay=104\n"), std::string::npos);
    EXPECT_NE(SettingsText().find("Game1=0,60,,,,,\n"), std::string::npos);
}

} // namespace
