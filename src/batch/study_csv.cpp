#include "batch/study_csv.h"

#include <charconv>
#include <string_view>

#include "batch/concat.h"
#include "core/number_format.h"

namespace {

// Every column, in file order: the one list that writing, reading and the header share.
template <typename Record, typename Visit> void VisitColumns(Record& run, Visit visit) {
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

constexpr std::string_view kTooBig = "too_big";
constexpr std::string_view kTitle = "# quorvane2-batch study";
constexpr std::string_view kEnd = "# end: ";

std::string ColumnNames() {
    std::string names;
    RunRecord run;
    VisitColumns(run, [&names](std::string_view name, auto&) {
        names += Concat({names.empty() ? "" : ",", name});
    });
    return names;
}

template <typename Number> std::string FieldText(Number value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string FieldText(Money amount) {
    return IsSaturated(amount) ? std::string(kTooBig) : FieldText(amount.hundredths);
}

// Every column as to_chars writes it, which reads back exactly (the years' float included).
std::string RowText(const RunRecord& run) {
    std::string row;
    VisitColumns(run, [&row](std::string_view, const auto& value) {
        if (!row.empty()) row += ',';
        row += FieldText(value);
    });
    return row + '\n';
}

template <typename Number> bool ReadField(std::string_view field, Number& value) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return !field.empty() && error == std::errc{} && end == field.data() + field.size();
}

bool ReadField(std::string_view field, Money& amount) {
    if (field == kTooBig) {
        amount = kMoneyMax;
        return true;
    }
    return ReadField(field, amount.hundredths) && !IsSaturated(amount);
}

bool ParseRow(std::string_view line, RunRecord& run) {
    bool good = true;
    VisitColumns(run, [&line, &good](std::string_view, auto& value) {
        const std::size_t comma = line.find(',');
        good = good && ReadField(line.substr(0, comma), value);
        line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
    });
    return good && line.empty();
}

// FNV-1a over the rows' bytes: any changed, lost or added byte changes it.
constexpr std::uint64_t kCheckStart = 14695981039346656037u;
std::uint64_t Checked(std::uint64_t check, std::string_view bytes) {
    for (char c : bytes)
        check = (check ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return check;
}

std::string Hex(std::uint64_t value) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[value & 15];
    return text;
}

std::string EndLine(std::int64_t rows, std::uint64_t check) {
    return Concat({kEnd, std::to_string(rows), " rows, check ", Hex(check), "\n"});
}

} // namespace

StudyCsvWriter::StudyCsvWriter(std::ostream& out, const StudyHeader& header)
    : out_(out), check_(kCheckStart) {
    out_ << kTitle << "\n# settings: " << header.Settings << "\n# seed: " << header.Seed
         << "\n# runs: " << header.Runs << "\n# shard: " << header.Shard.Part << '/'
         << header.Shard.Parts << '\n'
         << ColumnNames() << '\n';
}

bool StudyCsvWriter::Add(const RunRecord& run) {
    const std::string row = RowText(run);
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
        next() && line == ColumnNames();
    if (!good)
        return Problem("not what a study's CSV holds here (is it a shard written by "
                       "quorvane2-batch --shard?)");
    return {};
}

std::string StudyCsvReader::Next(RunRecord& run) {
    const std::int64_t index = header_.Shard.Part + rows_ * header_.Shard.Parts;
    std::string line;
    ++line_;
    if (!std::getline(file_, line) || line.starts_with(kEnd))
        return Problem(Concat({"run ", std::to_string(index), " is missing; the file ends"}));
    if (!ParseRow(line, run)) return Problem("is not a run");
    if (run.Index != index)
        return Problem(Concat({"holds run ", std::to_string(run.Index), " where run ",
                               std::to_string(index), " belongs"}));
    if (run.Seed != RunSeed(header_.Seed, index))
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
