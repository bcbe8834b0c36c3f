#include "run_model.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/random_source.h"

namespace {

// lo + ⌊u × (hi − lo + 1)⌋ with u = the word's top 32 bits / 2^32; a long double holds the
// product exactly.
int Draw(RandomSource& random, int a, int b) {
    const long long lo = a < b ? a : b;
    const long long hi = a < b ? b : a;
    const long double u = static_cast<long double>(random.NextWord() >> 32) / 4294967296.0L;
    return static_cast<int>(lo + static_cast<long long>(std::floor(u * (hi - lo + 1))));
}

// count numbers of low..high, each drawn again until it is not yet taken.
void PickDistinct(RandomSource& random, int low, int high, int count, bool* taken, int* numbers) {
    for (int i = 0; i < count; ++i) {
        int pick = Draw(random, low, high);
        while (taken[pick])
            pick = Draw(random, low, high);
        taken[pick] = true;
        numbers[i] = pick;
    }
}

// Half to even, as the default rounding mode does.
long long Round(long double value) {
    return static_cast<long long>(std::nearbyint(value));
}

void SortAscending(int* numbers, int count) {
    for (int i = 0; i < count; ++i)
        for (int j = 0; j + 1 < count - i; ++j)
            if (numbers[j] > numbers[j + 1]) {
                const int held = numbers[j];
                numbers[j] = numbers[j + 1];
                numbers[j + 1] = held;
            }
}

std::string WinningText(const int* game, int count, bool quickPick) {
    int numbers[6];
    for (int p = 0; p < count; ++p)
        numbers[p] = game[p];
    SortAscending(numbers, count);
    std::string text = quickPick ? "Your Winning Quick Pick" : "Your Winning Favorte";
    text += " Numbers were ";
    for (int p = 0; p < count; ++p) {
        char two[16];
        std::snprintf(two, sizeof two, "%02d", numbers[p]);
        text += (p > 0 ? "-" : "") + std::string(two);
    }
    return text;
}

} // namespace

ModelOutcome PlayModelRun(const ModelRun& run) {
    const SimulationOptions& o = run.Options;
    const int low = o.LowNumber, high = o.HighNumber, n = o.NumbersDrawn;
    ModelOutcome out;

    int games[10][6] = {};
    int quickPicks = 0;
    for (int row = 0; row < 10; ++row)
        if (run.Grid[row].QuickPick) ++quickPicks;
    int gameCount = quickPicks;
    for (int row = 0; row < 10; ++row) {
        if (run.Grid[row].QuickPick) continue;
        int stored = 0;
        for (int cell = 0; cell < 6 && stored < n; ++cell) {
            const int number = std::atoi(run.Grid[row].Cells[cell].c_str());
            if (number > 0) games[gameCount][stored++] = number;
        }
        if (stored == n) {
            SortAscending(games[gameCount], n);
            ++gameCount;
        }
    }
    out.QuickPickCount = quickPicks;
    out.GameCount = gameCount;

    RandomSource random(run.Seed);
    const long long costPerDraw = gameCount * o.CostToPlay.hundredths;
    long double startMillions = o.JackpotStart.hundredths / 100.0L;
    long long jackpot = Round(startMillions);
    int rollovers = 0;
    const float interestFactor =
        o.BankInterest > 0 ? static_cast<float>(o.BankInterest / 100.0L + 1) : 0.0f;
    std::int64_t yields = 0;

    for (int week = 1; week <= o.WeeksToPlay; ++week) {
        for (int draw = 1; draw <= o.DrawsPerWeek; ++draw) {
            long long prize[7] = {};
            const int fewest[3] = {3, 45, 4000}, most[3] = {6, 80, 8000};
            for (int m = 3; m <= 5; ++m) {
                const int halfDollar = Draw(random, 0, 1);
                prize[m] = halfDollar * 50 + Draw(random, fewest[m - 3], most[m - 3]) * 100LL;
            }

            for (int g = 0; g < quickPicks; ++g) {
                bool taken[100] = {};
                PickDistinct(random, low, high, n, taken, games[g]);
            }

            bool drawn[100] = {};
            int drawnNumbers[6];
            PickDistinct(random, low, high, n, drawn, drawnNumbers);
            ++out.DrawCount;
            out.TotalSpent += costPerDraw;
            out.BankBalance += costPerDraw;

            for (int g = 0; g < gameCount; ++g) {
                // A number the game holds twice (a hand-edited settings file) matches once.
                int matches = 0;
                for (int p = 0; p < n; ++p) {
                    const int number = games[g][p];
                    bool repeat = false;
                    for (int q = 0; q < p; ++q)
                        if (games[g][q] == number) repeat = true;
                    if (!repeat && number >= low && number <= high && drawn[number]) ++matches;
                }
                ++out.MatchCount[matches];
                const bool quickPick = g < quickPicks;
                if (matches >= 3) {
                    long long amount = prize[matches];
                    if (matches == 6) {
                        amount = jackpot * 100'000'000LL;
                        out.JackpotWinnings += amount;
                    } else {
                        out.ClassWinnings[matches - 3] += amount;
                    }
                    out.TotalWon += amount;
                    out.SourceWinnings[quickPick ? 1 : 0] += amount;
                }
                if (++yields == run.EditJackpotAfterGame)
                    startMillions = run.EditedJackpotStart.hundredths / 100.0L;
                if (yields == run.StopAfterGame) {
                    out.Beeps.push_back("*");
                    out.Title = "Operation Interrupted";
                    out.Text1 = "Simulation stopped prior to completion.";
                    return out;
                }
                if (o.StopOn > 0 && matches == o.StopOn) {
                    char text[160];
                    std::snprintf(text, sizeof text,
                                  "You have hit your target goal of %d matches|It required only "
                                  "%.1f years!",
                                  matches, static_cast<double>(out.Years));
                    out.Beeps.push_back("!");
                    out.Title = "Success!";
                    out.Text1 = text;
                    out.Text2 = WinningText(games[g], n, quickPick);
                    return out;
                }
                if (matches == 6) {
                    jackpot = Round(startMillions);
                    rollovers = 0;
                } else if (Draw(random, 0, 18) > rollovers) {
                    ++rollovers;
                    jackpot += Round(static_cast<long double>(0.11f) * jackpot + startMillions);
                } else {
                    jackpot = Round(startMillions);
                    rollovers = 0;
                }
            }
        }
        out.Years = static_cast<float>(week / 52.0L);
        if (week % 52 == 0 && interestFactor > 0)
            out.BankBalance = Round(interestFactor * (out.BankBalance / 100.0L) * 100);
    }
    return out;
}
