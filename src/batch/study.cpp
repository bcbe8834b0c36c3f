#include "batch/study.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "batch/interruption.h"
#include "core/memory_binding.h"
#include "core/run.h"

namespace {

// Each run has its own binding: the grid, the texts and the stop request of one thread only.
class StudyBinding : public MemoryBinding {
public:
    bool Yield() override { return Interrupted(); }
    // A study keeps each run's totals, not its years.
    void YearEnded(std::int32_t, const SimulationTotals&) override {}
};

struct ShareOfStudy {
    std::int64_t first;
    std::int64_t step;
    std::int64_t count;
};

ShareOfStudy ShareOf(const BatchRequest& request) {
    const StudyShard shard = request.Shard.value_or(StudyShard{});
    const std::int64_t count =
        shard.Part < request.Runs ? (request.Runs - shard.Part + shard.Parts - 1) / shard.Parts : 0;
    return {shard.Part, shard.Parts, count};
}

} // namespace

void SortByIndex(std::vector<RunRecord>& runs) {
    std::sort(runs.begin(), runs.end(),
              [](const RunRecord& a, const RunRecord& b) { return a.Index < b.Index; });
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

std::vector<RunRecord> PlayStudy(const BatchRequest& request, std::uint64_t studySeed,
                                 const StudyProgress& progress) {
    const ShareOfStudy share = ShareOf(request);
    const unsigned threads =
        std::max(1u, request.Threads > 0 ? request.Threads : std::thread::hardware_concurrency());
    // Each thread keeps the runs it completed; memory grows with the runs done, not asked for.
    std::vector<std::vector<RunRecord>> completed(threads);
    std::atomic<std::int64_t> next{0};
    std::atomic<std::int64_t> done{0};
    auto work = [&](std::vector<RunRecord>& mine) {
        for (std::int64_t n = next++; n < share.count && !Interrupted(); n = next++) {
            std::optional<RunRecord> record =
                PlayStudyRun(request, studySeed, share.first + n * share.step);
            if (!record) return;
            mine.push_back(*record);
            ++done;
        }
    };
    {
        std::vector<std::jthread> workers;
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back(work, std::ref(completed[t]));
        // Short naps, so a study ends soon after its last run; a report every 25 of them.
        for (int nap = 0; done < share.count && !Interrupted(); ++nap) {
            if (nap % 25 == 0) progress(done, share.count);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    } // joins

    std::vector<RunRecord> played;
    played.reserve(static_cast<std::size_t>(done.load()));
    for (const auto& mine : completed)
        played.insert(played.end(), mine.begin(), mine.end());
    SortByIndex(played);
    return played;
}
