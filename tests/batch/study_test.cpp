#include "batch/study.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "batch/settings_arguments.h"
#include "batch/study_command.h"
#include "batch/study_csv.h"
#include "batch/study_summary.h"
#include "core/memory_binding.h"
#include "core/run.h"

namespace {

const std::vector<std::string_view> kSettings = {"--game",    "QP",  "--game", "3,11,17,25,28,29",
                                                 "--weeks",   "300", "--high", "30",
                                                 "--stop-on", "5"};

// The small study, with more options; one it already has takes the value given.
BatchRequest SmallStudy(std::vector<std::string_view> more = {}) {
    std::vector<std::string_view> arguments = kSettings;
    arguments.insert(arguments.end(), {"--seed", "11", "--runs", "40"});
    for (std::size_t i = 0; i < more.size(); ++i) {
        const auto given = std::ranges::find(arguments, more[i]);
        if (given != arguments.end() && i + 1 < more.size())
            *(given + 1) = more[++i];
        else
            arguments.push_back(more[i]);
    }
    BatchRequest request = ParseBatchArguments(arguments);
    EXPECT_EQ(request.Error, "");
    return request;
}

std::vector<RunRecord> Play(const BatchRequest& request) {
    std::vector<RunRecord> runs;
    PlayStudy(
        request, *request.Seed,
        [&runs](const RunRecord& run) {
            runs.push_back(run);
            return true;
        },
        [](std::int64_t, std::int64_t) {});
    return runs;
}

StudyHeader HeaderOf(const BatchRequest& request) {
    return ProgramStudy(request).Header;
}

std::string Csv(const BatchRequest& request) {
    std::ostringstream out;
    StudyCsvWriter csv(out, HeaderOf(request));
    for (const RunRecord& run : Play(request))
        csv.Add(run);
    EXPECT_TRUE(csv.Finish());
    return out.str();
}

std::string Summary(const BatchRequest& request, const std::vector<RunRecord>& runs) {
    StudySummer summer(request.Runs, request.Options.StopOn);
    for (const RunRecord& run : runs)
        summer.Add(run);
    return StudyText(
        summer.Summary({*request.Seed, SettingsArguments(request.Options, request.Grid)},
                       request.Runs, ExpectationOf(request.Options, request.Grid)));
}

TEST(StudyTest, SameRunsInIndexOrderOnAnyNumberOfThreads) {
    const std::string one = Csv(SmallStudy({"--threads", "1"}));
    EXPECT_EQ(Csv(SmallStudy({"--threads", "2"})), one);
    EXPECT_EQ(Csv(SmallStudy({"--threads", "7"})), one);
    // Five header lines, the column names, 40 runs and the end line.
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 47);
    const std::vector<RunRecord> runs = Play(SmallStudy({"--threads", "7"}));
    for (std::size_t i = 0; i < runs.size(); ++i)
        EXPECT_EQ(runs[i].Index, static_cast<std::int64_t>(i));
}

TEST(StudyTest, RunIsItsSeedAlone) {
    const BatchRequest request = SmallStudy();
    const std::vector<RunRecord> runs = Play(request);
    ASSERT_EQ(runs.size(), 40u);
    EXPECT_EQ(runs[17].Index, 17);
    EXPECT_EQ(PlayStudyRun(request, 11, 17)->Totals.TotalWon, runs[17].Totals.TotalWon);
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

// The files of a study's shards, removed when the test ends.
class ShardFiles : public testing::Test {
protected:
    std::string PathOf(int shard) {
        // Named after the test too: ctest runs the tests of this fixture side by side.
        return testing::TempDir() + "study_" +
               testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
               std::to_string(shard) + ".csv";
    }
    void TearDown() override {
        for (int shard = 0; shard < 4; ++shard)
            std::remove(PathOf(shard).c_str());
    }
    // Shard k of 3 of the small study, with more options.
    void WriteShard(int k, std::vector<std::string_view> more = {}) {
        const std::string part = std::to_string(k) + "/3";
        more.insert(more.end(), {"--shard", part});
        std::ofstream(PathOf(k), std::ios::binary) << Csv(SmallStudy(more));
    }
    void WriteShards() {
        for (int k = 0; k < 3; ++k)
            WriteShard(k);
    }
    // What the merge of the files says, given more options on its line.
    std::string Merge(std::vector<std::string> files, std::vector<std::string_view> line = {}) {
        std::vector<std::string_view> arguments = line;
        arguments.push_back("--merge");
        for (const std::string& file : files)
            arguments.push_back(file);
        const BatchRequest request = ParseBatchArguments(arguments);
        EXPECT_EQ(request.Error, "");
        std::string output;
        const std::string problem = MergeShards(MergeLineOf(request), output);
        return problem.empty() ? output : problem;
    }
    std::string Text(int shard) {
        std::ifstream file(PathOf(shard), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    void Rewrite(int shard, const std::string& text) {
        std::ofstream(PathOf(shard), std::ios::binary) << text;
    }
};

TEST_F(ShardFiles, ShardsInAnyOrderMergedAreTheWholeStudyWithOrWithoutItsSettings) {
    const BatchRequest whole = SmallStudy();
    const std::string wholeText = Summary(whole, Play(whole));
    WriteShards();
    EXPECT_EQ(Merge({PathOf(2), PathOf(0), PathOf(1)}), wholeText);
    std::vector<std::string_view> line = kSettings;
    line.insert(line.end(), {"--seed", "11", "--runs", "40"});
    EXPECT_EQ(Merge({PathOf(1), PathOf(2), PathOf(0)}, line), wholeText);
}

TEST_F(ShardFiles, AShardOfAnotherStudyIsRefusedByName) {
    WriteShards();
    WriteShard(1, {"--weeks", "999"});
    EXPECT_EQ(Merge({PathOf(0), PathOf(1), PathOf(2)}),
              "\"" + PathOf(1) +
                  "\" is of another study: --weeks 999 where the others have "
                  "--weeks 300");
    WriteShard(1);
    WriteShard(2, {"--runs", "41"});
    EXPECT_NE(Merge({PathOf(0), PathOf(1), PathOf(2)}).find("41 runs where the others have 40"),
              std::string::npos);
    WriteShard(2);
    // Another seed: the small study's own line gives --seed 11.
    std::string other = Text(2);
    other.replace(other.find("# seed: 11"), 10, "# seed: 9");
    Rewrite(2, other);
    EXPECT_EQ(Merge({PathOf(0), PathOf(1), PathOf(2)}),
              "\"" + PathOf(2) + "\" is of another study: seed 9 where the others have 11");
}

TEST_F(ShardFiles, AMergeLineThatDiffersFromTheShardsIsRefused) {
    WriteShards();
    const std::vector<std::string> all = {PathOf(0), PathOf(1), PathOf(2)};
    EXPECT_EQ(Merge(all, {"--seed", "1234"}), "the shards were played with --seed 11, not 1234");
    EXPECT_EQ(Merge(all, {"--runs", "41"}), "the shards hold a study of --runs 40, not 41");
    std::vector<std::string_view> weeks = kSettings;
    weeks.insert(weeks.end(), {"--weeks", "500"});
    weeks.erase(weeks.begin() + 4, weeks.begin() + 6); // the small study's --weeks 300
    EXPECT_EQ(Merge(all, weeks),
              "the merge line has --weeks 500 where the shards have --weeks 300");
    EXPECT_EQ(Merge(all, {"--game", "QP"}),
              "the merge line has --weeks 2964 where the shards have --weeks 300");
}

TEST_F(ShardFiles, MissingRepeatedDamagedOrCutShardsAreRefused) {
    WriteShards();
    EXPECT_EQ(Merge({PathOf(0), PathOf(2)}), "shard 1/3 is missing: give every shard of the study");
    EXPECT_EQ(Merge({PathOf(0), PathOf(1), PathOf(2), PathOf(1)}),
              "\"" + PathOf(1) + "\" is shard 1/3 again");

    const std::string good = Text(1);
    // A changed prize: the row still reads as a run, but not as the one the file was checked with.
    std::string changed = good;
    const std::size_t row = changed.find("\n1,") + 1;
    const std::size_t won = [&] {
        std::size_t at = row;
        for (int comma = 0; comma < 6; ++comma)
            at = changed.find(',', at) + 1;
        return at;
    }();
    changed.insert(won, "1");
    Rewrite(1, changed);
    EXPECT_NE(
        Merge({PathOf(0), PathOf(1), PathOf(2)}).find("the rows do not match the file's check"),
        std::string::npos);
    // A flipped bit in a digit of the seed column.
    std::string flipped = good;
    flipped[flipped.find(',', row) + 1] ^= 1;
    Rewrite(1, flipped);
    EXPECT_NE(Merge({PathOf(0), PathOf(1), PathOf(2)})
                  .find("line 7: the run's seed is not the study's for its index"),
              std::string::npos);
    // A missing run: the row of run 4 taken out.
    std::string missing = good;
    const std::size_t four = missing.find("\n4,") + 1;
    missing.erase(four, missing.find('\n', four) + 1 - four);
    Rewrite(1, missing);
    EXPECT_EQ(Merge({PathOf(0), PathOf(1), PathOf(2)}),
              "\"" + PathOf(1) + "\" line 8: holds run 7 where run 4 belongs");
    // Cut short: the end line lost.
    Rewrite(1, good.substr(0, good.rfind("# end")));
    EXPECT_EQ(
        Merge({PathOf(0), PathOf(1), PathOf(2)}),
        "\"" + PathOf(1) +
            "\" line 20: more rows than the study's runs, or no end line (was it cut short?)");
    Rewrite(1, "index,seed\n1,2\n");
    EXPECT_NE(
        Merge({PathOf(0), PathOf(1), PathOf(2)}).find("line 1: not what a study's CSV holds here"),
        std::string::npos);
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

StudySummary SummaryOf(const std::vector<RunRecord>& runs, std::int64_t requested,
                       const RunExpectation& expectation) {
    StudySummer summer(static_cast<std::int64_t>(runs.size()), expectation.StopOn);
    for (const RunRecord& run : runs)
        summer.Add(run);
    return summer.Summary({77, "--weeks 5"}, requested, expectation);
}

TEST(StudySummaryTest, PercentilesByNearestRankSharesAndTheirErrors) {
    RunExpectation expectation;
    expectation.MatchesPerDraw[3] = 0.01L;
    expectation.StopOn = 6;
    const StudySummary s = SummaryOf(Ladder(), 100, expectation);
    ASSERT_TRUE(s.ReturnPerDollar && s.WonMinusSpent && s.Ahead && s.ReachedTarget);
    EXPECT_NEAR(s.ReturnPerDollar->Average.Value, 0.505L, 1e-15L);
    // The values 0.01 to 1.00: variance 0.01² × (100² − 1) / 12 × 100 / 99.
    EXPECT_NEAR(*s.ReturnPerDollar->Average.Error, std::sqrt(0.0001L * 9999 / 12 / 99), 1e-12L);
    const std::array<long double, 7> percentiles = {0.01L, 0.05L, 0.25L, 0.50L,
                                                    0.75L, 0.95L, 0.99L};
    for (std::size_t i = 0; i < percentiles.size(); ++i)
        EXPECT_NEAR(s.ReturnPerDollar->Percentiles[i], percentiles[i], 1e-15L) << i;
    EXPECT_NEAR(s.ReturnPerDollar->Min, 0.01L, 1e-15L);
    EXPECT_NEAR(s.ReturnPerDollar->Max, 1.00L, 1e-15L);
    EXPECT_NEAR(*s.PooledReturn, 0.505L, 1e-15L);
    EXPECT_EQ(s.WonMinusSpent->Max, 0);
    EXPECT_EQ(s.WonMinusSpent->Min, -9900);
    EXPECT_EQ(s.Ahead->Value, 0);
    EXPECT_NEAR(s.WithCount[4]->Value, 0.10L, 1e-15L);
    EXPECT_NEAR(s.WithCount[4]->Error, std::sqrt(0.1L * 0.9L / 100), 1e-15L);
    EXPECT_NEAR(s.ReachedTarget->Value, 0.10L, 1e-15L);
    ASSERT_TRUE(s.YearsToTarget);
    EXPECT_EQ(s.YearsToTarget->Percentiles[3], 5); // the 5th of the ten years 1..10
    EXPECT_EQ(s.YearsToTarget->Max, 10);
    EXPECT_NEAR(s.CountMean[3]->Value, 0.5L, 1e-15L);
    EXPECT_NEAR(*s.CountMean[3]->Error, std::sqrt(0.25L / 99), 1e-15L);
    EXPECT_NEAR(s.ExpectedCount[3], 0.5L, 1e-15L);
}

TEST(StudySummaryTest, TextAndJsonCarryEveryFigure) {
    RunExpectation expectation;
    expectation.StopOn = 6;
    const StudySummary s = SummaryOf(Ladder(), 120, expectation);
    const std::string text = StudyText(s);
    for (const char* line :
         {"seed\t77\t", "settings\t--weeks 5\tSettings in effect\n", "runs\t100\tRuns played\n",
          "return.p50\t$0.50\tBack per $1.00 of each run, 50th percentile\n",
          "return.mean_se\t$0.03\tBack per $1.00 of each run, standard error of the mean\n",
          "net.min\t-$99.00\tWon less spent, least\n",
          "with4\t10.00% ± 3.00%\tRuns with a 4-number match (± one standard error)\n",
          "target\t10.00% ± 3.00%\tRuns that matched 6 numbers and stopped (± one standard "
          "error)\n",
          "years.p99\t10.0\tYears to the target, 99th percentile\n",
          "matches3\t0.500 ± 0.050\t3-number matches per run, mean (± one standard error)\n",
          "expected\tnone: nothing is spent\tExpected back per $1.00 if every week is played "
          "(--stop-on 6 may end "
          "the run sooner)\n",
          "interrupted\t100 of 120\tRuns completed before Ctrl-C\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    const std::string json = StudyJson(s);
    for (const char* field :
         {"{\"Seed\":\"77\",\"Settings\":\"--weeks 5\",\"MoneyUnit\":\"cents\",\"Runs\":100,"
          "\"RunsRequested\":120,\"ReturnPerDollar\":{\"Mean\":0.505,\"MeanSE\":0.0290",
          "\"P1\":0.01,", "\"WonMinusSpent\":{\"Mean\":-4950,",
          "\"ShareWithMatch\":{\"4\":0.1,\"5\":0,\"6\":0}", "\"ShareWithMatchSE\":{\"4\":0.03",
          "\"ShareReachedTarget\":0.1,", "\"YearsToTarget\":{", "\"MeanMatchCount\":[0,0,0,0.5,",
          "\"MeanMatchCountSE\":[0,0,0,0.05",
          "\"ExpectedReturnPerDollar\":null,\"ExpectedReturnAssumesEveryWeek\":true}\n"})
        EXPECT_NE(json.find(field), std::string::npos) << field << " in\n" << json;
}

// Ctrl-C before any run finished, or a merge of no runs: no figures, never zeros.
TEST(StudySummaryTest, NoRunsSayNoRunsAndJsonHoldsNull) {
    RunExpectation expectation;
    expectation.ReturnPerDollar = 0.8L;
    expectation.StopOn = 5;
    const StudySummary s = SummaryOf({}, 50, expectation);
    const std::string text = StudyText(s);
    EXPECT_NE(text.find("runs\t0\tRuns played: none, so no figures\n"), std::string::npos) << text;
    EXPECT_NE(text.find("return\tno runs\t"), std::string::npos) << text;
    EXPECT_NE(text.find("ahead\tno runs\t"), std::string::npos) << text;
    EXPECT_NE(text.find("matches3\tno runs\t"), std::string::npos) << text;
    EXPECT_EQ(text.find("$0.00"), std::string::npos) << text;
    EXPECT_EQ(text.find("0.00%"), std::string::npos) << text;
    const std::string json = StudyJson(s);
    for (const char* field :
         {"\"ReturnPerDollar\":null,", "\"PooledReturnPerDollar\":null,", "\"WonMinusSpent\":null,",
          "\"ShareAhead\":null,", "\"ShareWithMatch\":{\"4\":null,\"5\":null,\"6\":null}",
          "\"ShareReachedTarget\":null,", "\"YearsToTarget\":null,",
          "\"MeanMatchCount\":[null,null,null,null,null,null,null]", "\"ExpectedMatchCount\":null"})
        EXPECT_NE(json.find(field), std::string::npos) << field << " in\n" << json;
}

// A run whose money won reached the end of what Money holds has no known return.
TEST(StudySummaryTest, ARunWonTooMuchToHoldMarksTheMoneyFigures) {
    std::vector<RunRecord> runs = Ladder();
    runs[3].Totals.TotalWon = kMoneyMax;
    const StudySummary s = SummaryOf(runs, 100, RunExpectation{});
    EXPECT_FALSE(s.ReturnPerDollar);
    EXPECT_FALSE(s.WonMinusSpent);
    EXPECT_EQ(s.TooBigRuns, 1);
    const std::string text = StudyText(s);
    EXPECT_NE(text.find("return\tNumber too big\t"), std::string::npos) << text;
    EXPECT_NE(text.find("too_big\t1\t"), std::string::npos) << text;
    EXPECT_NE(StudyJson(s).find("\"ReturnPerDollar\":null,"), std::string::npos);
}

} // namespace
