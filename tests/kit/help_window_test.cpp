#include "support/gui_test.h"

#include "kit/help_window.h"
#include "kit/side_window_place.h"
#include "kit/side_windows.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

namespace {

class HelpWindowTest : public qvtest::GuiTest {
protected:
    std::string WritePage(const std::string& name, const std::string& body) {
        const std::string path = ProgramFolder() + name;
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            ("<html><head><title>" + name + "</title></head><body>" + body + "</body></html>")
                .c_str());
        return path;
    }

    static QWidget* Find(const char* name) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (QWidget* found = top->objectName() == name ? top : top->findChild<QWidget*>(name))
                return found;
        return nullptr;
    }
};

TEST_F(HelpWindowTest, FollowsLocalLinksAndGoesBackAndForward) {
    const std::string games = WritePage(
        "14.html", "<a href=\"16.html\">Results</a> <a href=\"https://example.com/\">web</a>");
    const std::string results = WritePage("16.html", "Results page");
    kit::ShowHelpWindow(games);
    EXPECT_EQ(kit::HelpWindowPage(), games);
    auto* page = qobject_cast<QTextBrowser*>(Find("HELP:PAGE"));
    ASSERT_NE(page, nullptr);
    emit page->anchorClicked(QUrl("https://example.com/"));
    EXPECT_EQ(kit::HelpWindowPage(), games);
    emit page->anchorClicked(QUrl("16.html"));
    EXPECT_EQ(kit::HelpWindowPage(), results);
    EXPECT_EQ(Find("HELP")->windowTitle(), "16.html");
    QTest::mouseClick(Find("HELP:BACK"), Qt::LeftButton);
    EXPECT_EQ(kit::HelpWindowPage(), games);
    QTest::mouseClick(Find("HELP:FORWARD"), Qt::LeftButton);
    EXPECT_EQ(kit::HelpWindowPage(), results);
}

TEST_F(HelpWindowTest, OneWindowServesEveryPageAndAMissingPageShowsNothing) {
    kit::ShowHelpWindow(ProgramFolder() + "Help/99.html");
    EXPECT_EQ(kit::HelpWindowPage(), "");
    EXPECT_EQ(Find("HELP"), nullptr);
    kit::ShowHelpWindow(WritePage("14.html", "Games"));
    kit::ShowHelpWindow(WritePage("17.html", "Options"));
    EXPECT_EQ(kit::HelpWindowPage(), ProgramFolder() + "17.html");
    int windows = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "HELP") ++windows;
    EXPECT_EQ(windows, 1);
}

TEST_F(HelpWindowTest, EscapeClosesIt) {
    kit::ShowHelpWindow(WritePage("14.html", "Games"));
    qvtest::ProcessEvents();
    QTest::keyClick(Find("HELP:PAGE"), Qt::Key_Escape);
    qvtest::ProcessEvents();
    EXPECT_EQ(kit::HelpWindowPage(), "");
    EXPECT_EQ(Find("HELP"), nullptr);
}

TEST_F(HelpWindowTest, OpensBesideTheProgramsWindowWhereThereIsRoomElseOverIt) {
    const std::string page = WritePage("14.html", "Games");
    enum class Side { Right, Left, Over };
    struct Case {
        Side where;
        float column, width, height; // of the program's window, in cells of 8 × 16 pixels
    };
    const Case cases[] = {
        {Side::Right, 2, 10, 17}, {Side::Left, 88, 10, 17}, {Side::Over, 2, 96, 34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.where));
        EZ_FORM("QV", "", "Main", c.column, 2, c.width, c.height, "");
        QWidget* program = qvtest::FindForm("QV");
        program->activateWindow();
        qvtest::ProcessEvents();
        kit::ShowHelpWindow(page);
        const QRect help = Find("HELP")->frameGeometry();
        const QRect near = program->frameGeometry();
        EXPECT_TRUE(program->screen()->availableGeometry().contains(help));
        const int gap = kit::kSideWindowGap;
        const bool placed = c.where == Side::Right  ? help.left() == near.right() + 1 + gap
                            : c.where == Side::Left ? help.right() + 1 + gap == near.left()
                                                    : help.intersects(near);
        EXPECT_TRUE(placed) << "help at " << help.x() << "," << help.y() << ", program from "
                            << near.left() << " to " << near.right();
        kit::CloseHelpWindow();
        EZ_UNLOADFORM("QV");
        qvtest::ProcessEvents();
    }
}

// Moved and resized by the user, it opens there again, and the settings can read the place.
TEST_F(HelpWindowTest, OpensWhereTheUserLeftIt) {
    const std::string page = WritePage("14.html", "Games");
    EZ_FORM("QV", "", "Main", 2, 2, 10, 17, "");
    kit::ShowHelpWindow(page);
    Find("HELP")->setGeometry(300, 200, 400, 300);
    kit::CloseHelpWindow();
    qvtest::ProcessEvents();
    const std::optional<SideWindowRect> kept = SideWindowPlace(HelpWindowName);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(QRect(kept->Left, kept->Top, kept->Width, kept->Height), QRect(300, 200, 400, 300));

    kit::ShowHelpWindow(page);
    EXPECT_EQ(Find("HELP")->geometry(), QRect(300, 200, 400, 300));
    kit::CloseHelpWindow();
    qvtest::ProcessEvents();

    // A place now under the main window is left for the rule; its size stays.
    RememberSideWindowPlace(HelpWindowName, {20, 40, 400, 300});
    kit::ShowHelpWindow(page);
    const QRect help = Find("HELP")->geometry();
    EXPECT_FALSE(help.intersects(qvtest::FindForm("QV")->frameGeometry()));
    EXPECT_EQ(help.size(), QSize(400, 300));
}

} // namespace
