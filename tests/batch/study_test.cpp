#include "batch/study.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "batch/study_command.h"
#include "batch/study_csv.h"
#include "batch/study_summary.h"
#include "core/memory_binding.h"
#include "core/run.h"

namespace {

const std::vector<std::string_view> kSettings = {"--game",    "QP",  "--game", "3,11,17,25,28,29",
                                                 "--weeks",   "300", "--high", "30",
                                                 "--stop-on", "5"};

BatchRequest SmallStudy(std::vector<std::string_view> more = {}) {
    std::vector<std::string_view> arguments = kSettings;
    arguments.insert(arguments.end(), {"--seed", "11", "--runs", "40"});
    arguments.insert(arguments.end(), more.begin(), more.end());
    BatchRequest request = ParseBatchArguments(arguments);
    EXPECT_EQ(request.Error, "");
    return request;
}

std::vector<RunRecord> Play(const BatchRequest& request) {
    return PlayStudy(request, *request.Seed, [](std::int64_t, std::int64_t) {});
}

TEST(StudyTest, SameRunsOnAnyNumberOfThreads) {
    const std::string one = RunsCsv(Play(SmallStudy({"--threads", "1"})));
    EXPECT_EQ(RunsCsv(Play(SmallStudy({"--threads", "2"}))), one);
    EXPECT_EQ(RunsCsv(Play(SmallStudy({"--threads", "7"}))), one);
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 41);
}

TEST(StudyTest, RunIsItsSeedAlone) {
    const BatchRequest request = SmallStudy();
    const std::vector<RunRecord> runs = Play(request);
    ASSERT_EQ(runs.size(), 40u);
    EXPECT_EQ(runs[17].Index, 17);
    EXPECT_EQ(RunsCsv({runs[17]}), RunsCsv({*PlayStudyRun(request, 11, 17)}));
    EXPECT_NE(runs[16].Seed, runs[17].Seed);
    EXPECT_NE(RunSeed(11, 1), RunSeed(12, 0)) << "a study of the next seed is not shifted";

    // A run of a study is the run that --seed with its recorded seed plays alone.
    std::vector<std::string_view> alone = kSettings;
    const std::string seed = std::to_string(runs[17].Seed);
    alone.insert(alone.end(), {"--seed", seed});
    const BatchRequest single = ParseBatchArguments(alone);
    SimulationOptions options = single.Options;
    SimulationTotals totals;
    MemoryBinding window;
    window.Grid = single.Grid;
    RandomSource random(single.Seed);
    RunSimulation(options, totals, window, random);
    EXPECT_EQ(totals.TotalWon, runs[17].Totals.TotalWon);
    EXPECT_EQ(totals.MatchCount, runs[17].Totals.MatchCount);
}

// A file per shard, removed when the test ends.
class ShardFiles : public testing::Test {
protected:
    std::string PathOf(int shard) {
        // Named after the test too: ctest runs the tests of this fixture side by side.
        return testing::TempDir() + "study_" +
               testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
               std::to_string(shard) + ".csv";
    }
    void TearDown() override {
        for (int shard = 0; shard < 3; ++shard)
            std::remove(PathOf(shard).c_str());
    }
};

TEST_F(ShardFiles, ThreeShardsMergedAreTheWholeStudy) {
    const BatchRequest whole = SmallStudy();
    const RunExpectation expectation = ExpectationOf(whole.Options, whole.Grid);
    const std::string wholeText = StudyText(SummarizeStudy(Play(whole), 40, 5, expectation));

    std::vector<RunRecord> merged;
    for (int shard = 2; shard >= 0; --shard) { // in any order
        const std::string part = std::to_string(shard) + "/3";
        std::ofstream(PathOf(shard)) << RunsCsv(Play(SmallStudy({"--shard", part})));
        ASSERT_EQ(ReadRunsCsv(PathOf(shard), merged), "");
    }
    ASSERT_EQ(OrderMergedRuns(merged, 40), "");
    EXPECT_EQ(StudyText(SummarizeStudy(merged, 40, 5, expectation)), wholeText);

    std::vector<RunRecord> missing;
    ASSERT_EQ(ReadRunsCsv(PathOf(0), missing), "");
    EXPECT_EQ(OrderMergedRuns(missing, 40),
              "the files hold 14 of the 40 runs; is a shard missing or cut short?");
    EXPECT_EQ(OrderMergedRuns(missing, 0), "run 15 is not one of runs 0 to 13");
    ASSERT_EQ(ReadRunsCsv(PathOf(0), missing), "");
    EXPECT_EQ(OrderMergedRuns(missing, 40), "run 0 is in the files twice");
}

TEST_F(ShardFiles, CsvThatIsNotAStudyIsNamed) {
    std::ofstream(PathOf(0)) << "index,seed\n1,2\n";
    std::vector<RunRecord> runs;
    EXPECT_EQ(ReadRunsCsv(PathOf(0), runs),
              "\"" + PathOf(0) + "\" is not a study's CSV (its first line is not the header)");
    std::string csv = RunsCsv(Play(SmallStudy()));
    csv.insert(csv.find('\n') + 1, "0,1,x\n");
    std::ofstream(PathOf(1)) << csv;
    EXPECT_EQ(ReadRunsCsv(PathOf(1), runs), "\"" + PathOf(1) + "\" line 2 is not a run");
}

// Runs whose money back is 1, 2, ..., 100 cents per dollar, in a shuffled order.
std::vector<RunRecord> Ladder() {
    std::vector<RunRecord> runs;
    for (int i = 0; i < 100; ++i) {
        RunRecord run;
        run.Index = i;
        const int back = (i * 37) % 100 + 1;
        run.Totals.TotalSpent = Money{10000};
        run.Totals.TotalWon = Money{back * 100};
        run.Totals.DrawCount = 50;
        run.Totals.MatchCount[4] = back > 90;
        run.Totals.MatchCount[3] = back % 2;
        run.ReachedTarget = back <= 10;
        run.Totals.Years = static_cast<float>(back);
        runs.push_back(run);
    }
    return runs;
}

TEST(StudySummaryTest, PercentilesByNearestRankAndShares) {
    RunExpectation expectation;
    expectation.MatchesPerDraw[3] = 0.01L;
    const StudySummary s = SummarizeStudy(Ladder(), 100, 6, expectation);
    EXPECT_NEAR(s.ReturnPerDollar.Mean, 0.505L, 1e-15L);
    const std::array<long double, 7> percentiles = {0.01L, 0.05L, 0.25L, 0.50L,
                                                    0.75L, 0.95L, 0.99L};
    for (std::size_t i = 0; i < percentiles.size(); ++i)
        EXPECT_NEAR(s.ReturnPerDollar.Percentiles[i], percentiles[i], 1e-15L) << i;
    EXPECT_NEAR(s.ReturnPerDollar.Min, 0.01L, 1e-15L);
    EXPECT_NEAR(s.ReturnPerDollar.Max, 1.00L, 1e-15L);
    EXPECT_EQ(s.WonMinusSpent.Max, 0);
    EXPECT_EQ(s.WonMinusSpent.Min, -9900);
    EXPECT_EQ(s.ShareAhead, 0);
    EXPECT_NEAR(s.ShareWithMatch[0], 0.10L, 1e-15L);
    EXPECT_NEAR(s.ShareReachedTarget, 0.10L, 1e-15L);
    ASSERT_TRUE(s.YearsToTarget);
    EXPECT_EQ(s.YearsToTarget->Percentiles[3], 5); // the 5th of the ten years 1..10
    EXPECT_EQ(s.YearsToTarget->Max, 10);
    EXPECT_NEAR(s.MeanMatchCount[3], 0.5L, 1e-15L);
    EXPECT_NEAR(s.ExpectedMatchCount[3], 0.5L, 1e-15L);
}

TEST(StudySummaryTest, TextAndJsonCarryEveryFigure) {
    const StudySummary s = SummarizeStudy(Ladder(), 120, 6, RunExpectation{});
    const std::string text = StudyText(s);
    for (const char* line :
         {"runs\t100\tRuns played\n", "return.p50\t$0.50\tBack per $1.00, 50th percentile\n",
          "net.min\t-$99.00\tWon less spent, least\n",
          "with4\t10.00%\tRuns with a 4-number match\n",
          "target\t10.00%\tRuns that matched 6 numbers and stopped\n",
          "years.p99\t10.0\tYears to the target, 99th percentile\n",
          "expected\t$0.00\tExpected back per $1.00\n",
          "interrupted\t100 of 120\tRuns completed before Ctrl-C\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    const std::string json = StudyJson(s);
    for (const char* field :
         {"{\"Runs\":100,\"RunsRequested\":120,\"ReturnPerDollar\":{\"Mean\":0.505,\"P1\":0.01,",
          "\"WonMinusSpent\":{\"Mean\":-4950,", "\"ShareWithMatch\":{\"4\":0.1,\"5\":0,\"6\":0}",
          "\"ShareReachedTarget\":0.1,\"YearsToTarget\":{", "\"MeanMatchCount\":[0,0,0,0.5,",
          "\"ExpectedReturnPerDollar\":null}\n"})
        EXPECT_NE(json.find(field), std::string::npos) << field << " in\n" << json;
}

} // namespace
