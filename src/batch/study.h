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

// One machine's share of a study: the runs first, first + step, ..., count of them.
struct ShareOfStudy {
    std::int64_t first = 0;
    std::int64_t step = 1;
    std::int64_t count = 0;
};
ShareOfStudy ShareOf(std::int64_t runs, const std::optional<StudyShard>& shard);

// A played run waiting to be handed on; false stops the study (its output cannot be written).
using HandOn = std::function<bool()>;
// Plays run `index`, from any thread; none when Ctrl-C stopped it part way.
using PlayIndex = std::function<std::optional<HandOn>(std::int64_t index)>;

// Plays the share's runs on `threads` threads (0: every core) and calls their hand-ons in
// index order, from whichever thread completed them. Runs that finish early wait for the ones
// before them in a window of at most kRunsAhead, so memory does not grow with the runs. A run
// that Ctrl-C stopped part way is left out. False when a hand-on stopped the study. Every kind
// of study plays through this, whatever record its runs give.
inline constexpr std::int64_t kRunsAhead = 4096;
bool PlayInIndexOrder(const ShareOfStudy& share, unsigned threads, const PlayIndex& play,
                      const StudyProgress& progress);

// Takes each run in index order, from whichever thread completed it; false stops the study
// (its output cannot be written).
using RunSink = std::function<bool(const RunRecord&)>;

// Plays the runs of this machine's share (all of them without --shard) on the request's
// threads and hands them to the sink in index order; false when the sink stopped the study.
bool PlayStudy(const BatchRequest& request, std::uint64_t studySeed, const RunSink& sink,
               const StudyProgress& progress);

// How many runs this machine's share holds.
std::int64_t RunsOfShare(const BatchRequest& request);
