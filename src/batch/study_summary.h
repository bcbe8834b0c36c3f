#pragma once
// What a study found: how the money back per dollar and won − spent spread over the runs, how
// often a run ended ahead or saw a big match, how soon the target came, and the mean match
// counts beside what the odds expect.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch/run_expectation.h"
#include "batch/study.h"

inline constexpr std::array<int, 7> kPercentiles = {1, 5, 25, 50, 75, 95, 99};

struct Spread {
    long double Mean = 0;
    std::array<long double, kPercentiles.size()> Percentiles{}; // nearest rank
    long double Min = 0;
    long double Max = 0;
};

struct StudySummary {
    std::int64_t Runs = 0;      // runs summed up
    std::int64_t Requested = 0; // runs asked for; more than Runs after a Ctrl-C
    Spread ReturnPerDollar;     // money won / money spent, 0 when nothing was spent
    Spread WonMinusSpent;       // cents
    long double ShareAhead = 0; // won more than spent
    std::array<long double, 3> ShareWithMatch{}; // entry m - 4: at least one m-number match
    std::int32_t StopOn = 0;
    long double ShareReachedTarget = 0;
    std::optional<Spread> YearsToTarget; // over the runs that reached it
    std::array<long double, 7> MeanMatchCount{};
    std::array<long double, 7> ExpectedMatchCount{}; // for the mean number of draws played
    std::optional<long double> ExpectedReturnPerDollar;
};

// The runs in index order, as PlayStudy and a merge give them.
StudySummary SummarizeStudy(const std::vector<RunRecord>& runs, std::int64_t requested,
                            std::int32_t stopOn, const RunExpectation& expectation);

std::string StudyText(const StudySummary& summary);
std::string StudyJson(const StudySummary& summary);
