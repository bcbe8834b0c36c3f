#include "core/run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "core/game_set.h"
#include "core/memory_binding.h"
#include "core/range_mask.h"

namespace {

// Asks for a stop in the yield after the given game, counting from 1.
class StoppingBinding : public MemoryBinding {
public:
    std::int64_t StopAfterGame = 0;
    std::int64_t Yields = 0;
    bool Yield() override {
        if (++Yields == StopAfterGame) Stop = true;
        return Stop;
    }
};

struct RunFixture : testing::Test {
    SimulationOptions options;
    SimulationTotals totals;
    MemoryBinding window;
    RandomSource random{2024};

    void SetRow(int row, std::array<std::string, kRowCells> cells) {
        window.Grid[row].Cells = std::move(cells);
    }
    bool Run(WindowBinding& binding) { return RunSimulation(options, totals, binding, random); }
    bool Run() { return Run(window); }
    std::string WinningText() const {
        return window.OkBoxes.empty() ? "" : window.OkBoxes.back().Text2;
    }
};

void ExpectConsistent(const SimulationTotals& t) {
    const std::int64_t games = std::accumulate(t.MatchCount.begin(), t.MatchCount.end(), 0LL);
    EXPECT_EQ(games, std::int64_t{t.DrawCount} * t.GameCount);
    const Money classes =
        t.ClassWinnings[0] + t.ClassWinnings[1] + t.ClassWinnings[2] + t.JackpotWinnings;
    EXPECT_EQ(t.TotalWon, classes);
    EXPECT_EQ(t.TotalWon, t.SourceWinnings[0] + t.SourceWinnings[1]);
}

TEST_F(RunFixture, CompleteRunPlaysEveryWeek) {
    options.StopOn = 0;
    SetRow(0, {"03", "11", "17", "25", "38", "49"});
    window.Grid[1].QuickPick = true;
    ASSERT_TRUE(Run());
    EXPECT_EQ(totals.DrawCount, 2964 * 2);
    EXPECT_EQ(totals.Years, 57.0f);
    EXPECT_EQ(totals.TotalSpent, Money{2964 * 2 * 2 * 100});
    EXPECT_TRUE(window.OkBoxes.empty());
    EXPECT_EQ(window.Texts[550], "57.0");
    EXPECT_EQ(window.Texts[545], "5,928");
    EXPECT_EQ(window.Texts[690], "For every $1.00 you spent, you got back:");
    EXPECT_EQ(window.Texts[810], "Start");
    EXPECT_FALSE(window.RunningKeys);
    EXPECT_FALSE(window.TimerRunning);
    EXPECT_TRUE(window.ResultsShown);
    ExpectConsistent(totals);
}

TEST_F(RunFixture, TargetInTheFirstWeekTakesNoYears) {
    options.LowNumber = 1;
    options.HighNumber = 6; // every game matches all six
    SetRow(0, {"06", "05", "04", "03", "02", "01"});
    ASSERT_TRUE(Run());
    ASSERT_EQ(window.OkBoxes.size(), 1u);
    EXPECT_EQ(window.OkBoxes[0].Title, "Success!");
    EXPECT_EQ(window.OkBoxes[0].Text1,
              "You have hit your target goal of 6 matches|It required only 0.0 years!");
    EXPECT_EQ(window.OkBoxes[0].Text2, "Your Winning Favorte Numbers were 01-02-03-04-05-06");
    EXPECT_EQ(window.Beeps, std::vector<std::string>{"!"});
    EXPECT_EQ(totals.DrawCount, 1);
    EXPECT_EQ(totals.MatchCount[6], 1);
    EXPECT_EQ(totals.JackpotWinnings, Money{300'000'000});
    EXPECT_EQ(window.Texts[810], "Start");
    EXPECT_FALSE(window.RunningKeys);
}

TEST_F(RunFixture, QuickPicksComeFirstAndShortRowsGiveNoGame) {
    options.LowNumber = 1;
    options.HighNumber = 6;
    window.Grid[0].QuickPick = true;
    window.Grid[1].QuickPick = true;
    SetRow(2, {"01", "02", "03", "04", "05", "06"});
    SetRow(3, {"01", "02", "", "", "", ""});
    SetRow(4, {"01", "02", "03", "04", "05", "06"});
    ASSERT_TRUE(Run());
    EXPECT_EQ(totals.QuickPickCount, 2);
    EXPECT_EQ(totals.GameCount, 4);
    EXPECT_EQ(WinningText(), "Your Winning Quick Pick Numbers were 01-02-03-04-05-06");
    EXPECT_EQ(totals.SourceWinnings[1], Money{300'000'000});
}

TEST_F(RunFixture, GameTakesTheFirstNumbersAndIsSorted) {
    options.NumbersDrawn = 3;
    options.HighNumber = 40;
    options.StopOn = 1;
    SetRow(0, {"40", "", "12", "", "05", ""});
    ASSERT_TRUE(Run());
    EXPECT_EQ(WinningText(), "Your Winning Favorte Numbers were 05-12-40");
    EXPECT_EQ(window.OkBoxes[0].Text1.substr(0, 44),
              "You have hit your target goal of 1 matches|I");

    options.NumbersDrawn = 4;
    window.OkBoxes.clear();
    ASSERT_TRUE(Run());
    EXPECT_EQ(totals.GameCount, 0);
}

TEST_F(RunFixture, OnlyAnExactMatchHitsTheTarget) {
    // Six of eight numbers drawn: the game always matches 4, 5 or 6.
    options.LowNumber = 1;
    options.HighNumber = 8;
    options.WeeksToPlay = 50;
    SetRow(0, {"01", "02", "03", "04", "05", "06"});
    options.StopOn = 3;
    ASSERT_TRUE(Run());
    EXPECT_TRUE(window.OkBoxes.empty());
    EXPECT_EQ(totals.DrawCount, 100);

    options.StopOn = 4;
    std::int64_t betterFirst = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        random.FixedSeed = seed;
        ASSERT_TRUE(Run());
        EXPECT_EQ(totals.MatchCount[4], 1);
        betterFirst += totals.MatchCount[5] + totals.MatchCount[6];
    }
    EXPECT_GT(betterFirst, 0);
}

TEST_F(RunFixture, StopEndsTheRunAfterTheGameItFollows) {
    StoppingBinding stopping;
    stopping.Grid[0].QuickPick = true;
    stopping.Grid[1].QuickPick = true;
    stopping.StopAfterGame = 7;
    options.StopOn = 0;
    ASSERT_TRUE(Run(stopping));
    ASSERT_EQ(stopping.OkBoxes.size(), 1u);
    EXPECT_EQ(stopping.OkBoxes[0].Title, "Operation Interrupted");
    EXPECT_EQ(stopping.OkBoxes[0].Text1, "Simulation stopped prior to completion.");
    EXPECT_EQ(stopping.OkBoxes[0].Text2, "");
    EXPECT_EQ(stopping.Beeps, std::vector<std::string>{"*"});
    EXPECT_EQ(totals.DrawCount, 4);
    EXPECT_EQ(std::accumulate(totals.MatchCount.begin(), totals.MatchCount.end(), 0LL), 7);
    EXPECT_EQ(stopping.Texts[545], "4");
    EXPECT_EQ(stopping.Texts[810], "Start");
}

TEST_F(RunFixture, StopOutranksATargetInTheSameYield) {
    StoppingBinding stopping;
    stopping.Grid[0].QuickPick = true;
    stopping.StopAfterGame = 1;
    options.LowNumber = 1;
    options.HighNumber = 6;
    ASSERT_TRUE(Run(stopping));
    ASSERT_EQ(stopping.OkBoxes.size(), 1u);
    EXPECT_EQ(stopping.OkBoxes[0].Title, "Operation Interrupted");
}

TEST_F(RunFixture, NoGameStillDrawsEveryWeek) {
    options.WeeksToPlay = 104;
    options.DrawsPerWeek = 3;
    ASSERT_TRUE(Run());
    EXPECT_EQ(totals.DrawCount, 312);
    EXPECT_EQ(totals.Years, 2.0f);
    EXPECT_EQ(totals.TotalSpent, Money{});
    EXPECT_EQ(totals.TotalWon, Money{});
    EXPECT_EQ(window.Texts[670], "$0.00");
}

TEST_F(RunFixture, UnplayableBoundsStartNothing) {
    window.Grid[0].QuickPick = true;
    for (auto [low, high, drawn] : {std::tuple{1, 53, 7}, {1, 5, 6}, {0, 53, 6}, {1, 100, 6}}) {
        options.LowNumber = low;
        options.HighNumber = high;
        options.NumbersDrawn = drawn;
        EXPECT_FALSE(Run());
    }
    EXPECT_TRUE(window.Texts.empty());
    EXPECT_FALSE(window.RunningKeys);
}

// Edits of the option boxes happen inside the yield; the range and numbers drawn stay those
// of the set-up, draws per week follow at the next week.
class EditingBinding : public MemoryBinding {
public:
    SimulationOptions* Options = nullptr;
    bool Yield() override {
        Options->LowNumber = 1;
        Options->HighNumber = 99;
        Options->NumbersDrawn = 9;
        Options->DrawsPerWeek = 1;
        return Stop;
    }
};

TEST_F(RunFixture, EditsDuringTheRunKeepItsBounds) {
    EditingBinding editing;
    editing.Options = &options;
    editing.Grid[0].QuickPick = true;
    options.LowNumber = 1;
    options.HighNumber = 6;
    options.StopOn = 0;
    options.WeeksToPlay = 10;
    ASSERT_TRUE(Run(editing));
    EXPECT_EQ(totals.MatchCount[6], totals.DrawCount);
    EXPECT_EQ(totals.DrawCount, 2 + 9);
}

TEST_F(RunFixture, StoredNumbersOutsideTheRangeNeverMatchAndRepeatsMatchOnce) {
    window.Grid[0].Cells = {"07", "07", "99", "150", "1e30", "-4"};
    window.Grid[1].Cells = {"03", "07", "07", "0", "99", "150"};
    window.Grid[2].Cells = {"03", "60", "50", "", "", "07"};
    const GameSet games = BuildGameSet(window, {1, 53, 5});
    ASSERT_EQ(games.GameCount, 2); // row 2 holds only four numbers
    RangeMask<false> draw;
    for (int number : {3, 7, 50, 51, 52})
        draw.Add(static_cast<std::uint32_t>(number - 1));
    auto matches = [&draw](const GameSet& set, int g, const RunBounds& bounds) {
        return CommonNumbers<false>(GameMask<false>(set.Games[g], bounds), draw);
    };
    EXPECT_EQ(matches(games, 0, {1, 53, 5}), 1); // 7, stored twice
    EXPECT_EQ(matches(games, 1, {1, 53, 5}), 2); // 3 and 7
    EXPECT_EQ(GameNumbers(games.Games[1], 5), (std::array<std::int32_t, 6>{3, 7, 7, 99, 150, 0}));

    const GameSet threes = BuildGameSet(window, {1, 53, 3});
    EXPECT_EQ(matches(threes, 2, {1, 53, 3}), 2); // 60 is never drawn
}

TEST_F(RunFixture, SameSeedSameRun) {
    window.Grid[0].QuickPick = true;
    SetRow(1, {"03", "11", "17", "25", "38", "49"});
    options.StopOn = 0;
    ASSERT_TRUE(Run());
    const SimulationTotals first = totals;
    ASSERT_TRUE(Run());
    EXPECT_EQ(first.MatchCount, totals.MatchCount);
    EXPECT_EQ(first.TotalWon, totals.TotalWon);
    EXPECT_EQ(first.BankBalance, totals.BankBalance);
}

// Over a long run the share of each match class of a 6-of-49 game agrees with the exact odds.
TEST_F(RunFixture, MatchSharesAgreeWithTheOdds) {
    options.HighNumber = 49;
    options.StopOn = 0;
    options.WeeksToPlay = 500'000;
    for (GameRow& row : window.Grid)
        row.QuickPick = true;
    ASSERT_TRUE(Run());
    const double checks = static_cast<double>(totals.DrawCount) * totals.GameCount;
    for (auto [matches, oneIn] : {std::pair{3, 56.66}, {4, 1032.4}, {5, 54200.8}}) {
        const double p = 1 / oneIn;
        const double expected = checks * p;
        const double standardError = std::sqrt(checks * p * (1 - p));
        EXPECT_NEAR(static_cast<double>(totals.MatchCount[matches]), expected, 4 * standardError)
            << matches << " matches";
    }
}

} // namespace
