#include "support/gui_test.h"

#include "kit/chart_window.h"
#include "kit/help_window.h"
#include "kit/kit_access.h"
#include "shell/kit_setup.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>

namespace qvtest {

namespace {

constexpr int kModalWatchdogMs = 10000;

struct Answer {
    std::string form;
    std::function<void()> action;
};

std::deque<Answer>& Answers() {
    static std::deque<Answer> answers;
    return answers;
}

// The owner of every timer the running test starts; deleting it cancels them.
std::unique_ptr<QObject>& TestTimers() {
    static std::unique_ptr<QObject> timers;
    return timers;
}

void EnsureApplication() {
    if (QApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "qv_gui_test";
    static char* argv[] = {name, nullptr};
    // Lives as long as the process: Qt's own globals must outlast it.
    new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
}

void UnloadWithFailure(const std::string& form, const char* why) {
    ADD_FAILURE() << "modal form " << form << ' ' << why << "; the test closed it";
    EZ_UNLOADFORM(form);
}

void WaitUntilActive(QWidget* window, std::string_view form) {
    // Focus and keys reach only the active window, and activation arrives as an event.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 2000))
        ADD_FAILURE() << "form " << form << " did not become active";
}

void OnFormShown(const std::string& form) {
    const bool modal = kit::IsModalForm(form);
    if (!Answers().empty() && Answers().front().form == form) {
        RunLater(0, [form, action = std::move(Answers().front().action)] {
            if (QWidget* window = kit::FormWidget(form)) WaitUntilActive(window, form);
            action();
        });
        Answers().pop_front();
    } else if (modal) {
        RunLater(0, [form] { UnloadWithFailure(form, "showed with no answer waiting"); });
    }
    if (!modal) return;
    QPointer<QWidget> window = kit::FormWidget(form);
    RunLater(kModalWatchdogMs, [window, form] {
        if (window && kit::FormWidget(form) == window)
            UnloadWithFailure(form, "was still open after ten seconds");
    });
}

QWidget* RequireControl(std::string_view form, int id) {
    QWidget* widget = FindControl(form, id);
    if (!widget) ADD_FAILURE() << "no control " << form << ':' << id;
    return widget;
}

} // namespace

GuiTest::GuiTest() = default;
GuiTest::~GuiTest() = default;

void GuiTest::SetUp() {
    EnsureApplication();
    kit::ResetKit();
    Answers().clear();
    TestTimers() = std::make_unique<QObject>();
    folder_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(folder_->isValid());
    programFolder_ = folder_->path().toStdString() + "/";
    kit::SetProgramFolder(programFolder_);
    kit::SetFormShownHook(OnFormShown);
    SetUpKit();
}

void GuiTest::TearDown() {
    for (const Answer& answer : Answers())
        ADD_FAILURE() << "an answer for " << answer.form << " was never used: it never showed";
    Answers().clear();
    TestTimers().reset();
    kit::ResetKit();
    kit::CloseHelpWindow();
    CloseChartWindow();
    ProcessEvents();
}

void GuiTest::UseCallbacks(EZEventProc event, EZDesignProc design) {
    kit::SetCallbacks(event, design);
}

QWidget* FindForm(std::string_view form) {
    return kit::FormWidget(form);
}

QWidget* FindControl(std::string_view form, int id) {
    return kit::ControlWidget(form, id);
}

void Click(std::string_view form, int id) {
    if (QWidget* widget = RequireControl(form, id))
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void Focus(std::string_view form, int id) {
    QWidget* widget = RequireControl(form, id);
    if (!widget) return;
    WaitUntilActive(widget->window(), form);
    widget->setFocus(Qt::OtherFocusReason);
}

void TypeText(std::string_view form, int id, std::string_view text) {
    Focus(form, id);
    if (QWidget* widget = FindControl(form, id))
        QTest::keyClicks(widget,
                         QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void PressKey(std::string_view form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* window = FindForm(form);
    if (!window) {
        ADD_FAILURE() << "no form " << form;
        return;
    }
    WaitUntilActive(window, form);
    QWidget* focused = window->focusWidget();
    QTest::keyClick(focused ? focused : window, key, modifiers);
}

void AnswerWhenShown(std::string_view form, std::function<void()> answer) {
    Answers().push_back({std::string(form), std::move(answer)});
}

void ClickWhenShown(std::string_view form, int id) {
    AnswerWhenShown(form, [form = std::string(form), id] { Click(form, id); });
}

void PressKeyWhenShown(std::string_view form, Qt::Key key) {
    AnswerWhenShown(form, [form = std::string(form), key] { PressKey(form, key); });
}

void RunLater(int ms, std::function<void()> action) {
    QTimer::singleShot(ms, TestTimers().get(), std::move(action));
}

void ProcessEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace qvtest
