#include "batch/series_csv.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "batch/batch_arguments.h"

namespace {

TEST(SeriesCsv, OneLineASampleInCentsAndATotalTooBigSaysSo) {
    const std::vector<YearSample> samples = {
        {0, Money{0}, Money{0}, Money{0}},
        {1, Money{20800}, Money{1250}, Money{21112}},
        {2965.0f / 52, Money{123456789012}, Money{300000005}, Money{7}},
        {384615.375f, Money{4000000000}, Money{0}, kMoneyMax},
    };
    EXPECT_EQ(SeriesCsv(samples), "years,spent_cents,won_cents,bank_cents\n"
                                  "0.0000,0,0,0\n"
                                  "1.0000,20800,1250,21112\n"
                                  "57.0192,123456789012,300000005,7\n"
                                  "384615.3750,4000000000,0,too_big\n");
    // A rules file's run has no bank: its last column is the next draw's jackpot.
    const std::vector<YearSample> rules = {{0, Money{0}, Money{0}, Money{0}, Money{2000000000}},
                                           {1, Money{31200}, Money{2400}, Money{0}, kMoneyMax}};
    EXPECT_EQ(SeriesCsv(rules, SeriesLast::Jackpot), "years,spent_cents,won_cents,jackpot_cents\n"
                                                     "0.0000,0,0,2000000000\n"
                                                     "1.0000,31200,2400,too_big\n");
}

TEST(SeriesCsv, TheOptionNamesTheFile) {
    const std::vector<std::string_view> arguments = {"--game", "QP", "--series", "money.csv"};
    const BatchRequest request = ParseBatchArguments(arguments);
    EXPECT_EQ(request.Error, "");
    EXPECT_EQ(request.SeriesFile, "money.csv");
    const std::vector<std::string_view> missing = {"--game", "QP", "--series"};
    EXPECT_EQ(ParseBatchArguments(missing).Error, "--series needs a value");
}

} // namespace
