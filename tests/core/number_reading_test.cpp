#include "core/number_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct ReadingCase {
    const char* text;
    long double value;
};

class NumberInTextTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(NumberInTextTest, ReadsTheLeadingNumber) {
    EXPECT_EQ(NumberInText(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Forms, NumberInTextTest,
    testing::Values(ReadingCase{"7", 7}, ReadingCase{"07", 7}, ReadingCase{"", 0},
                    ReadingCase{"  \t\n12", 12}, ReadingCase{"-3.5", -3.5L}, ReadingCase{"+2", 2},
                    ReadingCase{".5", 0.5L}, ReadingCase{"5.", 5}, ReadingCase{".", 0},
                    ReadingCase{"-", 0}, ReadingCase{"abc", 0}, ReadingCase{"12abc", 12},
                    ReadingCase{"1 2", 1}, ReadingCase{"1.5e2", 150}, ReadingCase{"1.5D2", 150},
                    ReadingCase{"25d-1", 2.5L}, ReadingCase{"1E+3", 1000}, ReadingCase{"1e", 1},
                    ReadingCase{"1e+", 1}, ReadingCase{"2,964", 2}, ReadingCase{"$5", 0},
                    ReadingCase{"&H1F", 31}, ReadingCase{"&hff", 255}, ReadingCase{"&O17", 15},
                    ReadingCase{"&q17", 15}, ReadingCase{"&B101", 5}, ReadingCase{"&17", 15},
                    ReadingCase{"&178", 15}, ReadingCase{"&9", 0}, ReadingCase{"&", 0},
                    ReadingCase{"&Hxyz", 0}, ReadingCase{" &H10", 16},
                    ReadingCase{"1e99999", kInfinity}, ReadingCase{"-1e99999", -kInfinity},
                    ReadingCase{"1e-99999", 0}, ReadingCase{"0.0000000001e99999", kInfinity}));

TEST(ReadNumberTest, TellsWhereTheNumberEnds) {
    EXPECT_EQ(ReadNumber("12abc").end, 2u);
    EXPECT_EQ(ReadNumber("  1.5e3x").end, 7u);
    EXPECT_EQ(ReadNumber("1e+").end, 1u);
    EXPECT_EQ(ReadNumber("&HFFz").end, 4u);
    EXPECT_EQ(ReadNumber("x").end, 0u);
    EXPECT_EQ(ReadNumber("").end, 0u);
}

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(2.5L), 2);
    EXPECT_EQ(RoundHalfEven(3.5L), 4);
    EXPECT_EQ(RoundHalfEven(-2.5L), -2);
    EXPECT_EQ(RoundHalfEven(-3.5L), -4);
    EXPECT_EQ(RoundHalfEven(0.4999L), 0);
    EXPECT_EQ(RoundHalfEven(2.5000001L), 3);
}

TEST(RoundHalfEvenTest, SaturatesInsteadOfOverflowing) {
    constexpr auto kMax64 = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin64 = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(RoundHalfEven(1e30L), kMax64);
    EXPECT_EQ(RoundHalfEven(-1e30L), kMin64);
    EXPECT_EQ(RoundHalfEven(kInfinity), kMax64);
    EXPECT_EQ(RoundHalfEven(std::nanl("")), 0);
    EXPECT_EQ(RoundHalfEven(0x1p63L - 0.25L), kMax64);
    EXPECT_EQ(RoundHalfEven32(1e10L), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(RoundHalfEven32(-1e10L), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(RoundedNumberInText("1e30"), kMax64);
}

} // namespace
