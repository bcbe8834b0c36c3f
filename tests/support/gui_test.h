#pragma once
// The one headless GUI test fixture.
//
// Derive a test from qvtest::GuiTest. Before the first test it sets QT_QPA_PLATFORM=offscreen
// and creates the process's one QApplication; before every test it gives the kit a fresh start
// (no forms, pictures or callbacks), a temporary program folder that EZ_APPPATH() answers, and
// the kit set up as the program sets it up at start (SetUpKit: cell, event kinds, fonts and
// colours).
//
//   class MessageBoxTest : public qvtest::GuiTest {
//   protected:
//       void SetUp() override { GuiTest::SetUp(); UseCallbacks(RouteFormEvent, DesignForm); }
//   };
//   TEST_F(MessageBoxTest, EnterChoosesTheFocusedButton) {
//       qvtest::AnswerWhenShown("DGMSGBOX1", [] { qvtest::PressKey("DGMSGBOX1", Qt::Key_Return);
//       }); EXPECT_EQ(AskYesNo("Title", "Text", "", 2, 0), 2);
//   }
//
// Controls are found by (form, ID). Click, TypeText and PressKey act as the user would: a key
// goes to the focused control and passes the form's key table and its code 30 events.
//
// Timers: start them with RunLater, never with a bare QTimer::singleShot, so that the test's end
// cancels what has not fired yet.
//
// Modal forms: queue an answer with AnswerWhenShown (or ClickWhenShown) before the call that
// shows the form. Answers are used in order, each once, and run inside the form's own loop once
// it is shown and ready. A modal form that shows with no answer waiting fails the test and is
// unloaded, and so is one still open ten seconds after it showed, so no test hangs. An answer
// still waiting at the end of the test fails it too.

#include "kit/ez.h"

#include <gtest/gtest.h>

#include <Qt>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QTemporaryDir;
class QWidget;

namespace qvtest {

class GuiTest : public ::testing::Test {
protected:
    GuiTest();
    ~GuiTest() override;
    void SetUp() override;
    void TearDown() override;

    // The program's callbacks, as EZ_GUIRUN would install them, without running its loop.
    static void UseCallbacks(EZEventProc event, EZDesignProc design);
    const std::string& ProgramFolder() const { return programFolder_; } // ends with "/"

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::string programFolder_;
};

QWidget* FindForm(std::string_view form);            // nullptr when not loaded
QWidget* FindControl(std::string_view form, int id); // nullptr when not there

void Click(std::string_view form, int id);                           // a left click on its middle
void Focus(std::string_view form, int id);                           // activates the form first
void TypeText(std::string_view form, int id, std::string_view text); // focuses, then types
void PressKey(std::string_view form, Qt::Key key,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier); // to the focused control

void AnswerWhenShown(std::string_view form, std::function<void()> answer);
void ClickWhenShown(std::string_view form, int id);
void PressKeyWhenShown(std::string_view form, Qt::Key key);

// Runs action after ms on the GUI thread, unless the test that asked has ended by then: a timer
// belongs to its test, and never fires inside a later one.
void RunLater(int ms, std::function<void()> action);

void ProcessEvents(); // runs what is queued, deferred deletions included

} // namespace qvtest
