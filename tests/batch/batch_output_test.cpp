#include "batch/batch_output.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "batch/batch_arguments.h"
#include "batch/settings_arguments.h"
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
    RunExpectation Expectation() const { return ExpectationOf(request.Options, request.Grid); }
    RunIdentity Identity() const {
        return {request.Seed.value_or(0), SettingsArguments(request.Options, request.Grid)};
    }
    std::string Text() const { return ResultsText(window, Expectation(), Identity()); }
    std::string Json() const {
        std::optional<OkBoxRecord> message;
        if (!window.OkBoxes.empty()) message = window.OkBoxes.back();
        return ResultsJson(totals, message, Expectation(), Identity());
    }
};

TEST(ResultsTextTest, SeedSettingsLabelsInRefreshOrderThenCostLineThenMessage) {
    const BatchRun run({"--game", "QP", "--low", "1", "--high", "6", "--seed", "5"});
    // One game of six from six numbers always wins the jackpot: three million back per dollar.
    const std::string expected =
        "seed\t5\tSeed: --seed with it and the settings replays this\n"
        "settings\t--weeks 2964 --draws-per-week 2 --low 1 --high 6 --numbers 6 --cost 1.00 "
        "--jackpot 3 --interest 1.5 --stop-on 6 --game QP\tSettings in effect\n"
        "draws\t1\tDraws\nyears\t0.0\tTime in Years\n"
        "matched3\t0\tYou matched 3 numbers\nwon3\t$0.00\tWon with 3 numbers\n"
        "matched4\t0\tYou matched 4 numbers\nwon4\t$0.00\tWon with 4 numbers\n"
        "matched5\t0\tYou matched 5 numbers\nwon5\t$0.00\tWon with 5 numbers\n"
        "matched6\t1\tYou matched 6 numbers\nwon6\t$3,000,000.00\tWon with 6 numbers\n"
        "favorites_won\t$0.00\tYour Favorites Won\nquick_picks_won\t$3,000,000.00\tQuick Picks "
        "Won\n"
        "won\t$3,000,000.00\tTotal Won\nspent\t$1.00\tTotal Dollars Spent\n"
        "return\t$3,000,000.00\tFor every $1.00 you spent, you got back\n"
        "bank\t$1.00\tYour lotto money in a bank account would have paid\n"
        "cost_line\tFor every $1.00 you spent, you got back:\tCost line\n"
        "expected\t$3,000,000.00\tExpected back per $1.00 if every week is played (--stop-on 6 "
        "may end the run sooner)\n"
        "message\tSuccess!\tYou have hit your target goal of 6 matches|It required only 0.0 "
        "years!\tYour Winning Quick Pick Numbers were 01-02-03-04-05-06\n";
    EXPECT_EQ(run.Text(), expected);
}

TEST(ResultsTextTest, ReturnCaptionNamesTheCostOfOneGame) {
    const BatchRun run({"--game", "QP", "--cost", "2", "--weeks", "1", "--seed", "5"});
    EXPECT_NE(run.Text().find("\tFor every $2.00 you spent, you got back\n"), std::string::npos)
        << run.Text();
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
          "\"QuickPickCount\":2,", "\"Message\":null,", "\"ExpectedMatchCount\":[",
          "\"ExpectedReturnPerDollar\":0.", "\"Seed\":\"3\",", "\"MoneyUnit\":\"cents\",",
          "\"TooBig\":[],", "\"ExpectedReturnAssumesEveryWeek\":false}"})
        EXPECT_NE(json.find(name), std::string::npos) << name << " in " << json;
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.substr(json.size() - 2), "}\n");
}

TEST(ResultsJsonTest, MessageIsAnObjectWithEscapedTexts) {
    SimulationTotals totals;
    const std::string json = ResultsJson(totals, OkBoxRecord{"Say \"hi\"", "a\\b", "line\nbreak"},
                                         RunExpectation{}, RunIdentity{});
    EXPECT_NE(
        json.find(R"("Message":{"Title":"Say \"hi\"","Text1":"a\\b","Text2":"line\u000abreak"})"),
        std::string::npos)
        << json;
}

// A game with a repeated number and one out of the range holds four numbers in play: it can
// match four at most, and the expected counts say so, game by game.
TEST(ResultsJsonTest, ExpectedCountsAreThoseOfTheGamesPlayed) {
    GameGrid grid;
    grid[0].QuickPick = true;
    grid[1].Cells = {"05", "05", "12", "40", "41", "60"};
    SimulationOptions options;
    options.HighNumber = 49;
    const RunExpectation expectation = ExpectationOf(options, grid);
    const long double all = 13'983'816; // C(49, 6)
    EXPECT_NEAR(expectation.MatchesPerDraw[6], 1 / all, 1e-20L);
    EXPECT_NEAR(expectation.MatchesPerDraw[5], 6 * 43 / all, 1e-18L);
    // Four of the game: C(4, 4) C(45, 2); four of the Quick Pick: C(6, 4) C(43, 2).
    EXPECT_NEAR(expectation.MatchesPerDraw[4], (990 + 15 * 903) / all, 1e-15L);
}

// A total that reached the end of what Money holds is no longer the amount: null, and named.
TEST(ResultsJsonTest, SaturatedTotalsAreNullAndNamed) {
    SimulationTotals totals;
    totals.TotalWon = kMoneyMax;
    totals.JackpotWinnings = kMoneyMax;
    totals.SourceWinnings[1] = kMoneyMax;
    totals.BankBalance = kMoneyMax;
    const std::string json = ResultsJson(totals, std::nullopt, RunExpectation{}, RunIdentity{});
    for (const char* field :
         {"\"JackpotWinnings\":null,", "\"TotalWon\":null,", "\"BankBalance\":null,",
          "\"SourceWinnings\":[0,null]",
          "\"TooBig\":[\"JackpotWinnings\",\"TotalWon\",\"BankBalance\",\"SourceWinnings\"]"})
        EXPECT_NE(json.find(field), std::string::npos) << field << " in " << json;
    EXPECT_EQ(json.find("9223372036854775807"), std::string::npos) << json;
}

// The seed and settings printed replay the run: the same lines again, byte for byte.
TEST(ResultsTextTest, TheSeedAndSettingsLinesReplayTheRun) {
    const BatchRun first({"--game", "QP", "--game", "4,8,15,16,23,42", "--high", "49", "--weeks",
                          "300", "--cost", "2.5", "--interest", "3.25", "--stop-on", "4", "--seed",
                          "1234567"});
    const std::string text = first.Text();
    const std::string settings = text.substr(text.find("settings\t") + 9);
    std::vector<std::string_view> again =
        SplitArguments(std::string_view(settings).substr(0, settings.find('\t')));
    again.insert(again.end(), {"--seed", "1234567"});
    EXPECT_EQ(BatchRun(again).Text(), text);
}

} // namespace
