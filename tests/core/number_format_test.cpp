#include "core/number_format.h"

#include <gtest/gtest.h>

namespace {

struct MaskCase {
    long double value;
    const char* mask;
    const char* text;
};

class FormatNumberTest : public testing::TestWithParam<MaskCase> {};

TEST_P(FormatNumberTest, WritesByTheMask) {
    EXPECT_EQ(FormatNumber(GetParam().value, GetParam().mask), GetParam().text)
        << GetParam().value << " by \"" << GetParam().mask << '"';
}

INSTANTIATE_TEST_SUITE_P(
    MasksInUse, FormatNumberTest,
    testing::Values(MaskCase{0, "$#,.00", "$0.00"}, MaskCase{0.5L, "$#,.00", "$0.50"},
                    MaskCase{2964, "$#,.00", "$2,964.00"},
                    MaskCase{20000000, "$#,.00", "$20,000,000.00"}, MaskCase{0, "#,", "0"},
                    MaskCase{2964, "#,", "2,964"}, MaskCase{20000000, "#,", "20,000,000"},
                    MaskCase{0, "0,.0", "0.0"}, MaskCase{0.25L, "0,.0", "0.2"},
                    MaskCase{0.75L, "0,.0", "0.8"}, MaskCase{57, "0,.0", "57.0"},
                    MaskCase{2964, "0,.0", "2,964.0"}, MaskCase{7, "00", "07"},
                    MaskCase{42, "00", "42"}, MaskCase{12, "$#,", "$12"},
                    MaskCase{1000, "$#,", "$1,000"}, MaskCase{1.5L, "#.0", "1.5"},
                    MaskCase{0.5L, "#.0", "0.5"}, MaskCase{2, "#.0", "2.0"}));

INSTANTIATE_TEST_SUITE_P(
    Edges, FormatNumberTest,
    testing::Values(MaskCase{-1234.5L, "$#,.00", "$-1,234.50"}, MaskCase{-7, "00", "-07"},
                    MaskCase{-0.001L, "$#,.00", "$0.00"}, MaskCase{-0.04L, "#.0", "0.0"},
                    MaskCase{123, "00", "123"}, MaskCase{1234567, "#", "1234567"},
                    MaskCase{1234567, "0,", "1,234,567"}, MaskCase{999.5L, "#,", "1,000"},
                    MaskCase{0.125L, "$#,.00", "$0.12"}, MaskCase{0.375L, "$#,.00", "$0.38"},
                    MaskCase{1.15L, "#.0", "1.2"}, MaskCase{0.35L, "#.0", "0.4"},
                    MaskCase{1.25L, "#.0", "1.2"}, MaskCase{9.96L, "#.0", "10.0"},
                    MaskCase{1e20L, "#,", "100,000,000,000,000,000,000"},
                    MaskCase{123456789012345678901.0L, "#", "123456789012345679000"},
                    MaskCase{5, "# weeks", "5 weeks"}, MaskCase{1.5L, "#.##", "1.5"},
                    MaskCase{2, "#.##", "2."}));

TEST(FormatMoneyTest, ShowsDollarsAndCents) {
    EXPECT_EQ(FormatMoney(Money{100}), "$1.00");
    EXPECT_EQ(FormatMoney(Money{-5}), "$-0.05");
    EXPECT_EQ(FormatMoney(Money{123456789}), "$1,234,567.89");
}

struct PlainCase {
    long double value;
    int digits;
    const char* text;
};

class NumberTextTest : public testing::TestWithParam<PlainCase> {};

TEST_P(NumberTextTest, WritesPlainDecimals) {
    EXPECT_EQ(NumberText(GetParam().value, GetParam().digits), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    testing::Values(PlainCase{53, 15, "53"}, PlainCase{3, 15, "3"}, PlainCase{1.5L, 15, "1.5"},
                    PlainCase{0.5L, 15, ".5"}, PlainCase{-0.5L, 15, "-.5"}, PlainCase{0, 15, "0"},
                    PlainCase{2964, 15, "2964"}, PlainCase{1e20L, 15, "100000000000000000000"},
                    PlainCase{0.001L, 15, ".001"}, PlainCase{1.0L / 3, 15, ".333333333333333"},
                    PlainCase{1.5f, 7, "1.5"}, PlainCase{1.55f, 7, "1.55"},
                    PlainCase{123456789012345678.0L, 15, "123456789012346000"}));

} // namespace
