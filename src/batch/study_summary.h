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

// What a study takes of each run, whatever its lottery: its money, its length, whether it
// reached its target, and a count per class of outcome (games that matched m numbers in the
// program's lottery, hits of each tier in a rules file's).
struct RunOutcome {
    Money Won;
    Money Spent;
    float Years = 0;
    std::int64_t Draws = 0;
    bool ReachedTarget = false;
    std::vector<std::int64_t> Counts;
};

// The program's lottery: its 0- to 6-number matches as the classes.
RunOutcome OutcomeOf(const RunRecord& run);

// What the odds say of a study's runs: each class's count per draw, the money back per dollar
// over every week, and whether the runs have a target that may end them sooner.
struct StudyExpectation {
    std::vector<long double> CountsPerDraw;
    std::optional<long double> ReturnPerDollar;
    bool HasTarget = false;
};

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
    std::optional<Share> Ahead; // won more than spent
    // Per class of outcome, each none when there are no runs: the share of runs that counted
    // at least one, the mean count, and what the odds expect for the mean number of draws.
    std::vector<std::optional<Share>> WithCount;
    std::vector<std::optional<Mean>> CountMean;
    std::vector<long double> ExpectedCount;
    std::int32_t StopOn = 0; // the program's lottery: the matches that end a run
    std::optional<Share> ReachedTarget;
    std::optional<Spread> YearsToTarget; // over the runs that reached it
    std::optional<long double> ExpectedReturnPerDollar;
};

// Takes the runs one by one in index order.
class StudySummer {
public:
    // Room for the values of `runs` runs is taken at once, so the lists never grow by copying:
    // 16 bytes a run, and 4 more with a target that ends a run.
    StudySummer(std::int64_t runs, bool hasTarget, std::size_t classes);
    void Add(const RunOutcome& run);
    std::int64_t Runs() const { return runs_; }
    // Sorts the kept values; call once, at the end.
    StudySummary Summary(const RunIdentity& identity, std::int64_t requested,
                         const StudyExpectation& expectation);

    // The program's lottery: its 0- to 6-number matches as the classes.
    StudySummer(std::int64_t runs, std::int32_t stopOn);
    void Add(const RunRecord& run);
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
    std::vector<Sums> counts_;
    std::int64_t ahead_ = 0;
    std::vector<std::int64_t> withCount_;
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

// The parts every kind of study prints alike. Text: the seed and settings, the runs, the
// return and net spreads and the share ahead; then the target's share and years; then the
// interruption. JSON: the same fields, added to `json`.
std::string StudyHeadText(const StudySummary& summary);
std::string StudyTargetText(const StudySummary& summary, std::string_view caption);
std::string StudyInterruptedText(const StudySummary& summary);
class JsonObject;
void AddStudyHeadJson(JsonObject& json, const StudySummary& summary);
void AddStudyTargetJson(JsonObject& json, const StudySummary& summary);
// "1.23% ± 0.45%" lines and their JSON, for a kind's own shares and means.
std::string ShareLine(std::string_view name, const std::optional<Share>& share,
                      std::string_view caption);
std::string MeanText(const std::optional<Mean>& mean);
std::string ShareJson(const std::optional<Share>& share);
std::string ShareErrorJson(const std::optional<Share>& share);
