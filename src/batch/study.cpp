#include "batch/study.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "batch/interruption.h"
#include "core/memory_binding.h"
#include "core/run.h"

namespace {

// Each run has its own binding: the grid, the texts and the stop request of one thread only.
class StudyBinding final : public MemoryBinding {
public:
    bool Yield() override { return Interrupted(); }
    // A study keeps each run's totals, not its years.
    void YearEnded(std::int32_t, const SimulationTotals&) override {}
};

} // namespace

ShareOfStudy ShareOf(std::int64_t runs, const std::optional<StudyShard>& shard) {
    const StudyShard part = shard.value_or(StudyShard{});
    const std::int64_t count =
        part.Part < runs ? (runs - part.Part + part.Parts - 1) / part.Parts : 0;
    return {part.Part, part.Parts, count};
}

std::uint64_t RunSeed(std::uint64_t studySeed, std::int64_t index) {
    return RandomSource(studySeed).NextWord() + static_cast<std::uint64_t>(index);
}

std::optional<RunRecord> PlayStudyRun(const BatchRequest& request, std::uint64_t studySeed,
                                      std::int64_t index) {
    RunRecord record;
    record.Index = index;
    record.Seed = RunSeed(studySeed, index);
    SimulationOptions options = request.Options;
    StudyBinding window;
    window.Grid = request.Grid;
    RandomSource random(record.Seed);
    RunSimulation(options, record.Totals, window, random);
    if (window.OkBoxes.empty()) return record;
    if (window.OkBoxes.back().Title != kTargetReachedTitle) return std::nullopt;
    record.ReachedTarget = 1;
    return record;
}

std::int64_t RunsOfShare(const BatchRequest& request) {
    return ShareOf(request.Runs, request.Shard).count;
}

namespace {

// Hands completed runs on in index order: each waits here until the ones before it are through.
class InOrder {
public:
    // Blocks while run n would be more than kRunsAhead past the next to hand on.
    void WaitForRoom(std::int64_t n) {
        std::unique_lock lock(mutex_);
        // A short wait at a time: Ctrl-C raises its flag without waking anyone.
        while (n >= next_ + kRunsAhead && !failed_ && !Interrupted())
            room_.wait_for(lock, std::chrono::milliseconds(10));
    }

    void Put(std::int64_t n, HandOn run) {
        std::lock_guard lock(mutex_);
        waiting_.emplace(n, std::move(run));
        HandOnReady(false);
    }

    // After the last run: the runs still waiting for one that Ctrl-C stopped, in order.
    void Drain() {
        std::lock_guard lock(mutex_);
        HandOnReady(true);
    }

    bool Failed() {
        std::lock_guard lock(mutex_);
        return failed_;
    }

private:
    void HandOnReady(bool skipGaps) {
        while (!waiting_.empty() && (skipGaps || waiting_.begin()->first == next_)) {
            if (!failed_ && !waiting_.begin()->second()) failed_ = true;
            next_ = waiting_.begin()->first + 1;
            waiting_.erase(waiting_.begin());
        }
        room_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable room_;
    std::map<std::int64_t, HandOn> waiting_;
    std::int64_t next_ = 0;
    bool failed_ = false;
};

} // namespace

bool PlayStudy(const BatchRequest& request, std::uint64_t studySeed, const RunSink& sink,
               const StudyProgress& progress) {
    return PlayInIndexOrder(
        ShareOf(request.Runs, request.Shard), request.Threads,
        [&](std::int64_t index) -> std::optional<HandOn> {
            std::optional<RunRecord> record = PlayStudyRun(request, studySeed, index);
            if (!record) return std::nullopt;
            return [&sink, run = *record] { return sink(run); };
        },
        progress);
}

bool PlayInIndexOrder(const ShareOfStudy& share, unsigned threadCount, const PlayIndex& play,
                      const StudyProgress& progress) {
    const unsigned threads =
        std::max(1u, threadCount > 0 ? threadCount : std::thread::hardware_concurrency());
    InOrder inOrder;
    std::atomic<std::int64_t> next{0};
    std::atomic<std::int64_t> done{0};
    auto work = [&] {
        for (std::int64_t n = next++; n < share.count && !Interrupted(); n = next++) {
            inOrder.WaitForRoom(n);
            if (inOrder.Failed()) return;
            std::optional<HandOn> run = play(share.first + n * share.step);
            if (!run) return;
            inOrder.Put(n, std::move(*run));
            ++done;
        }
    };
    {
        std::vector<std::jthread> workers;
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back(work);
        // Short naps, so a study ends soon after its last run; a report every 25 of them.
        for (int nap = 0; done < share.count && !Interrupted() && !inOrder.Failed(); ++nap) {
            if (nap % 25 == 0) progress(done, share.count);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    } // joins
    inOrder.Drain();
    return !inOrder.Failed();
}
