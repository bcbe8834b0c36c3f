#include "batch/study_csv.h"

#include <string_view>

#include "batch/concat.h"
#include "batch/study_columns.h"
#include "core/number_format.h"

using study_columns::ReadField;

namespace {

// Every column, in file order: the one list that writing, reading and the header share.
template <typename Record> void VisitColumns(Record& run, auto visit) {
    auto& totals = run.Totals;
    visit("index", run.Index);
    visit("seed", run.Seed);
    visit("reached_target", run.ReachedTarget);
    visit("years", totals.Years);
    visit("draws", totals.DrawCount);
    visit("spent_cents", totals.TotalSpent);
    visit("won_cents", totals.TotalWon);
    visit("won_3_cents", totals.ClassWinnings[0]);
    visit("won_4_cents", totals.ClassWinnings[1]);
    visit("won_5_cents", totals.ClassWinnings[2]);
    visit("won_6_cents", totals.JackpotWinnings);
    visit("favorites_won_cents", totals.SourceWinnings[0]);
    visit("quick_picks_won_cents", totals.SourceWinnings[1]);
    visit("bank_cents", totals.BankBalance);
    visit("bank_too_big", totals.BankTooBig);
    constexpr const char* kMatched[] = {"matched_0", "matched_1", "matched_2", "matched_3",
                                        "matched_4", "matched_5", "matched_6"};
    for (int m = 0; m <= 6; ++m)
        visit(kMatched[m], totals.MatchCount[m]);
    visit("games", totals.GameCount);
    visit("quick_picks", totals.QuickPickCount);
    visit("cost_line_cents", totals.CostLineAmount);
}

constexpr std::string_view kTitle = "# quorvane2-batch study";
constexpr std::string_view kEnd = "# end: ";
constexpr std::string_view kRulesLine = "# rules: ";

std::string EndLine(std::int64_t rows, std::uint64_t check) {
    return Concat({kEnd, std::to_string(rows), " rows, check ", Hex(check), "\n"});
}

} // namespace

std::string RunColumnNames() {
    RunRecord run;
    return ColumnNames([&run](auto visit) { VisitColumns(run, visit); });
}

std::string RunRow(const RunRecord& run) {
    return RowText([&run](auto visit) { VisitColumns(run, visit); });
}

bool ReadRunRow(std::string_view line, RunRecord& run) {
    return ReadRow(line, [&run](auto visit) { VisitColumns(run, visit); });
}

StudyCsvWriter::StudyCsvWriter(std::ostream& out, const StudyHeader& header,
                               const std::string& columns)
    : out_(out), check_(kCheckStart) {
    out_ << kTitle << "\n# settings: " << header.Settings << "\n# seed: " << header.Seed
         << "\n# runs: " << header.Runs << "\n# shard: " << header.Shard.Part << '/'
         << header.Shard.Parts << '\n';
    if (!header.Rules.empty()) out_ << kRulesLine << header.Rules << '\n';
    out_ << columns << '\n';
}

bool StudyCsvWriter::AddRow(std::string_view row) {
    check_ = Checked(check_, row);
    ++rows_;
    return static_cast<bool>(out_ << row);
}

bool StudyCsvWriter::Finish() {
    return static_cast<bool>(out_ << EndLine(rows_, check_)) && out_.flush();
}

std::string StudyCsvReader::Problem(std::string_view what) const {
    return Concat({Quoted(path_), " line ", std::to_string(line_), ": ", what});
}

std::string StudyCsvReader::Open(const std::string& path) {
    path_ = path;
    check_ = kCheckStart;
    file_.open(path, std::ios::binary);
    if (!file_) return Concat({"cannot read ", Quoted(path)});
    // Each header line: its name, then the value read by `read`.
    std::string line;
    auto next = [&] {
        ++line_;
        return static_cast<bool>(std::getline(file_, line));
    };
    auto field = [&](std::string_view name, auto read) {
        const std::string prefix = Concat({"# ", name, ": "});
        return next() && line.starts_with(prefix) &&
               read(std::string_view(line).substr(prefix.size()));
    };
    const bool good =
        next() && line == kTitle &&
        field("settings",
              [&](std::string_view v) {
                  header_.Settings = v;
                  return true;
              }) &&
        field("seed", [&](std::string_view v) { return ReadField(v, header_.Seed); }) &&
        field("runs",
              [&](std::string_view v) {
                  return ReadField(v, header_.Runs) && header_.Runs >= 1 &&
                         header_.Runs <= kMostRuns;
              }) &&
        field("shard",
              [&](std::string_view v) {
                  const std::size_t slash = v.find('/');
                  return slash != std::string_view::npos &&
                         ReadField(v.substr(0, slash), header_.Shard.Part) &&
                         ReadField(v.substr(slash + 1), header_.Shard.Parts) &&
                         header_.Shard.Part >= 0 && header_.Shard.Part < header_.Shard.Parts;
              }) &&
        next();
    // A rules study names its rules file's check before the columns.
    if (good && line.starts_with(kRulesLine)) {
        header_.Rules = line.substr(kRulesLine.size());
        next();
    }
    columns_ = line;
    if (!good || !columns_.starts_with("index,seed,"))
        return Problem("not what a study's CSV holds here (is it a shard written by "
                       "quorvane2-batch --shard?)");
    return {};
}

std::string StudyCsvReader::Next(std::string& line) {
    const std::int64_t index = header_.Shard.Part + rows_ * header_.Shard.Parts;
    ++line_;
    if (!std::getline(file_, line) || line.starts_with(kEnd))
        return Problem(Concat({"run ", std::to_string(index), " is missing; the file ends"}));
    // Every kind of run starts its row with its index and its seed.
    std::int64_t rowIndex = 0;
    std::uint64_t rowSeed = 0;
    const std::size_t comma = line.find(',');
    const std::string_view rest =
        comma == std::string::npos ? std::string_view() : std::string_view(line).substr(comma + 1);
    if (!study_columns::ReadField(std::string_view(line).substr(0, comma), rowIndex) ||
        !study_columns::ReadField(rest.substr(0, rest.find(',')), rowSeed))
        return Problem("is not a run");
    if (rowIndex != index)
        return Problem(Concat({"holds run ", std::to_string(rowIndex), " where run ",
                               std::to_string(index), " belongs"}));
    if (rowSeed != RunSeed(header_.Seed, index))
        return Problem("the run's seed is not the study's for its index");
    check_ = Checked(check_, line + '\n');
    ++rows_;
    return {};
}

std::string StudyCsvReader::Close() {
    std::string line;
    ++line_;
    if (!std::getline(file_, line) || !line.starts_with(kEnd))
        return Problem("more rows than the study's runs, or no end line (was it cut short?)");
    if (line + '\n' != EndLine(rows_, check_))
        return Problem("the rows do not match the file's check (was it changed?)");
    if (std::getline(file_, line)) return Problem("text after the end line");
    return {};
}
