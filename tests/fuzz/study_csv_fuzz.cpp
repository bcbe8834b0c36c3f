// Any bytes as a study's per-run CSV, as a shard from another machine may arrive: the reader
// either says what is wrong or reads one run per line after the header, and the runs it read
// write out and read back as the same runs.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "batch/study_csv.h"

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

// One scratch file for the whole session, in memory (on disk, writing it takes most of the
// fuzzer's time), removed when the fuzzer exits.
const std::string& ScratchFile() {
    static const std::string path = [] {
        char name[] = "/dev/shm/study_csv_fuzz.XXXXXX";
        const int descriptor = mkstemp(name);
        Check(descriptor >= 0);
        close(descriptor);
        return std::string(name);
    }();
    static const struct Remover {
        ~Remover() { std::remove(path.c_str()); }
    } remover;
    return path;
}

void WriteScratch(const std::string& bytes) {
    std::ofstream file(ScratchFile(), std::ios::binary | std::ios::trunc);
    file << bytes;
    Check(static_cast<bool>(file.flush()));
}

// Lines as a line reader sees them: split at each line feed, the last one unfinished or not.
std::size_t LineCount(const std::string& bytes) {
    std::size_t lines = 0;
    for (char c : bytes)
        lines += c == '\n';
    return lines + (!bytes.empty() && bytes.back() != '\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    WriteScratch(bytes);
    std::vector<RunRecord> runs;
    const std::string problem = ReadRunsCsv(ScratchFile(), runs);
    if (!problem.empty()) return 0;
    Check(runs.size() + 1 == LineCount(bytes));

    const std::string written = RunsCsv(runs);
    WriteScratch(written);
    std::vector<RunRecord> again;
    Check(ReadRunsCsv(ScratchFile(), again).empty());
    Check(RunsCsv(again) == written);
    return 0;
}
