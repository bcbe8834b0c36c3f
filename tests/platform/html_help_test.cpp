#include "platform/html_help.h"

#include <QApplication>
#include <gtest/gtest.h>

#include "kit/help_window.h"
#include "temporary_folder.h"

namespace {

class HtmlHelpTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(folder.Path() / "Help");
        WriteBytes(folder.File("Help/14.html"), "<p>Games</p>");
        std::filesystem::create_directory(folder.Path() / "Help" / "16.html");
    }
    void TearDown() override { kit::CloseHelpWindow(); }

    // Built the way the program builds it: its folder, then a Windows-style tail.
    std::string HelpFile(const std::string& tail = "Help\\QV2Help.chm") const {
        return (folder.Path() / "").string() + tail;
    }

    TemporaryFolder folder;
};

TEST_F(HtmlHelpTest, TopicNumberNamesAPageInTheHelpFolder) {
    EXPECT_EQ(HelpTopicPage(HelpFile(), 14), folder.File("Help/14.html"));
    EXPECT_EQ(HelpTopicPage(HelpFile("Help/QV2HELP.CHM"), 14), folder.File("Help/14.html"));
}

TEST_F(HtmlHelpTest, NoPageForWhatIsNotThere) {
    EXPECT_EQ(HelpTopicPage(HelpFile(), 17), std::nullopt) << "missing page";
    EXPECT_EQ(HelpTopicPage(HelpFile(), 16), std::nullopt) << "a folder is no page";
    EXPECT_EQ(HelpTopicPage(HelpFile(), -14), std::nullopt);
    EXPECT_EQ(HelpTopicPage(HelpFile("Help\\QV2Help.ch"), 14), std::nullopt) << "a cut path";
    EXPECT_EQ(HelpTopicPage(HelpFile("Help\\14.html"), 14), std::nullopt);
    EXPECT_EQ(HelpTopicPage("", 14), std::nullopt);
}

TEST_F(HtmlHelpTest, InstalledProgramFindsItsPagesInTheSharedData) {
    const std::filesystem::path pages = folder.Path() / "share" / "quorvane2" / "Help";
    std::filesystem::create_directories(pages);
    std::filesystem::create_directories(folder.Path() / "bin" / "Help");
    WriteBytes(folder.File("share/quorvane2/Help/14.html"), "<p>Games, installed</p>");
    WriteBytes(folder.File("share/quorvane2/Help/17.html"), "<p>Options, installed</p>");
    WriteBytes(folder.File("bin/Help/14.html"), "<p>Games, beside</p>");
    const std::string installed = HelpFile("bin/Help\\QV2Help.chm");
    EXPECT_EQ(HelpTopicPage(installed, 14), folder.File("bin/Help/14.html")) << "beside first";
    EXPECT_EQ(HelpTopicPage(installed, 17), folder.File("share/quorvane2/Help/17.html"));
    EXPECT_EQ(HelpTopicPage(installed, 16), std::nullopt);
}

TEST_F(HtmlHelpTest, ShowsThePageOnlyForTheTopicCommand) {
    HtmlHelp(HelpFile(), 0, 14);
    EXPECT_EQ(kit::HelpWindowPage(), "");
    HtmlHelp(HelpFile(), kHelpContextCommand, 17);
    EXPECT_EQ(kit::HelpWindowPage(), "") << "a missing page is silent";
    HtmlHelp(HelpFile(), kHelpContextCommand, 14);
    EXPECT_EQ(kit::HelpWindowPage(), folder.File("Help/14.html"));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
