#include "main_window_test.h"

namespace {

struct FieldCase {
    const char* name;
    int box;
    const char* typed;
    const char* shown; // after leaving the box
};

void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << c.name;
}

// The layer a control ID belongs to.
constexpr int LayerOfControl(int id) {
    if (id <= RightQuickPickHeadId) return GamesLayer;
    if (id <= ResultsFrameId) return ResultsLayer;
    if (id <= OptionsFrameId) return OptionsLayer;
    return CommonLayer;
}

class SettingsField : public MainWindowTest, public testing::WithParamInterface<FieldCase> {};

// Each box stores its bounded value as it is typed and shows it in its own format when left.
TEST_P(SettingsField, StoresBoundedAndShowsOnLeaving) {
    const FieldCase& c = GetParam();
    OpenWindow();
    qvtest::Click(MainFormName,
                  LayerOfControl(c.box) == GamesLayer ? GamesButtonId : OptionsButtonId);
    Enter(c.box, c.typed);
    EXPECT_EQ(Text(c.box), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsField,
    testing::Values(FieldCase{"WeeksAboveTheLongestRun", WeeksBoxId, "99999999", "20,000,000"},
                    FieldCase{"WeeksEmptiedIsOne", WeeksBoxId, "", "1"},
                    FieldCase{"WeeksWithSeparators", WeeksBoxId, "2,964", "2,964"},
                    FieldCase{"StopOnZeroIsOff", StopOnBoxId, "0", "0"},
                    FieldCase{"StopOnNineIsSix", StopOnBoxId, "9", "6"},
                    FieldCase{"LowAboveHigh", LowNumberBoxId, "60", "53"},
                    FieldCase{"HighAboveNinetyNineCannotBeTyped", HighNumberBoxId, "100", "10"},
                    FieldCase{"DrawsEight", DrawsPerWeekBoxId, "8", "7"},
                    FieldCase{"NumbersDrawnNineIsKept", NumbersDrawnBoxId, "9", "9"},
                    FieldCase{"CostWithDollarSign", CostToPlayBoxId, "$2.50", "$2.50"},
                    FieldCase{"CostPlain", CostToPlayBoxId, "2.5", "$2.50"},
                    FieldCase{"CostThousands", CostToPlayBoxId, "1,000", "$1,000.00"},
                    FieldCase{"CostToTheCent", CostToPlayBoxId, "1.234", "$1.23"},
                    FieldCase{"JackpotZeroIsOneMillion", JackpotStartBoxId, "0", "1"},
                    FieldCase{"InterestOneDecimal", BankInterestBoxId, "2", "2.0"},
                    FieldCase{"InterestRounded", BankInterestBoxId, "1.56", "1.6"}));

class SettingsFields : public MainWindowTest {};

TEST_F(SettingsFields, ValueIsStoredAsItIsTypedBeforeTheBoxIsLeft) {
    OpenWindow();
    qvtest::TypeText(MainFormName, WeeksBoxId, "");
    Key(Qt::Key_A, Qt::ControlModifier);
    qvtest::TypeText(MainFormName, WeeksBoxId, "52");
    EXPECT_EQ(state.Options.WeeksToPlay, 52);
    EXPECT_EQ(Text(WeeksBoxId), "52");
}

TEST_F(SettingsFields, LowAndHighBoundEachOther) {
    OpenWindow();
    qvtest::Click(MainFormName, OptionsButtonId);
    Enter(HighNumberBoxId, "49");
    Enter(LowNumberBoxId, "60");
    EXPECT_EQ(state.Options.LowNumber, 49);
    Enter(LowNumberBoxId, "10");
    Enter(HighNumberBoxId, "5");
    EXPECT_EQ(state.Options.HighNumber, 10);
    EXPECT_EQ(Text(HighNumberBoxId), "10");
}

TEST_F(SettingsFields, EnterReformatsAndMovesOn) {
    OpenWindow();
    qvtest::Click(MainFormName, OptionsButtonId);
    EXPECT_EQ(FocusedId(), LowNumberBoxId);
    qvtest::Focus(MainFormName, CostToPlayBoxId);
    Key(Qt::Key_A, Qt::ControlModifier);
    qvtest::TypeText(MainFormName, CostToPlayBoxId, "3");
    Key(Qt::Key_Return);
    EXPECT_EQ(Text(CostToPlayBoxId), "$3.00");
    EXPECT_EQ(FocusedId(), JackpotStartBoxId);
}

TEST_F(SettingsFields, RememberCheckboxSetsRecallNumbers) {
    OpenWindow();
    qvtest::Click(MainFormName, OptionsButtonId);
    qvtest::Click(MainFormName, RecallNumbersCheckboxId);
    EXPECT_EQ(state.Options.RecallNumbers, 1);
    qvtest::Click(MainFormName, RecallNumbersCheckboxId);
    EXPECT_EQ(state.Options.RecallNumbers, 0);
}

} // namespace
