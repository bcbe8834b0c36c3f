#include "batch/rules_study.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/rules_command.h"
#include "batch/rules_file.h"
#include "core/rules_expectation.h"

namespace {

// A small lottery, so that every tier shows: few other tickets and a fast-growing jackpot,
// so the player's own wins reset it often.
constexpr const char* kSmallLottery = "[Lottery]\n"
                                      "Name=2 of 6 + 1 of 2\n"
                                      "Source=the test's own\n"
                                      "TicketPrice=100.00\n"
                                      "DrawsPerWeek=2\n"
                                      "TicketsPerDraw=3\n"
                                      "JackpotStart=100.00\n"
                                      "JackpotGrowth=80%\n"
                                      "[Drums]\n"
                                      "Drum=2 of 1-6\n"
                                      "Drum=1 of 1-2\n"
                                      "[Tiers]\n"
                                      "2+1=jackpot\n"
                                      "2+0=5.00\n"
                                      "1+1=20%\n";

// What the runner prints for this command line, as it prints it.
std::string Printed(const std::vector<std::string_view>& line) {
    RulesRequest request = ParseRulesArguments(line);
    EXPECT_EQ(request.Error, "");
    std::ostringstream out;
    std::streambuf* const standard = std::cout.rdbuf(out.rdbuf());
    EXPECT_EQ(PlayRulesCommand(request, 0), 0);
    std::cout.rdbuf(standard);
    return out.str();
}

long double JsonNumberAfter(const std::string& json, const std::string& field) {
    const std::size_t at = json.find(field);
    EXPECT_NE(at, std::string::npos) << field;
    return std::stold(json.substr(at + field.size()));
}

// The jackpot chain counts a favourite entered twice once, a Quick Pick on its own, and the
// others' wins; the pools their other winners. Played as a user plays it: the study's runs
// seeded from --seed and their index, on two threads, summed by the study's summary.
TEST(RulesStudyTest, SeededStudyMeanReturnIsTheExpectedWithinItsStandardError) {
    const std::string path = testing::TempDir() + "small_lottery.ini";
    std::ofstream(path, std::ios::binary) << kSmallLottery;
    const std::string json = Printed({"--rules", path, "--game", "1,2+1", "--game", "1,2+1",
                                      "--game", "QP", "--game", "3,4+2", "--weeks", "20", "--runs",
                                      "20000", "--seed", "1", "--threads", "2", "--json"});
    const long double mean = JsonNumberAfter(json, "\"ReturnPerDollar\":{\"Mean\":");
    const long double error = JsonNumberAfter(json, "\"MeanSE\":");
    const long double expected = JsonNumberAfter(json, "\"ExpectedReturnPerDollar\":");
    EXPECT_NEAR(mean, expected, 2 * error) << "z = " << (mean - expected) / error;

    // Without the repeat the jackpot survives more often: the figure differs from the above
    // by more than the study's error, so the test would see the repeat miscounted.
    const LotteryRules rules = *ReadRulesFile(path).Rules;
    const long double asIfDistinct = *ExpectedRulesReturn(rules, RulesTickets{3, 3, 1}, 20);
    EXPECT_GT(std::fabs(asIfDistinct - expected), 3 * error);
    std::remove(path.c_str());
}

} // namespace
