#include "msgbox/message_box.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QWidget>

#include "kit/colors.h"
#include "support/gui_test.h"

namespace {

using qvtest::FindControl;
using qvtest::FindForm;

const char* const kBox = kMessageBoxForm;
constexpr int kCell = 8; // pixels across one cell

// Any other form stands for the main window: one edit box, 105 as the first game box.
void DesignBox(const std::string& form) {
    if (form == kMessageBoxForm)
        BuildMessageBox(form);
    else
        EZ_TEXT(105, 1, 1, 3, 1.25, "", "EST");
}

void RouteBoxEvent(const std::string& form, int id, int code, int& value, int& cancel) {
    if (form == kMessageBoxForm) HandleMessageBoxEvent(form, id, code, value, cancel);
}

// Answers run once the box is shown; its window becomes active, and the default button
// focused, as soon as pending events are handled, as they are before a user can act.
void WhenShown(std::function<void()> answer) {
    qvtest::AnswerWhenShown(kBox, [answer = std::move(answer)] {
        qvtest::ProcessEvents();
        answer();
    });
}

class MessageBoxTest : public qvtest::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        UseCallbacks(RouteBoxEvent, DesignBox);
    }
};

int AskAndAnswer(std::function<void()> answer) {
    WhenShown(std::move(answer));
    return AskYesNo("Clear All Games", "Clear every game?", "", 2, 0);
}

TEST_F(MessageBoxTest, OkBoxLooksAsTheProgramShowsIt) {
    WhenShown([] {
        auto* first = qobject_cast<QLabel*>(FindControl(kBox, 5));
        auto* second = qobject_cast<QLabel*>(FindControl(kBox, 6));
        auto* ok = qobject_cast<QPushButton*>(FindControl(kBox, 11));
        ASSERT_TRUE(first && second && ok) << "two labels and a standard button";
        EXPECT_EQ(FindForm(kBox)->windowTitle(), "Number Out of Range");
        EXPECT_EQ(first->text(), "Numbers must be between 1 and 53 inclusive.");
        EXPECT_EQ(second->text(), "Please try again");
        EXPECT_GT(first->font().pixelSize() + first->font().pointSizeF(),
                  second->font().pixelSize() + second->font().pointSizeF())
            << "font 10 above font 7";
        EXPECT_EQ(ok->font(), second->font()) << "the button in font 7";
        EXPECT_EQ(ok->width(), 8 * kCell);
        EXPECT_TRUE(first->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(second->y() - first->y(), 18) << "1.125 rows apart, as the window's lines";
        const int middle = FindForm(kBox)->width() / 2;
        EXPECT_NEAR(ok->geometry().center().x(), middle, 1);
        EXPECT_NEAR(first->geometry().center().x(), middle, 1);
        EXPECT_TRUE(ok->hasFocus());
        qvtest::Click(kBox, 11);
    });
    ShowOkBox("Number Out of Range", "Numbers must be between 1 and 53 inclusive.",
              "Please try again");
    EXPECT_EQ(FindForm(kBox), nullptr) << "the box is gone when the call returns";
}

TEST_F(MessageBoxTest, AnswersOfTheYesNoBox) {
    struct Case {
        const char* name;
        std::function<void()> answer;
        int result;
    };
    const Case cases[] = {
        {"Enter on the default No", [] { qvtest::PressKey(kBox, Qt::Key_Return); }, 2},
        {"click on Yes", [] { qvtest::Click(kBox, 11); }, 1},
        {"Escape", [] { qvtest::PressKey(kBox, Qt::Key_Escape); }, 99},
        {"closed by the window system", [] { FindForm(kBox)->close(); }, 99},
        {"Enter after Tab to Yes",
         [] {
             qvtest::Focus(kBox, 11);
             qvtest::PressKey(kBox, Qt::Key_Return);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AskAndAnswer(c.answer), c.result);
    }
}

TEST_F(MessageBoxTest, PlainAccessKeyPressesItsButton) {
    const std::pair<Qt::Key, int> cases[] = {{Qt::Key_Y, 1}, {Qt::Key_N, 2}, {Qt::Key_C, 3}};
    for (const auto& [key, result] : cases) {
        WhenShown([key] { qvtest::PressKey(kBox, key); });
        EXPECT_EQ(AskYesNo("Clear All Games", "Clear every game?", "", 2, 1), result) << key;
    }
    EXPECT_EQ(AskAndAnswer([] {
                  qvtest::PressKey(kBox, Qt::Key_X);
                  EXPECT_NE(FindForm(kBox), nullptr) << "X is no button's key";
                  qvtest::PressKey(kBox, Qt::Key_Y, Qt::AltModifier);
              }),
              1)
        << "Alt with the letter still works";
}

TEST_F(MessageBoxTest, EnterReadsTheBoxsButtonWhileTheMainWindowHadTheFocus) {
    EZ_FORM("QV", "", "Main", 0, 0, 20, 10, "");
    qvtest::Focus("QV", 105);
    // At once, not after the pending events: the system may not have moved the focus yet.
    qvtest::PressKeyWhenShown(kBox, Qt::Key_Return);
    EXPECT_EQ(AskYesNo("Clear All Games", "Clear every game?", "", 2, 0), 2);
}

TEST_F(MessageBoxTest, BoxIsADialogOfTheMainWindowThatGivesTheFocusBack) {
    EZ_FORM("QV", "", "Main", 0, 0, 20, 10, "");
    qvtest::Focus("QV", 105);
    WhenShown([] {
        QWidget* box = FindForm(kBox);
        EXPECT_EQ(box->parentWidget(), FindForm("QV")) << "on top of its owner";
        const Qt::WindowFlags flags = box->windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(box->minimumSize(), box->maximumSize()) << "fixed size";
        qvtest::PressKey(kBox, Qt::Key_N);
    });
    EXPECT_EQ(AskYesNo("Clear All Games", "Clear every game?", "", 2, 0), 2);
    qvtest::ProcessEvents();
    EXPECT_EQ(QApplication::activeWindow(), FindForm("QV"));
    EXPECT_EQ(QApplication::focusWidget(), FindControl("QV", 105));
}

TEST_F(MessageBoxTest, BoxAsksForItsOwnKeyEvents) {
    EZ_ALLOWKEYEVENTS(0);
    EXPECT_EQ(AskAndAnswer([] { qvtest::PressKey(kBox, Qt::Key_Return); }), 2);
}

// What a screen reader finds as the box appears: a dialog in the modal state named by its
// title, both texts, and the button that has the focus.
TEST_F(MessageBoxTest, ScreenReadersMeetAModalDialog) {
    WhenShown([] {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(FindForm(kBox));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->role(), QAccessible::Dialog);
        EXPECT_TRUE(box->state().modal);
        EXPECT_EQ(box->text(QAccessible::Name), "Clear All Games");
        QStringList texts;
        QString focused;
        for (int i = 0; i < box->childCount(); ++i) {
            QAccessibleInterface* child = box->child(i);
            if (child->role() == QAccessible::StaticText) texts << child->text(QAccessible::Name);
            if (child->state().focused) focused = child->text(QAccessible::Name);
        }
        EXPECT_EQ(texts, QStringList({"Are you SURE you want to erase all current games?",
                                      "(This action cannot be undone)"}));
        EXPECT_EQ(focused, "No");
        qvtest::PressKey(kBox, Qt::Key_N);
    });
    EXPECT_EQ(AskYesNo("Clear All Games", "Are you SURE you want to erase all current games?",
                       "(This action cannot be undone)", 2, 0),
              2);
}

TEST_F(MessageBoxTest, DefaultButtonHasTheFocus) {
    EXPECT_EQ(AskAndAnswer([] {
                  EXPECT_TRUE(FindControl(kBox, 12)->hasFocus());
                  // What the style reads to draw the focus frame, so the user sees it.
                  QStyleOptionButton option;
                  option.initFrom(FindControl(kBox, 12));
                  EXPECT_TRUE(option.state & QStyle::State_HasFocus);
                  EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange);
                  EXPECT_EQ(FindControl(kBox, 12)->accessibleName(), "No") << "read without its &";
                  EXPECT_EQ(FindControl(kBox, 13), nullptr) << "no Cancel";
                  qvtest::Click(kBox, 11);
              }),
              1);
    WhenShown([] { qvtest::PressKey(kBox, Qt::Key_Return); });
    EXPECT_EQ(AskYesNo("t", "x", "", 3, 1), 3) << "Cancel is the third button";
}

int ShowWithCheckBox(int defaultButton, std::function<void()> answer) {
    WhenShown(std::move(answer));
    return ShowMessageBox("", "Title", "Text", "", "Don't ask again", "One|Two", "", defaultButton,
                          "");
}

void Check() {
    qvtest::Click(kBox, 10);
    EXPECT_NE(EZ_GETCHECK(kBox, 10), 0);
}

TEST_F(MessageBoxTest, CheckedBoxNegatesTheResult) {
    EXPECT_EQ(ShowWithCheckBox(1,
                               [] {
                                   Check();
                                   qvtest::Click(kBox, 12);
                               }),
              -2);
    EXPECT_EQ(ShowWithCheckBox(1,
                               [] {
                                   Check();
                                   qvtest::PressKey(kBox, Qt::Key_Escape);
                               }),
              -99);
    EXPECT_EQ(ShowWithCheckBox(-2,
                               [] {
                                   EXPECT_NE(EZ_GETCHECK(kBox, 10), 0)
                                       << "a negative default starts it checked";
                                   EXPECT_TRUE(FindControl(kBox, 12)->hasFocus());
                                   FindForm(kBox)->close();
                               }),
              -99);
    EXPECT_EQ(ShowWithCheckBox(2, [] { qvtest::Click(kBox, 11); }), 1);
}

TEST_F(MessageBoxTest, CheckBoxClickGivesTheFocusBackSoEnterStillWorks) {
    EXPECT_EQ(ShowWithCheckBox(2,
                               [] {
                                   Check();
                                   EXPECT_TRUE(FindControl(kBox, 12)->hasFocus());
                                   qvtest::PressKey(kBox, Qt::Key_Return);
                               }),
              -2);
    EXPECT_EQ(ShowWithCheckBox(1,
                               [] {
                                   qvtest::Focus(kBox, 10);
                                   qvtest::PressKey(kBox, Qt::Key_Return);
                                   EXPECT_NE(FindForm(kBox), nullptr)
                                       << "Enter on the check box does nothing";
                                   qvtest::Click(kBox, 11);
                               }),
              1);
}

TEST_F(MessageBoxTest, ButtonWidthsAndRowPlaces) {
    WhenShown([] {
        EXPECT_EQ(FindControl(kBox, 11)->width(), 10 * kCell);
        EXPECT_EQ(FindControl(kBox, 12)->width(), 4 * kCell);
        EXPECT_EQ(FindControl(kBox, 13)->width(), 10 * kCell);
        EXPECT_EQ(FindControl(kBox, 13)->geometry().right() + 1, FindForm(kBox)->width() - kCell)
            << "j puts the row against the right margin, even with c";
        qvtest::Click(kBox, 13);
    });
    EXPECT_EQ(
        ShowMessageBox("", "Widths{W50}", "Some text", "", "", "*{W10}|A|B{W4}|C", "", 1, "cj"), 3);
}

TEST_F(MessageBoxTest, TitleOptionsSizeAndColourTheBox) {
    WhenShown([] {
        QWidget* form = FindForm(kBox);
        EXPECT_EQ(form->windowTitle(), "Notice");
        EXPECT_GE(form->width(), 40 * kCell);
        const QColor twelve = *kit::KitColor(12);
        EXPECT_EQ(form->palette().color(form->backgroundRole()), twelve);
        QWidget* text = FindControl(kBox, 5);
        EXPECT_EQ(text->palette().color(text->backgroundRole()), twelve);
        qvtest::PressKey(kBox, Qt::Key_Escape);
    });
    ShowMessageBox("", "Notice{B12,W40}", "Hello", "", "", "OK", "", 1, "c");
}

TEST_F(MessageBoxTest, TextWrapsToItsWidthInItsFont) {
    float oneTwo = 0;
    float one = 0;
    float height = 0;
    EZ_GETTEXTSIZE(0, "one two", oneTwo, height, 1);
    EZ_GETTEXTSIZE(0, "one", one, height, 1);
    ASSERT_TRUE(one <= 4 && oneTwo > 4) << "the case needs 'one two', not 'one', wider than 4";
    WhenShown([] {
        EXPECT_EQ(qobject_cast<QLabel*>(FindControl(kBox, 5))->text(), "one\ntwo\nthree\n");
        EXPECT_EQ(qobject_cast<QLabel*>(FindControl(kBox, 6))->text(),
                  "You have hit your target goal of 6 matches\nIt required only 2.5 years!");
        qvtest::PressKey(kBox, Qt::Key_Escape);
    });
    ShowMessageBox("", "Wrap", "one two three{W4}",
                   "You have hit your target goal of 6 matches|It required only 2.5 years!", "",
                   "OK", "", 1, "c");
}

TEST_F(MessageBoxTest, OwnerDrawnButtonsKeepTheirStyleInTheFormsData) {
    WhenShown([] {
        const int drawing[] = {3, 4, 5, 0};
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(EZ_GETUSERDATA(kBox, 60 + k), drawing[k - 1]) << "button " << k;
            EXPECT_EQ(EZ_GETUSERDATA(kBox, 10 + k), k == 4 ? 750 : 12);
            EXPECT_EQ(EZ_GETUSERDATA(kBox, 30 + k), 5);
            FindControl(kBox, 10 + k)->repaint();
        }
        qvtest::Click(kBox, 14);
    });
    EXPECT_EQ(ShowMessageBox("", "Drawn", "Pick one", "", "", "*{B12,T5}|A{3}|B{R}|C{E}|D{C,B750}",
                             "", 1, ""),
              4);
}

TEST_F(MessageBoxTest, ASecondBoxWhileOneIsOpenCountsAsClosed) {
    WhenShown([] {
        EXPECT_EQ(ShowMessageBox("", "Again", "Nested", "", "", "OK", "", 1, ""), 99);
        qvtest::Click(kBox, 11);
    });
    EXPECT_EQ(ShowMessageBox("", "First", "Outer", "", "", "OK", "", 1, ""), 1);
}

} // namespace
