#pragma once
// A study: many independent runs of the same settings and games, spread over threads. Run i is
// seeded from the study's seed and i alone, and the runs are handed on in index order, so what
// a study finds does not depend on how many threads played it or on which machine.

#include <cstdint>
#include <functional>
#include <optional>

#include "batch/batch_arguments.h"
#include "core/totals.h"

struct RunRecord {
    std::int64_t Index = 0;
    std::uint64_t Seed = 0;
    std::int32_t ReachedTarget = 0; // 1: ended on a game matching the stop-on target
    SimulationTotals Totals;
};

// The seed of run `index`: a word drawn from the study's seed, plus the index. The random
// source spreads every seed over its whole state, so neighbouring runs get unrelated streams,
// and studies of neighbouring seeds share no run. `--seed` with it replays the run alone.
std::uint64_t RunSeed(std::uint64_t studySeed, std::int64_t index);

// Plays one run of the study; none when Ctrl-C stopped it part way.
std::optional<RunRecord> PlayStudyRun(const BatchRequest& request, std::uint64_t studySeed,
                                      std::int64_t index);

// Called now and then from the thread that started the study: runs done and runs to play.
using StudyProgress = std::function<void(std::int64_t done, std::int64_t total)>;

// Takes each run in index order, from whichever thread completed it; false stops the study
// (its output cannot be written).
using RunSink = std::function<bool(const RunRecord&)>;

// Plays the runs of this machine's share (all of them without --shard) on the request's
// threads and hands them to the sink in index order. Runs that finish early wait for the ones
// before them in a window of at most kRunsAhead, so memory does not grow with the runs. A run
// that Ctrl-C stopped part way is left out. False when the sink stopped the study.
inline constexpr std::int64_t kRunsAhead = 4096;
bool PlayStudy(const BatchRequest& request, std::uint64_t studySeed, const RunSink& sink,
               const StudyProgress& progress);

// How many runs this machine's share holds.
std::int64_t RunsOfShare(const BatchRequest& request);
