#include "main_window_test.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <map>

namespace {

class AccessibleNamesTest : public MainWindowTest {};

// What a screen reader reads out for the control: the name its accessible interface gives.
std::string SpokenName(int id) {
    QAccessibleInterface* face =
        QAccessible::queryAccessibleInterface(qvtest::FindControl(MainFormName, id));
    return face ? face->text(QAccessible::Name).toStdString() : std::string();
}

TEST_F(AccessibleNamesTest, EveryControlHasANameOfItsOwn) {
    OpenWindow();
    std::map<std::string, int> firstWithName;
    for (int id = FirstControlId; id <= LastControlId; id += ControlIdStep) {
        SCOPED_TRACE(id);
        QWidget* control = qvtest::FindControl(MainFormName, id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->objectName().toStdString(), "QV:" + std::to_string(id));
        const std::string name = SpokenName(id);
        EXPECT_FALSE(name.empty());
        const auto [first, unique] = firstWithName.emplace(name, id);
        EXPECT_TRUE(unique) << '"' << name << "\" is also the name of " << first->second;
    }
    CloseWindow();
}

TEST_F(AccessibleNamesTest, ControlsAreNamedByWhatTheyHoldOrTheirCaption) {
    OpenWindow();
    const std::pair<int, const char*> expected[] = {
        {NumberBoxId(2, 1), "Game 3, number 2"},
        {NumberBoxId(9, 5), "Game 10, number 6"},
        {QuickPickCheckboxId(2), "Game 3 Quick Pick"},
        {MatchCountLabelId(3), "3 numbers matched"},
        {MatchCountLabelId(6), "6 numbers matched"},
        {TotalSpentLabelId, "Total spent"},
        {WeeksBoxId, "Weeks to Play"},
        {LowNumberBoxId, "Lowest number drawn"},
        {JackpotStartBoxId, "Starting jackpot amount (in millions)"},
        {RecallNumbersCheckboxId, "Remember last numbers used"},
        {LowNumberCaptionId, "Lowest number drawn:"},
        {StartStopButtonId, "Start"},
        {GamesButtonId, "Games"},
        {CloseHotSpotId, "Close"},
    };
    for (const auto& [id, name] : expected)
        EXPECT_EQ(SpokenName(id), name) << id;
    CloseWindow();
}

TEST_F(AccessibleNamesTest, NamedControlsStillTellWhatTheyHold) {
    OpenWindow();
    EZ_SETTEXT(MainFormName, TotalSpentLabelId, "$1,234.00");
    QWidget* figure = qvtest::FindControl(MainFormName, TotalSpentLabelId);
    EXPECT_EQ(figure->accessibleName(), "Total spent");
    EXPECT_EQ(figure->accessibleDescription(), "$1,234.00");
    // A named box still tells what was typed into it, as its value.
    Enter(NumberBoxId(0, 0), "7");
    QAccessibleInterface* box =
        QAccessible::queryAccessibleInterface(qvtest::FindControl(MainFormName, NumberBoxId(0, 0)));
    EXPECT_EQ(box->text(QAccessible::Name).toStdString(), "Game 1, number 1");
    EXPECT_EQ(box->text(QAccessible::Value).toStdString(), "07");
    EXPECT_EQ(box->text(QAccessible::Description).toStdString(), "");
    // A button named by its caption follows the caption.
    EZ_SETTEXT(MainFormName, StartStopButtonId, "Stop");
    EXPECT_EQ(SpokenName(StartStopButtonId), "Stop");
    CloseWindow();
}

// The window is a window by its title, not a filler; the hot spots over the skin's glyphs are
// buttons a screen reader can press.
TEST_F(AccessibleNamesTest, TheWindowAndItsHotSpotsHaveTheirRoles) {
    OpenWindow();
    QAccessibleInterface* window =
        QAccessible::queryAccessibleInterface(qvtest::FindForm(MainFormName));
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name).toStdString(), MainWindowTitle);
    EXPECT_FALSE(window->state().modal);
    for (int id : {MinimizeHotSpotId, CloseHotSpotId}) {
        QAccessibleInterface* spot =
            QAccessible::queryAccessibleInterface(qvtest::FindControl(MainFormName, id));
        EXPECT_EQ(spot->role(), QAccessible::Button) << id;
        ASSERT_NE(spot->actionInterface(), nullptr) << id;
        EXPECT_TRUE(spot->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()))
            << id;
    }
    QAccessible::queryAccessibleInterface(qvtest::FindControl(MainFormName, CloseHotSpotId))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    qvtest::ProcessEvents();
    EXPECT_EQ(qvtest::FindForm(MainFormName), nullptr) << "pressed, Close closes the window";
}

} // namespace
