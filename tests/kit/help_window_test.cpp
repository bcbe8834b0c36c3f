#include "support/gui_test.h"

#include "kit/help_window.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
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

} // namespace
