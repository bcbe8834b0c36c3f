#pragma once
// What a study found: how the money back per dollar and won − spent spread over the runs, how
// often a run ended ahead or saw a big match, how soon the target came, and the mean match
// counts beside what the odds expect; every mean and share with its standard error.
//
// The runs are summed as they finish, in index order, so memory does not grow with them but
// for the two sorted lists the exact percentiles need (and the years of the runs that reached
// the target), and the sums come out the same for any number of threads or shards.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_output.h"
#include "batch/run_expectation.h"
#include "batch/study.h"

inline constexpr std::array<int, 7> kPercentiles = {1, 5, 25, 50, 75, 95, 99};

// A mean and its standard error, s / √n; the error is none for a single value.
struct Mean {
    long double Value = 0;
    std::optional<long double> Error;
};

// A share of the runs and its standard error, √(p (1 − p) / n).
struct Share {
    long double Value = 0;
    long double Error = 0;
};

struct Spread {
    Mean Average;
    std::array<long double, kPercentiles.size()> Percentiles{}; // nearest rank
    long double Min = 0;
    long double Max = 0;
};

struct StudySummary {
    RunIdentity Identity;       // the study's seed and settings
    std::int64_t Runs = 0;      // runs summed up
    std::int64_t Requested = 0; // runs asked for; more than Runs after a Ctrl-C
    // Over the runs; none when there are none, or when a run's money won reached the end of
    // what Money holds and is no longer the amount (TooBigRuns counts those runs).
    std::optional<Spread> ReturnPerDollar;   // money won / money spent, 0 when nothing was spent
    std::optional<long double> PooledReturn; // all money won / all money spent
    std::optional<Spread> WonMinusSpent;     // cents
    std::int64_t TooBigRuns = 0;
    std::optional<Share> Ahead;                      // won more than spent
    std::array<std::optional<Share>, 3> WithMatch{}; // entry m - 4: at least one m-number match
    std::int32_t StopOn = 0;
    std::optional<Share> ReachedTarget;
    std::optional<Spread> YearsToTarget; // over the runs that reached it
    std::array<std::optional<Mean>, 7> MatchCount{};
    std::array<long double, 7> ExpectedMatchCount{}; // for the mean number of draws played
    std::optional<long double> ExpectedReturnPerDollar;
};

// Takes the runs one by one in index order.
class StudySummer {
public:
    // Room for the values of `runs` runs is taken at once, so the lists never grow by copying:
    // 16 bytes a run, and 4 more with a stop-on target.
    StudySummer(std::int64_t runs, std::int32_t stopOn);
    void Add(const RunRecord& run);
    std::int64_t Runs() const { return runs_; }
    // Sorts the kept values; call once, at the end.
    StudySummary Summary(const RunIdentity& identity, std::int64_t requested,
                         const RunExpectation& expectation);

    struct Sums {
        std::int64_t Count = 0;
        long double Sum = 0;
        long double Squares = 0;
        void Add(long double value);
    };

private:
    std::int64_t runs_ = 0;
    std::int64_t tooBig_ = 0;
    Sums return_, net_, years_;
    std::array<Sums, 7> matches_{};
    std::int64_t ahead_ = 0;
    std::array<std::int64_t, 3> withMatch_{};
    std::int64_t reached_ = 0;
    long double draws_ = 0;
    long double won_ = 0;
    long double spent_ = 0;
    std::vector<double> returns_;     // 8 bytes a run
    std::vector<std::int64_t> nets_;  // cents, 8 bytes a run
    std::vector<float> yearsReached_; // 4 bytes a run that reached the target
};

std::string StudyText(const StudySummary& summary);
std::string StudyJson(const StudySummary& summary);
