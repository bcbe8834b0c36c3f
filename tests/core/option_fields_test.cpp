#include "core/option_fields.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

struct FieldCase {
    const char* name;
    OptionField field;
    const char* typed;
    const char* shown;
};

class OptionFieldTest : public testing::TestWithParam<FieldCase> {};

// Typing bounds and stores at once; leaving shows the stored value, and reading that text
// back stores the same value again.
TEST_P(OptionFieldTest, BoundsStoresAndShows) {
    SimulationOptions options;
    options.HighNumber = 49;
    ApplyOptionText(GetParam().field, GetParam().typed, options);
    const std::string shown = OptionDisplayText(GetParam().field, options);
    EXPECT_EQ(shown, GetParam().shown);

    SimulationOptions reread = options;
    ApplyOptionText(GetParam().field, shown, reread);
    EXPECT_EQ(OptionDisplayText(GetParam().field, reread), shown);
    EXPECT_EQ(reread.WeeksToPlay, options.WeeksToPlay);
    EXPECT_EQ(reread.CostToPlay, options.CostToPlay);
    EXPECT_EQ(reread.JackpotStart, options.JackpotStart);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, OptionFieldTest,
    testing::Values(FieldCase{"WeeksAboveTheMost", OptionField::WeeksToPlay, "30000000",
                              "20,000,000"},
                    FieldCase{"WeeksHuge", OptionField::WeeksToPlay, "1e30", "20,000,000"},
                    FieldCase{"WeeksEmpty", OptionField::WeeksToPlay, "", "1"},
                    FieldCase{"WeeksWithSeparator", OptionField::WeeksToPlay, "2,964", "2,964"},
                    FieldCase{"StopOnOff", OptionField::StopOn, "0", "0"},
                    FieldCase{"StopOnAboveSix", OptionField::StopOn, "9", "6"},
                    FieldCase{"LowAboveHigh", OptionField::LowNumber, "60", "49"},
                    FieldCase{"LowBelowOne", OptionField::LowNumber, "-4", "1"},
                    FieldCase{"HighAbove99", OptionField::HighNumber, "150", "99"},
                    FieldCase{"DrawsAboveSeven", OptionField::DrawsPerWeek, "8", "7"},
                    FieldCase{"DrawsEmpty", OptionField::DrawsPerWeek, "", "1"},
                    FieldCase{"NumbersAboveNine", OptionField::NumbersDrawn, "12", "9"},
                    FieldCase{"CostWithDollar", OptionField::CostToPlay, "$2.50", "$2.50"},
                    FieldCase{"CostPlain", OptionField::CostToPlay, "2.5", "$2.50"},
                    FieldCase{"CostThousands", OptionField::CostToPlay, "1,000", "$1,000.00"},
                    FieldCase{"CostToTheCent", OptionField::CostToPlay, "1.234", "$1.23"},
                    FieldCase{"CostZero", OptionField::CostToPlay, "0", "$0.00"},
                    FieldCase{"JackpotZero", OptionField::JackpotStart, "0", "1"},
                    FieldCase{"JackpotRounded", OptionField::JackpotStart, "2.5", "2"},
                    FieldCase{"InterestOneDecimal", OptionField::BankInterest, "1.55", "1.5"},
                    FieldCase{"InterestWhole", OptionField::BankInterest, "2", "2.0"},
                    FieldCase{"InterestNegative", OptionField::BankInterest, "-3", "-3.0"}),
    [](const auto& info) { return info.param.name; });

TEST(OptionFieldTest, HighIsBoundedByLow) {
    SimulationOptions options;
    options.LowNumber = 10;
    ApplyOptionText(OptionField::HighNumber, "5", options);
    EXPECT_EQ(options.HighNumber, 10);
}

TEST(OptionFieldTest, InterestKeepsWithinAFloat) {
    SimulationOptions options;
    ApplyOptionText(OptionField::BankInterest, "1e400", options);
    EXPECT_EQ(options.BankInterest, FLT_MAX);
    ApplyOptionText(OptionField::BankInterest,
                    OptionDisplayText(OptionField::BankInterest, options), options);
    EXPECT_EQ(options.BankInterest, FLT_MAX);
}

TEST(OptionFieldTest, JackpotShowsAFractionFromTheFile) {
    SimulationOptions options;
    options.JackpotStart = Money{250};
    EXPECT_EQ(OptionDisplayText(OptionField::JackpotStart, options), "2.5");
}

} // namespace
