// The program's run against the plain model of tests/core/run_model: same settings, same
// games, same seed, and every total, count and end message must agree.

#include <gtest/gtest.h>

#include <random>

#include "core/memory_binding.h"
#include "core/run.h"
#include "run_model.h"

namespace {

// Asks for a stop, or edits the starting jackpot, in the yield after the given game.
class StoppingBinding : public MemoryBinding {
public:
    SimulationOptions* Options = nullptr;
    const ModelRun* Run = nullptr;
    std::int64_t Yields = 0;
    bool Yield() override {
        if (++Yields == Run->EditJackpotAfterGame) Options->JackpotStart = Run->EditedJackpotStart;
        return Yields == Run->StopAfterGame || Stop;
    }
};

// Every build of the run's loop that this processor can run: the baseline always, popcnt
// and BMI2 where they are there.
std::vector<InstructionSet> BuildsHere() {
    std::vector<InstructionSet> builds = {InstructionSet::Baseline};
    if (ProcessorInstructionSet() != InstructionSet::Baseline)
        builds.push_back(ProcessorInstructionSet());
    return builds;
}

void ExpectRunMatchesModel(const ModelRun& run, InstructionSet instructions) {
    StoppingBinding window;
    SimulationOptions options = run.Options;
    window.Grid = run.Grid;
    window.Options = &options;
    window.Run = &run;
    RandomSource random(run.Seed);
    SimulationTotals totals;
    ASSERT_TRUE(RunSimulation(options, totals, window, random, instructions));
    const ModelOutcome model = PlayModelRun(run);

    EXPECT_EQ(totals.Years, model.Years);
    EXPECT_EQ(totals.DrawCount, model.DrawCount);
    EXPECT_EQ(totals.QuickPickCount, model.QuickPickCount);
    EXPECT_EQ(totals.GameCount, model.GameCount);
    EXPECT_EQ(totals.MatchCount, model.MatchCount);
    EXPECT_EQ(totals.TotalSpent.hundredths, model.TotalSpent);
    EXPECT_EQ(totals.BankBalance.hundredths, model.BankBalance);
    EXPECT_EQ(totals.TotalWon.hundredths, model.TotalWon);
    EXPECT_EQ(totals.JackpotWinnings.hundredths, model.JackpotWinnings);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(totals.ClassWinnings[c].hundredths, model.ClassWinnings[c]) << c + 3;
    for (int s = 0; s < 2; ++s)
        EXPECT_EQ(totals.SourceWinnings[s].hundredths, model.SourceWinnings[s]) << s;
    EXPECT_EQ(window.Beeps, model.Beeps);
    ASSERT_EQ(window.OkBoxes.size(), model.Title.empty() ? 0u : 1u);
    if (!window.OkBoxes.empty()) {
        EXPECT_EQ(window.OkBoxes[0].Title, model.Title);
        EXPECT_EQ(window.OkBoxes[0].Text1, model.Text1);
        EXPECT_EQ(window.OkBoxes[0].Text2, model.Text2);
    }
}

std::string Describe(const ModelRun& run) {
    const SimulationOptions& o = run.Options;
    std::string text =
        "seed " + std::to_string(run.Seed) + ", " + std::to_string(o.LowNumber) + ".." +
        std::to_string(o.HighNumber) + " draw " + std::to_string(o.NumbersDrawn) + ", " +
        std::to_string(o.DrawsPerWeek) + "/week, " + std::to_string(o.WeeksToPlay) +
        " weeks, cost " + std::to_string(o.CostToPlay.hundredths) + "c, interest " +
        std::to_string(o.BankInterest) + ", jackpot " + std::to_string(o.JackpotStart.hundredths) +
        "/100M, stop on " + std::to_string(o.StopOn) + ", stop after game " +
        std::to_string(run.StopAfterGame) + ", jackpot " +
        std::to_string(run.EditedJackpotStart.hundredths) + " after game " +
        std::to_string(run.EditJackpotAfterGame) + ", rows:";
    for (const GameRow& row : run.Grid) {
        text += row.QuickPick ? " QP" : " [";
        if (!row.QuickPick) {
            for (const std::string& cell : row.Cells)
                text += cell + ",";
            text += "]";
        }
    }
    return text;
}

using Row = std::array<std::string, kRowCells>;

struct NamedRun {
    const char* name;
    ModelRun run;
};

ModelRun Make(std::int32_t low, std::int32_t high, std::int32_t drawn, std::int32_t perWeek,
              std::int32_t weeks, std::int32_t stopOn, int quickPicks, std::vector<Row> favorites) {
    ModelRun run;
    run.Options.LowNumber = low;
    run.Options.HighNumber = high;
    run.Options.NumbersDrawn = drawn;
    run.Options.DrawsPerWeek = perWeek;
    run.Options.WeeksToPlay = weeks;
    run.Options.StopOn = stopOn;
    for (int row = 0; row < quickPicks; ++row)
        run.Grid[row].QuickPick = true;
    for (std::size_t f = 0; f < favorites.size(); ++f)
        run.Grid[quickPicks + f].Cells = favorites[f];
    return run;
}

std::vector<NamedRun> NamedRuns() {
    const Row classic{"03", "11", "17", "25", "38", "49"};
    const Row small{"01", "02", "03", "04", "05", "06"};
    std::vector<NamedRun> runs = {
        {"default lottery, one favorite, to the end", Make(1, 53, 6, 2, 600, 0, 0, {classic})},
        {"default lottery, stop on 3", Make(1, 53, 6, 2, 600, 3, 1, {classic})},
        {"six of seven: jackpots and resets", Make(1, 7, 6, 3, 120, 0, 3, {small, small})},
        {"six of eight, stop on 6 by a quick pick", Make(1, 8, 6, 7, 300, 6, 4, {small})},
        {"one number a draw", Make(5, 9, 1, 7, 200, 0, 2, {{"07", "", "", "", "", ""}})},
        {"all quick picks, every draw of the week", Make(10, 25, 5, 7, 110, 0, 10, {})},
        {"no game at all", Make(1, 53, 6, 4, 160, 6, 0, {})},
        {"short rows are built over", Make(1, 12, 4, 2, 160, 0, 1,
                                           {{"01", "", "", "", "", ""},
                                            {"02", "03", "", "04", "", "05"},
                                            {"", "", "", "", "", "09"},
                                            {"10", "11", "12", "01", "", ""}})},
        {"repeated and out-of-range numbers", Make(3, 14, 5, 3, 200, 0, 0,
                                                   {{"07", "07", "07", "07", "07", "07"},
                                                    {"2", "30", "-4", "14", "03", "99"},
                                                    {"0", "13", "13", "150", "4", "5"}})},
        {"stop on 1, favorites only",
         Make(1, 30, 3, 1, 50, 1, 0, {{"30", "10", "20", "", "", ""}})},
    };
    runs.push_back({"stopped after game 37", Make(1, 20, 6, 2, 100, 0, 2, {classic})});
    runs.back().run.StopAfterGame = 37;
    runs.push_back({"free games, no interest", Make(1, 9, 6, 5, 260, 0, 2, {small})});
    runs.back().run.Options.CostToPlay = Money{0};
    runs.back().run.Options.BankInterest = 0;
    runs.push_back(
        {"odd cost, high interest, many years", Make(1, 40, 5, 7, 1100, 0, 3, {classic})});
    runs.back().run.Options.CostToPlay = Money{137};
    runs.back().run.Options.BankInterest = 87.5f;
    runs.push_back({"half-million start rounds to even", Make(1, 7, 6, 2, 60, 0, 2, {small})});
    runs.back().run.Options.JackpotStart = Money{250};
    runs.push_back(
        {"starting jackpot edited during the run", Make(1, 8, 6, 3, 200, 0, 2, {small})});
    runs.back().run.EditJackpotAfterGame = 500;
    runs.back().run.EditedJackpotStart = Money{2'350};
    // The masks take one word up to 64 numbers in the range and two beyond.
    runs.push_back({"64 numbers, the most of one word", Make(1, 64, 6, 7, 300, 0, 5, {classic})});
    runs.push_back({"65 numbers, the fewest of two words",
                    Make(2, 66, 6, 7, 300, 0, 5, {{"66", "65", "64", "02", "33", "40"}})});
    runs.push_back({"the widest range, 1 to 99",
                    Make(1, 99, 6, 7, 300, 0, 5, {{"99", "98", "97", "70", "65", "64"}})});
    runs.push_back({"the widest range, one number, stop on 1 by a quick pick",
                    Make(1, 99, 1, 7, 300, 1, 3, {{"99", "", "", "", "", ""}})});
    runs.push_back({"negative interest gives none", Make(1, 53, 6, 2, 210, 0, 1, {classic})});
    runs.back().run.Options.BankInterest = -3;
    return runs;
}

TEST(RunModelTest, NamedRunsAgree) {
    for (InstructionSet instructions : BuildsHere())
        for (const NamedRun& named : NamedRuns()) {
            SCOPED_TRACE(named.name);
            SCOPED_TRACE(instructions == InstructionSet::Baseline ? "baseline" : "popcnt and BMI2");
            ExpectRunMatchesModel(named.run, instructions);
        }
}

// A random row of the grid: a quick pick, or six cells of whole numbers in and out of the
// range, empty cells and repeats.
GameRow RandomRow(std::mt19937_64& pick, std::int32_t low, std::int32_t high) {
    GameRow row;
    if (pick() % 4 == 0) {
        row.QuickPick = true;
        return row;
    }
    for (int cell = 0; cell < kRowCells; ++cell) {
        const int kind = static_cast<int>(pick() % 20);
        int number = low + static_cast<int>(pick() % (high - low + 1));
        if (kind < 3) continue;
        if (kind == 3) number = -static_cast<int>(pick() % 5);
        if (kind == 4) number = 1 + static_cast<int>(pick() % 120);
        if (kind == 5 && cell > 0) {
            row.Cells[cell] = row.Cells[cell - 1];
            continue;
        }
        char text[16];
        std::snprintf(text, sizeof text, pick() % 2 ? "%02d" : "%d", number);
        row.Cells[cell] = text;
    }
    return row;
}

ModelRun RandomRun(std::mt19937_64& pick) {
    auto between = [&pick](std::int64_t a, std::int64_t b) {
        return static_cast<std::int32_t>(a + static_cast<std::int64_t>(pick() % (b - a + 1)));
    };
    ModelRun run;
    SimulationOptions& o = run.Options;
    o.NumbersDrawn = between(1, 6);
    o.LowNumber = between(1, 60);
    // Narrow ranges half of the time, so 5- and 6-number matches and jackpot wins happen.
    const std::int32_t width = pick() % 2 ? between(0, 4) : between(5, 60);
    o.HighNumber = std::min(99, o.LowNumber + o.NumbersDrawn - 1 + width);
    o.LowNumber = std::min(o.LowNumber, o.HighNumber - o.NumbersDrawn + 1);
    o.DrawsPerWeek = between(1, 7);
    o.WeeksToPlay = pick() % 3 ? between(1, 120) : between(100, 700);
    o.StopOn = pick() % 2 ? 0 : between(1, 6);
    const std::int64_t costs[] = {0, 1, 100, 137, 250, 3, 999, -50};
    o.CostToPlay = Money{costs[pick() % 8]};
    const float rates[] = {0, 1.5f, 3.7f, 25, 160, -2};
    o.BankInterest = rates[pick() % 6];
    const std::int64_t starts[] = {300, 100, 250, 350, 1'700, 12'345, 40};
    o.JackpotStart = Money{starts[pick() % 7]};
    for (GameRow& row : run.Grid)
        row = pick() % 3 ? RandomRow(pick, o.LowNumber, o.HighNumber) : GameRow{};
    run.Seed = pick();
    if (pick() % 8 == 0) run.StopAfterGame = between(1, 3000);
    if (pick() % 4 == 0) {
        run.EditJackpotAfterGame = between(1, 2000);
        run.EditedJackpotStart = Money{starts[pick() % 7]};
    }
    return run;
}

TEST(RunModelTest, RandomRunsAgree) {
    std::mt19937_64 pick(20261213);
    for (int i = 0; i < 400; ++i) {
        const ModelRun run = RandomRun(pick);
        SCOPED_TRACE(Describe(run));
        for (InstructionSet instructions : BuildsHere())
            ExpectRunMatchesModel(run, instructions);
        if (HasFailure()) break;
    }
}

} // namespace
