#include "core/number_box_check.h"

#include <gtest/gtest.h>

namespace {

using Row = std::array<std::string, kRowCells>;

struct BoxCase {
    const char* name;
    Row row;
    int cell;
    NumberBoxOutcome outcome;
    const char* boxText;
};

class CheckNumberBoxTest : public testing::TestWithParam<BoxCase> {};

TEST_P(CheckNumberBoxTest, GivesTheVerdict) {
    const NumberBoxVerdict verdict = CheckNumberBox(GetParam().row, GetParam().cell, 1, 53);
    EXPECT_EQ(verdict.Outcome, GetParam().outcome);
    EXPECT_EQ(verdict.BoxText, GetParam().boxText);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckNumberBoxTest,
    testing::Values(
        BoxCase{"OneDigitGetsTwo", {"7", "", "", "", "", ""}, 0, NumberBoxOutcome::Accepted, "07"},
        BoxCase{"TwoDigitsStay", {"42", "", "", "", "", ""}, 0, NumberBoxOutcome::Accepted, "42"},
        BoxCase{
            "RoundsHalfToEven", {"", "2.5", "", "", "", ""}, 1, NumberBoxOutcome::Accepted, "02"},
        BoxCase{"ZeroIsEmptied", {"0", "", "", "", "", ""}, 0, NumberBoxOutcome::Empty, ""},
        BoxCase{"EmptyStaysEmpty", {"", "", "", "", "", ""}, 0, NumberBoxOutcome::Empty, ""},
        BoxCase{"TextIsEmptied", {"abc", "", "", "", "", ""}, 0, NumberBoxOutcome::Empty, ""},
        BoxCase{"NegativeIsEmptied", {"-3", "", "", "", "", ""}, 0, NumberBoxOutcome::Empty, ""},
        BoxCase{"AboveTheRange", {"60", "", "", "", "", ""}, 0, NumberBoxOutcome::OutOfRange, ""},
        BoxCase{
            "HugeIsOutOfRange", {"1e30", "", "", "", "", ""}, 0, NumberBoxOutcome::OutOfRange, ""},
        BoxCase{"RepeatInTheRow", {"07", "", "7", "", "", ""}, 2, NumberBoxOutcome::Repeat, ""},
        BoxCase{
            "RangeBeforeRepeat", {"60", "60", "", "", "", ""}, 1, NumberBoxOutcome::OutOfRange, ""},
        BoxCase{"OthersReadUnrounded",
                {"7.5", "8", "", "", "", ""},
                1,
                NumberBoxOutcome::Accepted,
                "08"}),
    [](const auto& info) { return info.param.name; });

TEST(CheckNumberBoxTest, RangeMessageNamesTheBounds) {
    const NumberBoxVerdict verdict = CheckNumberBox({"60", "", "", "", "", ""}, 0, 1, 53);
    EXPECT_EQ(verdict.MessageTitle, "Number Out of Range");
    EXPECT_EQ(verdict.MessageText1, "Numbers must be between 1 and 53 inclusive.");
    EXPECT_EQ(verdict.MessageText2, "Please try again");
}

TEST(CheckNumberBoxTest, RepeatMessageNamesTheNumber) {
    const NumberBoxVerdict verdict = CheckNumberBox({"07", "", "7", "", "", ""}, 2, 1, 53);
    EXPECT_EQ(verdict.MessageTitle, "Duplicate Number");
    EXPECT_EQ(verdict.MessageText1, "The number 7 is already present in this game");
    EXPECT_EQ(verdict.MessageText2, "");
}

TEST(CheckNumberBoxTest, AcceptedAndEmptyShowNoMessage) {
    EXPECT_EQ(CheckNumberBox({"7", "", "", "", "", ""}, 0, 1, 53).MessageTitle, "");
    EXPECT_EQ(CheckNumberBox({"", "", "", "", "", ""}, 0, 1, 53).MessageTitle, "");
}

} // namespace
