// Any bytes as a study's per-run CSV, as a shard from another machine may arrive: the reader
// either says what is wrong or reads every run of the shard and its end line, and what it read
// writes out and reads back as the same file.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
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

// The whole shard through the reader: its header, its columns and every row of the program's
// own lottery read as a run; nothing when the reader finds anything wrong.
bool ReadShard(StudyHeader& header, std::vector<RunRecord>& runs) {
    StudyCsvReader reader;
    if (!reader.Open(ScratchFile()).empty() || reader.Columns() != RunColumnNames()) return false;
    header = reader.Header();
    const StudyShard shard = header.Shard;
    const std::int64_t count = (header.Runs - shard.Part + shard.Parts - 1) / shard.Parts;
    std::string row;
    RunRecord run;
    for (std::int64_t i = 0; i < count; ++i) {
        if (!reader.Next(row).empty() || !ReadRunRow(row, run)) return false;
        runs.push_back(run);
    }
    return reader.Close().empty();
}

std::string Written(const StudyHeader& header, const std::vector<RunRecord>& runs) {
    std::ostringstream out;
    StudyCsvWriter writer(out, header);
    for (const RunRecord& run : runs)
        Check(writer.Add(run));
    Check(writer.Finish());
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteScratch(std::string(reinterpret_cast<const char*>(data), size));
    StudyHeader header;
    std::vector<RunRecord> runs;
    if (!ReadShard(header, runs)) return 0;

    const std::string written = Written(header, runs);
    WriteScratch(written);
    StudyHeader headerAgain;
    std::vector<RunRecord> again;
    Check(ReadShard(headerAgain, again));
    Check(Written(headerAgain, again) == written);
    return 0;
}
