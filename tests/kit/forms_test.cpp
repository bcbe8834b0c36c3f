#include "kit_test.h"

#include "kit/ez.h"
#include "kit/help_window.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace kittest {
namespace {

class FormsTest : public KitTest {};

void DesignLabelAndBox(const std::string&) {
    EZ_LABEL(5, 1, 1, 10, 1, "Hello", "");
    EZ_TEXT(6, 1, 2, 10, 1.25, "", "EST");
}

TEST_F(FormsTest, FormsAndControlsAreNamedForTestsAndAssistiveTechnology) {
    OnDesign(DesignLabelAndBox);
    EZ_FORM("F", "", "Caption of F", 0, 0, 20, 10, "");
    QWidget* form = qvtest::FindForm("F");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), "F");
    EXPECT_EQ(form->windowTitle(), "Caption of F");
    EXPECT_EQ(form->size(), QSize(160, 160));
    QWidget* label = form->findChild<QWidget*>("F:5");
    ASSERT_EQ(label, qvtest::FindControl("F", 5));
    EXPECT_EQ(label->accessibleName(), "Hello");
    EXPECT_EQ(label->geometry(), QRect(8, 16, 80, 16));
    EZ_SETTEXT("F", 5, "Bye");
    EXPECT_EQ(label->accessibleName(), "Bye");
}

TEST_F(FormsTest, ScreenReadersHearNamesWithoutAccessKeysAndFiguresByWhatTheyCount) {
    OnDesign([](const std::string&) {
        EZ_BUTTON(5, 1, 1, 10, 1.5f, "R&&D &go", "T");
        EZ_LABEL(6, 1, 3, 10, 1, "12", "");
    });
    EZ_FORM("F", "", "F", 0, 0, 20, 10, "");
    EXPECT_EQ(qvtest::FindControl("F", 5)->accessibleName(), "R&D go");
    EZ_SETACCESSIBLENAME("F", 6, "Weeks played");
    QWidget* figure = qvtest::FindControl("F", 6);
    EXPECT_EQ(figure->accessibleName(), "Weeks played");
    EXPECT_EQ(figure->accessibleDescription(), "12");
    EZ_SETTEXT("F", 6, "13");
    EXPECT_EQ(figure->accessibleName(), "Weeks played");
    EXPECT_EQ(figure->accessibleDescription(), "13");
    EZ_SETACCESSIBLENAME("F", 6, "");
    EXPECT_EQ(figure->accessibleName(), "13") << "no name of its own: its text again";
}

TEST_F(FormsTest, LoadingEventsComeOnceInOrderWithTheControlsInPlace) {
    OnDesign(DesignLabelAndBox);
    bool controlsThereAtLoad = false;
    OnEvent([&](const Event& event, int&) {
        if (event.code == EZCode::Loaded)
            controlsThereAtLoad = qvtest::FindControl("F", 6) != nullptr;
    });
    EZ_FORM("F", "", "F", 0, 0, 20, 10, "");
    std::vector<int> loading;
    for (const Event& event : Events())
        if (event.id == 0 && event.code >= EZCode::Loading && event.code <= EZCode::Loaded)
            loading.push_back(event.code);
    EXPECT_EQ(loading, (std::vector<int>{85, 87, 86}));
    EXPECT_TRUE(controlsThereAtLoad);
}

TEST_F(FormsTest, LoadingEventsCanBeTurnedOffForTheNextForm) {
    EZ_ALLOWLOADINGEVENT(0);
    EZ_FORM("A", "", "A", 0, 0, 5, 5, "");
    EZ_FORM("B", "", "B", 0, 0, 5, 5, "");
    std::vector<std::string> ready;
    for (const Event& event : Events(EZCode::Shown))
        ready.push_back(event.form);
    EXPECT_EQ(ready, std::vector<std::string>{"B"});
}

TEST_F(FormsTest, ModalFormReturnsOnceUnloadedAndReportsItsCloseFirst) {
    OnDesign([](const std::string&) { EZ_BUTTON(11, 1, 1, 8, 1.5, "&OK", "TA"); });
    OnEvent([](const Event& event, int&) {
        if (event.id == 11 && event.code == EZCode::Click) EZ_UNLOADFORM(event.form);
    });
    EZ_FORM("MAIN", "", "Main", 0, 0, 30, 10, "");
    qvtest::ClickWhenShown("BOX", 11);
    EZ_FORM("BOX", "MAIN", "Box", 0, 0, 12, 4, "CMR");
    EXPECT_EQ(qvtest::FindForm("BOX"), nullptr);
    ASSERT_FALSE(Events(EZCode::Close).empty());
    EXPECT_EQ(Events(EZCode::Close).back().form, "BOX");
    EXPECT_NE(qvtest::FindForm("MAIN"), nullptr);
}

TEST_F(FormsTest, ModalFormCentresOnItsOwner) {
    EZ_FORM("MAIN", "", "Main", 0, 0, 40, 20, "");
    EZ_RESIZEFORM("MAIN", 10, 5, 40, 20, -1);
    qvtest::AnswerWhenShown("BOX", [] {
        // Within the few pixels of a window frame that is only known once shown.
        const QPoint owner = qvtest::FindForm("MAIN")->frameGeometry().center();
        const QPoint box = qvtest::FindForm("BOX")->frameGeometry().center();
        EXPECT_LE((box - owner).manhattanLength(), 6);
        EZ_UNLOADFORM("BOX");
    });
    EZ_FORM("BOX", "MAIN", "Box", 0, 0, 10, 4, "CMR");
}

// A long run keeps writing to a form that the user closes in the middle of it.
TEST_F(FormsTest, UnloadingDuringItsOwnHandlerOrALongRunIsHarmless) {
    OnDesign([](const std::string&) {
        EZ_LABEL(5, 1, 1, 10, 1, "", "");
        EZ_BUTTON(11, 1, 3, 8, 1.5, "Close", "T");
    });
    OnEvent([](const Event& event, int&) {
        if (event.id == 11 && event.code == EZCode::Click) {
            EZ_UNLOADFORM(event.form);
            EZ_SETTEXT(event.form, 5, "after");
        }
    });
    EZ_FORM("F", "", "F", 0, 0, 20, 10, "");
    qvtest::RunLater(20, [] { qvtest::Click("F", 11); });
    for (int game = 0; game < 50'000'000 && qvtest::FindForm("F"); ++game) {
        EZ_SETTEXT("F", 5, "running");
        EZ_DOEVENTS(5);
    }
    EXPECT_EQ(qvtest::FindForm("F"), nullptr);
    EZ_SETTEXT("F", 5, "later");
    EXPECT_EQ(EZ_GETTEXT("F", 5), "");
    qvtest::ProcessEvents();
}

// A screen reader meets each top-level window as a window, named by its title: a form, and
// the kit's own help window.
TEST_F(FormsTest, TopLevelWindowsAreWindowsNamedByTheirTitles) {
    EZ_FORM("F", "", "Caption of F", 0, 0, 20, 10, "");
    QAccessibleInterface* form = QAccessible::queryAccessibleInterface(qvtest::FindForm("F"));
    EXPECT_EQ(form->role(), QAccessible::Window);
    EXPECT_EQ(form->text(QAccessible::Name), "Caption of F");
    EXPECT_FALSE(form->state().modal);

    QFile page(QString::fromStdString(ProgramFolder() + "page.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><head><title>Games</title></head><body>Games</body></html>");
    page.close();
    kit::ShowHelpWindow(page.fileName().toStdString());
    QWidget* help = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "HELP") help = top;
    ASSERT_NE(help, nullptr);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(help);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), help->windowTitle());
    kit::CloseHelpWindow();
}

// Every operation that names a form or a control it does not find.
void UseMissing(std::string_view form, int id) {
    EZ_SETTEXT(form, id, "x");
    EZ_SETCHECK(form, id, 1);
    EZ_ENABLEC(form, id);
    EZ_DISABLEC(form, id);
    EZ_SETFOCUS(form, id);
    EZ_SETCOLOR(form, id, 0, 25);
    EZ_SETREGION(form, id, -2, 0);
    EZ_ADDTOOLTIP(form, id);
    EZ_STOPTIMER(form, id);
    EXPECT_EQ(EZ_GETTEXT(form, id), "");
    EXPECT_EQ(EZ_GETCHECK(form, id), 0);
    EXPECT_EQ(EZ_ISCONTROL(form, id, "E"), 0);
    EZ_DRAW3DBUTTONRR(form, id, 1, 15, 0, 6);
}
void UseMissingForm(std::string_view form) {
    EZ_DISPLAYLAYER(form, 1, 32);
    EZ_RESIZEFORM(form, 1, 1, 5, 5, -1);
    EZ_MINIMIZEFORM(form);
    EZ_DRAGFORM(form);
    EZ_DEFACCEL(form, "ESC,1000");
    EZ_STARTTIMER(form, 3, 0.1f);
    EZ_SETUSERDATA(form, 1, 7);
    EXPECT_EQ(EZ_GETUSERDATA(form, 1), 0);
    float width = -1, height = -1;
    EZ_GETSIZE(form, width, height, 0);
    EXPECT_EQ(width, 0);
    EZ_UNLOADFORM(form);
}

// A run may go on writing to its window for a moment after the user closed it.
TEST_F(FormsTest, EveryOperationOnAnUnloadedFormDoesNothing) {
    OnDesign([](const std::string&) { EZ_LABEL(5, 1, 1, 10, 1, "Hello", ""); });
    EZ_FORM("F", "", "F", 0, 0, 20, 10, "");
    EZ_UNLOADFORM("F");
    UseMissing("F", 5);
    UseMissingForm("F");
    EXPECT_EQ(Events(EZCode::Close).size(), 1u);
}

#ifdef NDEBUG
TEST_F(FormsTest, AReleaseBuildLetsAMisnamedFormOrControlDoNothing) {
    EZ_FORM("F", "", "F", 0, 0, 20, 10, "");
    for (std::string_view form : {"NOPE", "F"}) {
        SCOPED_TRACE(std::string(form));
        UseMissing(form, 99);
    }
    UseMissingForm("NOPE");
    EXPECT_TRUE(Events(EZCode::Close).empty());
}
#else
// A misnamed form or control is a mistake in the program: a debug build stops at the call
// and says how to fix it.
TEST_F(FormsTest, ADebugBuildStopsAtAMisnamedFormOrControl) {
    EZ_FORM("F", "", "F", 0, 0, 20, 10, "");
    EXPECT_DEATH(EZ_SETTEXT("f", 5, "x"),
                 "EZ_SETTEXT: no form named \"f\" has been loaded. Load it with EZ_FORM first");
    EXPECT_DEATH(EZ_GETCHECK("F", 99), "EZ_GETCHECK: form \"F\" has no control 99. Create it in "
                                       "the form's design routine");
    EXPECT_DEATH(EZ_STARTTIMER("NOPE", 3, 0.1f), "EZ_STARTTIMER: no form named \"NOPE\"");
}
#endif

TEST_F(FormsTest, UserDataIsKeptPerFormAndIndex) {
    EZ_FORM("A", "", "A", 0, 0, 5, 5, "");
    EZ_FORM("B", "", "B", 0, 0, 5, 5, "");
    EZ_SETUSERDATA("A", 11, -7);
    EZ_SETUSERDATA("B", 11, 750);
    EXPECT_EQ(EZ_GETUSERDATA("A", 11), -7);
    EXPECT_EQ(EZ_GETUSERDATA("B", 11), 750);
    EXPECT_EQ(EZ_GETUSERDATA("A", 12), 0);
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint local, QPoint global) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(global), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Without a window manager to move it, the kit moves the window itself.
TEST_F(FormsTest, PressingTheFaceOrALabelLetsTheProgramDragTheForm) {
    OnDesign([](const std::string&) {
        EZ_LABEL(5, 1, 1, 10, 1, "Games", "CI");
        EZ_BUTTON(11, 1, 3, 8, 1.5, "OK", "T");
    });
    OnEvent([](const Event& event, int&) {
        if (event.id == 0 && event.code == EZCode::Drag) EZ_DRAGFORM(event.form);
    });
    EZ_FORM("QV", "", "Quorvane 2", 0, 0, 20, 10, "");
    EZ_RESIZEFORM("QV", 10, 10, 20, 10, -1);
    QWidget* form = qvtest::FindForm("QV");
    const QPoint start = form->pos();
    qvtest::Click("QV", 11);
    QTest::mouseClick(qvtest::FindControl("QV", 5), Qt::LeftButton);
    EXPECT_EQ(Events(EZCode::Drag).size(), 1u);
    const QPoint grip = start + QPoint(150, 150);
    SendMouse(form, QEvent::MouseButtonPress, QPoint(150, 150), grip);
    SendMouse(form, QEvent::MouseMove, QPoint(150, 150), grip + QPoint(30, 20));
    SendMouse(form, QEvent::MouseButtonRelease, QPoint(180, 170), grip + QPoint(30, 20));
    SendMouse(form, QEvent::MouseMove, QPoint(150, 150), grip + QPoint(90, 90));
    EXPECT_EQ(Events(EZCode::Drag).size(), 2u);
    EXPECT_EQ(form->pos(), start + QPoint(30, 20));
    float col = 0, row = 0;
    EZ_GETPOS("QV", col, row, 0);
    EXPECT_FLOAT_EQ(col, (80 + 30) / 8.0f);
    EXPECT_FLOAT_EQ(row, (160 + 20) / 16.0f);
}

int closesSeen = 0;
bool refuseClose = true;

void RefusingHandler(const std::string&, int id, int code, int&, int& cancel) {
    if (id == 0 && code == EZCode::Close) {
        ++closesSeen;
        cancel = refuseClose ? 1 : 0;
    }
}

TEST_F(FormsTest, TheWindowSystemsCloseIsReportedAndMayBeRefused) {
    UseCallbacks(RefusingHandler, nullptr);
    closesSeen = 0;
    refuseClose = true;
    EZ_FORM("F", "", "F", 0, 0, 20, 10, "");
    qvtest::FindForm("F")->close();
    EXPECT_EQ(closesSeen, 1);
    ASSERT_NE(qvtest::FindForm("F"), nullptr);
    refuseClose = false;
    qvtest::PressKey("F", Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(closesSeen, 2);
    EXPECT_EQ(qvtest::FindForm("F"), nullptr);
}

void StartWithOneForm(int) {
    EZ_FORM("RUN", "", "Run", 0, 0, 10, 5, "");
    EZ_STARTTIMER("RUN", 3, 0.01f);
}

void UnloadOnTick(const std::string& form, int id, int code, int&, int&) {
    if (id == 3 && code == EZCode::TimerTick) EZ_UNLOADFORM(form);
}

TEST_F(FormsTest, GuiRunReturnsWhenNoFormIsLeft) {
    int argc = 1;
    char name[] = "kit_tests";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(EZ_GUIRUN(argc, argv, StartWithOneForm, UnloadOnTick, nullptr), 0);
    EXPECT_EQ(qvtest::FindForm("RUN"), nullptr);
}

} // namespace
} // namespace kittest
