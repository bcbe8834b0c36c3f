#include "batch/batch_output.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "batch/batch_arguments.h"
#include "core/run.h"

namespace {

struct BatchRun {
    MemoryBinding window;
    SimulationTotals totals;
    BatchRequest request;

    explicit BatchRun(std::vector<std::string_view> arguments) {
        request = ParseBatchArguments(arguments);
        window.Grid = request.Grid;
        RandomSource random(request.Seed);
        RunSimulation(request.Options, totals, window, random);
    }
    std::string Text() const { return ResultsText(window); }
    std::string Json() const {
        std::optional<OkBoxRecord> message;
        if (!window.OkBoxes.empty()) message = window.OkBoxes.back();
        return ResultsJson(totals, request.Options, message);
    }
};

TEST(ResultsTextTest, LabelsInRefreshOrderThenCostLineThenMessage) {
    const BatchRun run({"--game", "QP", "--low", "1", "--high", "6", "--seed", "5"});
    const std::string expected =
        "545\t1\n550\t0.0\n610\t0\n630\t$0.00\n615\t0\n635\t$0.00\n620\t0\n640\t$0.00\n"
        "625\t1\n645\t$3,000,000.00\n650\t$0.00\n655\t$3,000,000.00\n660\t$3,000,000.00\n"
        "665\t$1.00\n670\t$3,000,000.00\n675\t$1.00\n"
        "690\tFor every $1.00 you spent, you got back:\n"
        "message\tSuccess!\tYou have hit your target goal of 6 matches|It required only 0.0 "
        "years!\tYour Winning Quick Pick Numbers were 01-02-03-04-05-06\n";
    EXPECT_EQ(run.Text(), expected);
}

TEST(ResultsTextTest, SameSeedSameOutputByteForByte) {
    const std::vector<std::string_view> arguments = {
        "--game", "QP", "--game", "3,11,17,25,38,49", "--stop-on", "0", "--seed", "99"};
    EXPECT_EQ(BatchRun(arguments).Text(), BatchRun(arguments).Text());
    EXPECT_EQ(BatchRun(arguments).Json(), BatchRun(arguments).Json());
    EXPECT_NE(BatchRun(arguments).Text(), BatchRun({"--game", "QP", "--game", "3,11,17,25,38,49",
                                                    "--stop-on", "0", "--seed", "100"})
                                              .Text());
}

TEST(ResultsJsonTest, HoldsEveryTotalAndTheExpectedCounts) {
    const BatchRun run(
        {"--game", "QP", "--game", "QP", "--stop-on", "0", "--seed", "3", "--weeks", "52"});
    const std::string json = run.Json();
    for (const char* name :
         {"\"Years\":1,", "\"DrawCount\":104,", "\"JackpotWinnings\":", "\"TotalWon\":",
          "\"TotalSpent\":20800,", "\"BankBalance\":21112,", "\"BankTooBig\":0,",
          "\"MatchCount\":[", "\"ClassWinnings\":[", "\"SourceWinnings\":[", "\"GameCount\":2,",
          "\"QuickPickCount\":2,", "\"Message\":null,", "\"ExpectedMatchCount\":["})
        EXPECT_NE(json.find(name), std::string::npos) << name << " in " << json;
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.substr(json.size() - 2), "}\n");
}

TEST(ResultsJsonTest, MessageIsAnObjectWithEscapedTexts) {
    SimulationTotals totals;
    const std::string json =
        ResultsJson(totals, SimulationOptions{}, OkBoxRecord{"Say \"hi\"", "a\\b", "line\nbreak"});
    EXPECT_NE(
        json.find(R"("Message":{"Title":"Say \"hi\"","Text1":"a\\b","Text2":"line\u000abreak"})"),
        std::string::npos)
        << json;
}

} // namespace
