#include "core/start_rule.h"

#include <gtest/gtest.h>

namespace {

GameGrid GridWithRow(std::array<std::string, kRowCells> cells, int row = 0) {
    GameGrid grid;
    grid[row].Cells = std::move(cells);
    return grid;
}

TEST(StartRuleTest, NeedsAPlayableRow) {
    const SimulationOptions options;
    EXPECT_FALSE(StartRuleHolds(GameGrid{}, options));
    GameGrid quickPick;
    quickPick[9].QuickPick = true;
    EXPECT_TRUE(StartRuleHolds(quickPick, options));
    EXPECT_TRUE(StartRuleHolds(GridWithRow({"01", "02", "03", "04", "05", "06"}, 4), options));
    EXPECT_FALSE(StartRuleHolds(GridWithRow({"01", "02", "03", "04", "05", ""}), options));
}

TEST(StartRuleTest, CountsBoxesInRangeNotDistinctNumbers) {
    SimulationOptions options;
    EXPECT_TRUE(StartRuleHolds(GridWithRow({"07", "07", "03", "04", "05", "06"}), options));
    EXPECT_FALSE(StartRuleHolds(GridWithRow({"60", "02", "03", "04", "05", "06"}), options));
    options.NumbersDrawn = 5;
    EXPECT_TRUE(StartRuleHolds(GridWithRow({"60", "02", "03", "04", "05", "06"}), options));
}

TEST(StartRuleTest, FailsWhenNoDrawCanBeMade) {
    GameGrid quickPick;
    quickPick[0].QuickPick = true;
    SimulationOptions options;
    options.NumbersDrawn = 7; // a game has room for six numbers
    EXPECT_FALSE(StartRuleHolds(quickPick, options));
    options.NumbersDrawn = 6;
    options.LowNumber = 10;
    options.HighNumber = 14;
    EXPECT_FALSE(StartRuleHolds(quickPick, options));
    options.HighNumber = 15;
    EXPECT_TRUE(StartRuleHolds(quickPick, options));
}

} // namespace
