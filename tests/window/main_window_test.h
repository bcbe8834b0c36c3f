#pragma once
// The whole program's main window, headless, in a program folder of its own: the kit set up as
// at start-up, the settings file written first if a test gives one, then the window created.

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <fstream>
#include <sstream>
#include <string>

#include "kit/ez.h"
#include "settings/file_paths.h"
#include "shell/application.h"
#include "support/gui_test.h"
#include "window/control_ids.h"
#include "window/main_window.h"
#include "window/window_state.h"

class MainWindowTest : public qvtest::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        RouteMainWindowTo(state);
        UseCallbacks(RouteFormEvent, DesignForm);
        SetFilePaths(ProgramFolder());
        // Runs repeat: a test reads exact figures, and the odds do not depend on the seed.
        state.Random.FixedSeed = 2964;
    }

    WindowState state; // the window's, as the shell would own it

    void WriteSettings(const std::string& text) const {
        std::ofstream(SettingsFilePath, std::ios::binary) << text;
    }
    std::string SettingsText() const {
        std::ostringstream text;
        text << std::ifstream(SettingsFilePath, std::ios::binary).rdbuf();
        std::string bytes = text.str();
        std::erase(bytes, '\r');
        return bytes;
    }

    void OpenWindow() {
        CreateMainWindow();
        qvtest::ProcessEvents();
        ASSERT_NE(qvtest::FindForm(MainFormName), nullptr);
    }
    // Two games: a Quick Pick in game 1 and a favorite in game 2; no stop on a match unless
    // the options say otherwise (the first of two equal keys counts).
    void OpenWithGames(const std::string& options) {
        WriteSettings("[Options]\n" + options + "RecallNumbers=1\nStopOn=0\n" +
                      "[Game]\nGame1=1,,,,,,\nGame2=0,05,11,17,25,38,49\n");
        OpenWindow();
        ASSERT_TRUE(Enabled(StartStopButtonId));
    }
    void CloseWindow() {
        EZ_UNLOADFORM(MainFormName);
        qvtest::ProcessEvents();
    }

    static std::string Text(int id) { return EZ_GETTEXT(MainFormName, id); }
    static bool Enabled(int id) { return EZ_ISCONTROL(MainFormName, id, "E") != 0; }
    static bool Checked(int id) { return EZ_GETCHECK(MainFormName, id) != 0; }
    // The control that has the window's focus (the window itself may not be active while a
    // message box closes on the offscreen platform).
    static int FocusedId() {
        QWidget* focused = qvtest::FindForm(MainFormName)->focusWidget();
        for (int id = FirstControlId; id <= LastControlId; id += ControlIdStep)
            if (focused && qvtest::FindControl(MainFormName, id) == focused) return id;
        return -1;
    }

    // Replaces what a box holds by typing, and leaves it with Tab, as a user does.
    static void Enter(int id, const std::string& text) {
        qvtest::Focus(MainFormName, id);
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_Delete);
        qvtest::TypeText(MainFormName, id, text);
        Key(Qt::Key_Tab);
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        qvtest::PressKey(MainFormName, key, modifiers);
    }

    // The text shown when the pointer rests on the control.
    static std::string TooltipOf(int id) {
        QWidget* control = qvtest::FindControl(MainFormName, id);
        QHelpEvent event(QEvent::ToolTip, control->rect().center(),
                         control->mapToGlobal(control->rect().center()));
        QApplication::sendEvent(control, &event);
        return QToolTip::text().toStdString();
    }

    // The message box's buttons: 11 is the first (OK, Yes), 12 the second (No).
    static void AnswerMessageBox(int button) { qvtest::ClickWhenShown("DGMSGBOX1", button); }
};
