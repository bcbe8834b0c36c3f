#include "kit_test.h"

#include "kit/ez.h"
#include "kit/key_codes.h"

#include <QApplication>

namespace kittest {
namespace {

class KeysTest : public KitTest {
protected:
    // Three boxes, the middle one disabled, then a button on layer 1 and a box on layer 2.
    void LoadGrid() {
        OnDesign([](const std::string&) {
            EZ_TEXT(105, 1, 1, 3, 1.25, "", "CENST");
            EZ_TEXT(110, 5, 1, 3, 1.25, "", "CENST");
            EZ_TEXT(115, 9, 1, 3, 1.25, "", "CENST");
            EZ_LABEL(120, 1, 3, 5, 1, "no stop", "");
            EZ_SETLAYER(1);
            EZ_ODBUTTON(815, 1, 5, 6, 1.25, "Games", "AT");
            EZ_SETLAYER(2);
            EZ_TEXT(755, 1, 7, 3, 1.25, "", "EST");
        });
        EZ_FORM("QV", "", "Quorvane 2", 0, 0, 40, 20, "");
        EZ_DISABLEC("QV", 110);
        EZ_DISPLAYLAYER("QV", 1, 32);
    }
};

TEST_F(KeysTest, KeyTablesReadNamesModifiersAndCommands) {
    const auto keys = kit::ParseKeyTable("ESC,1000|%F1,1105|F10,1420|^+A,7|bad|F99,1|Q,x|F4,1520");
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_EQ(keys[0].virtualKey, 27);
    EXPECT_EQ(keys[0].command, 1000);
    EXPECT_EQ(keys[1].virtualKey, 112);
    EXPECT_EQ(keys[1].modifiers, Qt::AltModifier);
    EXPECT_EQ(keys[2].virtualKey, 121);
    EXPECT_EQ(keys[3].virtualKey, 'A');
    EXPECT_EQ(keys[3].modifiers, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(keys[4].command, 1520);
}

TEST_F(KeysTest, ATableKeyRaisesItsCommandOnlyAndANewTableReplacesTheOld) {
    LoadGrid();
    EZ_DEFACCEL("QV", "ESC,1000|%F1,1105|F4,1520");
    qvtest::Focus("QV", 105);
    qvtest::PressKey("QV", Qt::Key_F1, Qt::AltModifier);
    qvtest::PressKey("QV", Qt::Key_F1);
    EZ_DEFACCEL("QV", "F1,911|ESC,1510");
    qvtest::PressKey("QV", Qt::Key_F4);
    qvtest::PressKey("QV", Qt::Key_Escape);
    qvtest::PressKey("QV", Qt::Key_F1);
    std::vector<int> commands;
    for (const Event& event : Events(EZCode::Click))
        commands.push_back(event.id);
    EXPECT_EQ(commands, (std::vector<int>{1105, 1510, 911}));
    // Keys outside the table reach the control as code 30; table keys never do.
    std::vector<int> keys;
    for (const Event& event : Events(EZCode::Key))
        keys.push_back(event.value);
    EXPECT_EQ(keys, (std::vector<int>{112, 115}));
}

TEST_F(KeysTest, KeyEventsCarryWindowsKeyCodes) {
    LoadGrid();
    qvtest::Focus("QV", 105);
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_A, Qt::Key_7,
                        Qt::Key_F12, Qt::Key_Delete})
        qvtest::PressKey("QV", key);
    std::vector<int> codes;
    for (const Event& event : Events(EZCode::Key))
        codes.push_back(event.value);
    EXPECT_EQ(codes, (std::vector<int>{27, 13, 13, 65, 55, 123, 46}));
    EXPECT_EQ(Events(EZCode::Key).front().id, 105);
}

TEST_F(KeysTest, EnterRewrittenAsTabMovesOnSkippingDisabledAndHiddenControls) {
    LoadGrid();
    OnEvent([](const Event& event, int& value) {
        if (event.code == EZCode::Key && value == 13) value = 9;
    });
    qvtest::Focus("QV", 105);
    ClearEvents();
    const std::vector<int> expected = {115, 815, 105};
    for (int next : expected) {
        qvtest::PressKey("QV", Qt::Key_Return);
        EXPECT_EQ(EZ_GETFOCUSID(), next);
    }
    // The box left reports losing the focus, so Enter both moves on and checks the box.
    std::vector<std::pair<int, int>> focus;
    for (const Event& event : Events())
        if (event.code == EZCode::FocusReceived || event.code == EZCode::FocusLost)
            focus.emplace_back(event.id, event.code);
    EXPECT_EQ(focus.front(), std::make_pair(105, EZCode::FocusLost));
    EXPECT_EQ(focus[1], std::make_pair(115, EZCode::FocusReceived));
}

TEST_F(KeysTest, LayerSwitchMovesTheFocusOnceToAControlThatStaysShown) {
    OnDesign([](const std::string&) {
        EZ_SETLAYER(1);
        for (int id : {105, 110, 115})
            EZ_TEXT(id, 1 + (id - 105), 1, 3, 1.25, "", "ENST");
        EZ_SETLAYER(2);
        EZ_TEXT(755, 1, 3, 3, 1.25, "", "EST");
        EZ_SETLAYER(0);
        EZ_ODBUTTON(810, 1, 5, 6, 1.25, "Start", "AT");
    });
    EZ_FORM("QV", "", "Quorvane 2", 0, 0, 40, 20, "");
    EZ_DISPLAYLAYER("QV", 1, 32);
    qvtest::Focus("QV", 105);
    ClearEvents();
    EZ_DISPLAYLAYER("QV", 2, 32);
    std::vector<std::pair<int, int>> focus;
    for (const Event& event : Events())
        if (event.code == EZCode::FocusReceived || event.code == EZCode::FocusLost)
            focus.emplace_back(event.id, event.code);
    EXPECT_EQ(focus, (std::vector<std::pair<int, int>>{{105, EZCode::FocusLost},
                                                       {810, EZCode::FocusReceived}}));
    EXPECT_EQ(EZ_GETFOCUSID(), 810);

    qvtest::Focus("QV", 755);
    EZ_DISABLEC("QV", 810);
    ClearEvents();
    EZ_DISPLAYLAYER("QV", 1, 32);
    EXPECT_EQ(Events(EZCode::FocusReceived).size(), 0u) << "no control stays to take it";
    EXPECT_EQ(Events(EZCode::FocusLost).size(), 1u);
    EXPECT_EQ(EZ_GETFOCUSID(), 0);
}

TEST_F(KeysTest, ShiftTabGoesBackAndKeyEventsCanBeLeftOff) {
    EZ_ALLOWKEYEVENTS(0);
    LoadGrid();
    qvtest::Focus("QV", 115);
    qvtest::PressKey("QV", Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(EZ_GETFOCUSID(), 105);
    qvtest::PressKey("QV", Qt::Key_Tab);
    EXPECT_EQ(EZ_GETFOCUSID(), 115);
    EXPECT_TRUE(Events(EZCode::Key).empty());
}

// A box reads the focus as soon as it shows: the window system may not have made it active yet.
TEST_F(KeysTest, FocusIdIsTheOpenModalFormsEvenBeforeItIsActive) {
    LoadGrid();
    qvtest::Focus("QV", 105);
    OnDesign([](const std::string&) {
        EZ_BUTTON(11, 1, 1, 8, 1.5, "&Yes", "TA");
        EZ_BUTTON(12, 10, 1, 8, 1.5, "&No", "TA");
    });
    int atReady = -1;
    OnEvent([&](const Event& event, int&) {
        if (event.form != "BOX" || event.id != 0 || event.code != EZCode::Shown) return;
        EZ_SETFOCUS("BOX", 12);
        atReady = EZ_GETFOCUSID();
    });
    int whenAnswered = -1;
    qvtest::AnswerWhenShown("BOX", [&] {
        whenAnswered = EZ_GETFOCUSID();
        EZ_UNLOADFORM("BOX");
    });
    EZ_FORM("BOX", "QV", "Box", 0, 0, 20, 4, "CMR");
    EXPECT_EQ(atReady, 12);
    EXPECT_EQ(whenAnswered, 12);
    qvtest::ProcessEvents();
    EXPECT_EQ(EZ_GETFOCUSID(), 105) << "the main form's again once the box is gone";
}

TEST_F(KeysTest, ADialogCanAskForKeyEventsForItselfAlone) {
    EZ_ALLOWKEYEVENTS(0);
    OnDesign([](const std::string& form) {
        EZ_BUTTON(11, 1, 1, 8, 1.5, "&OK", "TA");
        if (form == "BOX") EZ_ALLOWKEYEVENTS(2);
    });
    OnEvent([](const Event& event, int&) {
        if (event.code == EZCode::Key && event.value == 27) EZ_UNLOADFORM(event.form);
    });
    EZ_FORM("MAIN", "", "Main", 0, 0, 20, 10, "");
    qvtest::AnswerWhenShown("BOX", [] {
        qvtest::Focus("BOX", 11);
        qvtest::PressKey("BOX", Qt::Key_Escape);
    });
    EZ_FORM("BOX", "MAIN", "Box", 0, 0, 10, 4, "CMR");
    ASSERT_EQ(Events(EZCode::Key).size(), 1u);
    EXPECT_EQ(Events(EZCode::Key).front().form, "BOX");
    qvtest::Focus("MAIN", 11);
    qvtest::PressKey("MAIN", Qt::Key_Escape);
    EXPECT_EQ(Events(EZCode::Key).size(), 1u);
}

} // namespace
} // namespace kittest
