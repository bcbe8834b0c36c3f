#include "msgbox/message_layout.h"

#include <gtest/gtest.h>

#include "msgbox/text_wrap.h"

namespace {

// One cell per character and one row per line make every figure easy to check by hand.
TextSize CharacterCells(int /*font*/, std::string_view text) {
    return {static_cast<float>(text.size()), 1};
}
float CharacterWidth(std::string_view text) {
    return static_cast<float>(text.size());
}

struct WrapCase {
    std::string name;
    std::string text;
    float width;
    std::string wrapped;
};
void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << c.name;
}

class Wrap : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, BreaksAtBlanks) {
    EXPECT_EQ(WrapText(GetParam().text, GetParam().width, CharacterWidth), GetParam().wrapped);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Wrap,
    testing::Values(WrapCase{"OneWordPerLine", "one two three", 5, "one|two|three|"},
                    WrapCase{"WordsShareALine", "one two three", 7, "one two|three|"},
                    WrapCase{"FitsWhole", "one two three", 13, "one two three|"},
                    WrapCase{"FirstWordWiderThanWidthGetsAnEmptyLineBefore", "abcdefgh ij", 5,
                             "|abcdefgh|ij|"},
                    WrapCase{"OwnBreaksStay", "a b|c d", 10, "a b|c d|"},
                    WrapCase{"BlanksInsideALineStay", "ab   cd   ef", 7, "ab   cd|ef|"},
                    WrapCase{"BlanksGoAtLineEnds", "ab   cd   ef", 6, "ab|cd|ef|"},
                    WrapCase{"EmptyText", "", 5, "|"}),
    [](const testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

TEST(MessageOptions, ReadLettersInEitherCaseAndTheNumberAfterThem) {
    const TextWithOptions title = SplitOptions("  Notice {b12, w40 ,h2.5, x9, W41}");
    EXPECT_EQ(title.text, "Notice");
    const TitleOptions options = ReadTitleOptions(title.options);
    EXPECT_EQ(options.background, 12);
    EXPECT_EQ(options.minWidth, 41) << "a later item overrides an earlier one";
    EXPECT_EQ(options.minHeight, 2) << "halves go to the even neighbour";

    const TextOptions text = ReadTextOptions(SplitOptions("Hello{f10}").options);
    EXPECT_EQ(text.font, 10) << "the closing brace simply ends the number";
    const TextOptions wrap = ReadTextOptions(SplitOptions("x{W2.5,Tz,F3.5}").options);
    EXPECT_FLOAT_EQ(wrap.wrapWidth, 2.5f);
    EXPECT_EQ(wrap.color, 0) << "an unreadable number counts as 0";
    EXPECT_EQ(wrap.font, 4);
    EXPECT_FALSE(ReadTitleOptions(SplitOptions("Plain").options).background.has_value());
}

TEST(MessageOptions, ButtonList) {
    const auto buttons = ParseButtonList(" *{W10, G, f7} | A | B{W4,3} || *{E} | C {b12,t5,h2} ");
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0].caption, "A");
    EXPECT_FLOAT_EQ(buttons[0].style.width, 10);
    EXPECT_EQ(buttons[0].style.type, 'G');
    EXPECT_EQ(buttons[0].style.font, 7);
    EXPECT_FLOAT_EQ(buttons[1].style.width, 4);
    EXPECT_EQ(buttons[1].style.type, '3');
    EXPECT_EQ(buttons[2].caption, "C");
    EXPECT_EQ(buttons[2].style.type, 'E');
    EXPECT_FLOAT_EQ(buttons[2].style.width, 8) << "a new defaults item starts afresh";
    EXPECT_FLOAT_EQ(buttons[2].style.height, 2);
    EXPECT_EQ(buttons[2].style.face, 12);
    EXPECT_EQ(buttons[2].style.textColor, 5);

    const auto plain = ParseButtonList("OK");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].style.type, 'C');
    EXPECT_EQ(plain[0].style.face, 750);
    EXPECT_FLOAT_EQ(plain[0].style.height, 1.5f);

    EXPECT_EQ(ParseButtonList("1|2|3|4|5|6|7|8|9|10|11").size(), 10u);
    EXPECT_EQ(ParseButtonList("*{W3}|2|3|4|5|6|7|8|9|10|11").size(), 9u)
        << "only the first ten items are looked at";
    EXPECT_TRUE(ParseButtonList(" | |").empty());
}

TEST(MessageOptions, AccessKeyIsTheLetterAfterTheAmpersand) {
    const std::pair<const char*, char> cases[] = {
        {"&Yes", 'Y'},     {"&no", 'N'}, {"Save &as", 'A'}, {"&1st", '1'}, {"R&&D", 0},
        {"R&&D &go", 'G'}, {"plain", 0}, {"end&", 0},       {"&-", 0},     {"", 0},
    };
    for (const auto& [caption, key] : cases)
        EXPECT_EQ(AccessKeyOf(caption), key) << caption;
}

TEST(MessageOptions, StyleLetters) {
    const MessageStyle style = ReadStyleLetters("sJcWlrF");
    EXPECT_TRUE(style.centre && style.rightJustify && style.sameWidth && style.largeMargins);
    EXPECT_EQ(style.pictureProperty, "FRS");
    EXPECT_EQ(ReadStyleLetters("").pictureProperty, "");
}

MessageBoxArguments OkBox() {
    return {"QV",
            "Number Out of Range",
            "Numbers must be between 1 and 53 inclusive.{f10}",
            "Please try again{f7}",
            "",
            "&OK{G,f7}",
            "",
            1,
            "C"};
}

TEST(MessageLayout, OkBoxIsCentredWithOneStandardButton) {
    const MessageBoxLayout layout = LayOutMessageBox(OkBox(), {}, CharacterCells);
    EXPECT_FLOAT_EQ(layout.width, 1 + 43 + 1);
    EXPECT_FLOAT_EQ(layout.height, 0.5f + 2 + 1.5f + 1);
    EXPECT_EQ(layout.labelProperty, "C");
    EXPECT_EQ(layout.text1.options.font, 10);
    EXPECT_EQ(layout.text2.options.font, 7);
    EXPECT_FLOAT_EQ(layout.text2.y, 1.5f);
    EXPECT_FLOAT_EQ(layout.text2.width, 43) << "both blocks span the text area";
    ASSERT_EQ(layout.buttons.size(), 1u);
    const PlacedButton& ok = layout.buttons[0];
    EXPECT_EQ(ok.id, 11);
    EXPECT_EQ(ok.button.style.type, 'G');
    EXPECT_FLOAT_EQ(ok.button.style.width, 8) << "8 cells unless the caption needs more";
    EXPECT_FLOAT_EQ(ok.x, 1 + 21.5f - 4);
    EXPECT_FLOAT_EQ(ok.y, layout.height - 1.5f - 0.5f);
    EXPECT_FALSE(layout.check.shown);
}

TEST(MessageLayout, ButtonsWidenToTheirCaptions) {
    MessageBoxArguments box = OkBox();
    box.buttons = "*{W10}|A|B{W4}|A much longer caption";
    const MessageBoxLayout layout = LayOutMessageBox(box, {}, CharacterCells);
    ASSERT_EQ(layout.buttons.size(), 3u);
    EXPECT_FLOAT_EQ(layout.buttons[0].button.style.width, 10);
    EXPECT_FLOAT_EQ(layout.buttons[1].button.style.width, 4);
    EXPECT_FLOAT_EQ(layout.buttons[2].button.style.width, 22);
    EXPECT_FLOAT_EQ(layout.buttons[1].x, layout.buttons[0].x + 11) << "one cell apart";

    box.style = "w";
    const MessageBoxLayout same = LayOutMessageBox(box, {}, CharacterCells);
    for (const PlacedButton& button : same.buttons)
        EXPECT_FLOAT_EQ(button.button.style.width, 22);
    EXPECT_FLOAT_EQ(same.buttons[0].x, 1) << "without c or j the row starts at the left";
}

TEST(MessageLayout, RowAlignsOnItsBottomEdge) {
    MessageBoxArguments box = OkBox();
    box.buttons = "A{H3}|B";
    const MessageBoxLayout layout = LayOutMessageBox(box, {}, CharacterCells);
    EXPECT_FLOAT_EQ(layout.buttons[0].y + 3, layout.buttons[1].y + 1.5f);
    EXPECT_FLOAT_EQ(layout.buttons[0].y + 3, layout.height - 0.5f);
}

TEST(MessageLayout, JustifiedRowWinsOverCentre) {
    MessageBoxArguments box = OkBox();
    box.style = "cj";
    const MessageBoxLayout layout = LayOutMessageBox(box, {}, CharacterCells);
    EXPECT_FLOAT_EQ(layout.buttons[0].x + 8, layout.width - 1);
}

TEST(MessageLayout, TitleSetsLeastSizeAndBackground) {
    MessageBoxArguments box = OkBox();
    box.title = "Notice{B12,W60,H10}";
    const MessageBoxLayout layout = LayOutMessageBox(box, {}, CharacterCells);
    EXPECT_FLOAT_EQ(layout.width, 60);
    EXPECT_FLOAT_EQ(layout.text1.width, 58) << "the text area grows with the dialog";
    EXPECT_EQ(layout.background, 12);
    EXPECT_FLOAT_EQ(layout.height, 10);
    EXPECT_FLOAT_EQ(layout.text1.y, 0.5f + (10 - 5) / 2.0f);
    EXPECT_FLOAT_EQ(layout.buttons[0].x, 1 + 29 - 4);

    box.title = "Notice{W3}";
    EXPECT_FLOAT_EQ(LayOutMessageBox(box, {}, CharacterCells).width, 45) << "never narrower";
}

// A window manager cuts a title it has no room for: the box is as wide as the title in the
// bold title font, and the frame's icon and buttons, need; its texts and buttons stay centred.
TEST(MessageLayout, TheTitleBarHasRoomForTheWholeTitle) {
    MessageBoxArguments box = OkBox();
    box.title = "Operation Interrupted";
    box.text1 = "Stopped.";
    box.text2 = "";
    int titleFont = -1;
    const MessageBoxLayout layout = LayOutMessageBox(box, {}, [&](int font, std::string_view text) {
        if (text == box.title) titleFont = font;
        return CharacterCells(font, text);
    });
    EXPECT_EQ(titleFont, kTitleBarFont);
    EXPECT_FLOAT_EQ(layout.width, 21 + kTitleBarReserveCells);
    EXPECT_FLOAT_EQ(layout.text1.width, layout.width - 2) << "the text area grows with the box";
    EXPECT_FLOAT_EQ(layout.buttons[0].x, (layout.width - 8) / 2);
}

TEST(MessageLayout, WrappedTextAndLargeMargins) {
    MessageBoxArguments box = OkBox();
    box.text1 = "one two three{W5}";
    box.text2 = "";
    box.style = "l";
    const MessageBoxLayout layout = LayOutMessageBox(box, {}, CharacterCells);
    EXPECT_EQ(layout.text1.text, "one|two|three|");
    EXPECT_FLOAT_EQ(layout.text1.height, 4) << "the empty piece after the last | counts";
    EXPECT_FLOAT_EQ(layout.text1.x, 2);
    EXPECT_FLOAT_EQ(layout.text1.y, 1);
    EXPECT_FALSE(layout.text2.shown);
    EXPECT_FLOAT_EQ(layout.width, 19 + kTitleBarReserveCells) << "wider than 2 + 8 + 2: the title";
    EXPECT_FLOAT_EQ(layout.height, 1 + 4 + 1.5f + 2);
}

TEST(MessageLayout, PipeBreaksLinesWithoutWrapping) {
    MessageBoxArguments box = OkBox();
    box.text1 = "You have hit your target goal of 6 matches|It required only 2.5 years!";
    const MessageBoxLayout layout = LayOutMessageBox(box, {}, CharacterCells);
    EXPECT_EQ(layout.text1.text, box.text1);
    EXPECT_FLOAT_EQ(layout.text1.height, 2);
    EXPECT_FLOAT_EQ(layout.text1.width, 42);
}

TEST(MessageLayout, CheckBoxAndPicture) {
    MessageBoxArguments box = OkBox();
    box.checkText = "Don't ask again{f7}";
    box.picture = "warning.bmp";
    box.style = "cfs";
    const MessageBoxLayout layout = LayOutMessageBox(box, {4, 2}, CharacterCells);
    EXPECT_TRUE(layout.check.shown);
    EXPECT_EQ(layout.check.text, "Don't ask again");
    EXPECT_FLOAT_EQ(layout.check.width, 15 + 3);
    EXPECT_FLOAT_EQ(layout.check.height, 1.5f);
    EXPECT_FLOAT_EQ(layout.check.y, 2.5f);
    EXPECT_TRUE(layout.hasPicture);
    EXPECT_EQ(layout.pictureProperty, "FS");
    const float x0 = 6 + 1;
    EXPECT_FLOAT_EQ(layout.text1.x, x0);
    EXPECT_FLOAT_EQ(layout.check.x, x0 + 21.5f - 9);
    EXPECT_FLOAT_EQ(layout.width, 6 + 1 + 43 + 1);
    EXPECT_FLOAT_EQ(layout.height, 2.5f + 1.5f + 1.5f + 1);

    box.picture = "";
    EXPECT_FALSE(LayOutMessageBox(box, {4, 2}, CharacterCells).hasPicture);
}

TEST(MessageLayout, NoButtonsNoTexts) {
    const MessageBoxLayout layout =
        LayOutMessageBox({"", "", "", "", "", "", "", 0, ""}, {}, CharacterCells);
    EXPECT_TRUE(layout.buttons.empty());
    EXPECT_FLOAT_EQ(layout.width, kTitleBarReserveCells) << "room for the frame's own buttons";
    EXPECT_FLOAT_EQ(layout.height, 0.5f + 1);
}

} // namespace
