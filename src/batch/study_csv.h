#pragma once
// A study's runs as CSV, one line each: its index, its seed, whether it reached the target and
// every total (money in cents; "too_big" for a total that reached the end of what it can hold),
// for people who analyse in their own tools and for merging the shards of a study that several
// machines played.
//
// The file says what it holds. Lines starting with "#" before the column names give the
// settings, the study's seed, its runs and which shard this is (and, for a lottery of a rules
// file, a check of that file's bytes); the last line counts the rows
// and carries a check of their bytes, so a merge can refuse a file that was cut short, changed
// or made for another study:
//
//   # quorvane2-batch study
//   # settings: --weeks 500 ... --game QP
//   # seed: 42
//   # runs: 60
//   # shard: 0/3
//   index,seed,reached_target,...          (every kind of run starts with index and seed)
//   0,...
//   # end: 20 rows, check 8c1f0e2a4b3d5f61

#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>

#include "batch/batch_arguments.h"
#include "batch/byte_check.h"
#include "batch/study.h"

struct StudyHeader {
    std::string Settings; // as SettingsArguments writes them
    std::uint64_t Seed = 0;
    std::int64_t Runs = 0; // of the whole study
    StudyShard Shard;      // 0/1: the whole study
    std::string Rules;     // a rules file's study: the check of the file's bytes; else empty
};

// The program's own lottery: a run's columns, its row and the row read back.
std::string RunColumnNames();
std::string RunRow(const RunRecord& run);
bool ReadRunRow(std::string_view line, RunRecord& run);

// Writes the header block, then a line a run as they come, then the end line.
class StudyCsvWriter {
public:
    StudyCsvWriter(std::ostream& out, const StudyHeader& header,
                   const std::string& columns = RunColumnNames());
    bool AddRow(std::string_view row); // one line; false once the stream failed
    bool Add(const RunRecord& run) { return AddRow(RunRow(run)); }
    bool Finish(); // the end line and a flush; false when anything failed

private:
    std::ostream& out_;
    std::int64_t rows_ = 0;
    std::uint64_t check_;
};

// Reads one file written by StudyCsvWriter, row by row, checking each row against the header
// (its index is the shard's next, its seed the study's) and the end line against the rows.
class StudyCsvReader {
public:
    // Says what is wrong with the file's header block, or nothing.
    std::string Open(const std::string& path);
    const StudyHeader& Header() const { return header_; }
    const std::string& Columns() const { return columns_; }
    // The shard's next row; says what is wrong when there is none or it is not the right one.
    std::string Next(std::string& row);
    // After the last run: says what is wrong when the file holds more, or its end line is
    // missing or does not match.
    std::string Close();
    // "FILE line N: what", at the row read last.
    std::string Problem(std::string_view what) const;

private:
    std::string path_;
    std::ifstream file_;
    StudyHeader header_;
    std::string columns_;
    std::int64_t rows_ = 0;
    std::int64_t line_ = 0;
    std::uint64_t check_;
};
