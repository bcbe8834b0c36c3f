#include "batch/series_csv.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "batch/concat.h"
#include "batch/failure.h"
#include "core/number_format.h"

namespace {

// Cents, as every other output of the runner; a total that reached the end of what Money
// holds is no longer the amount, and says so.
std::string Cents(Money amount) {
    return IsSaturated(amount) ? "too_big" : std::to_string(amount.hundredths);
}

} // namespace

std::string SeriesCsv(const std::vector<YearSample>& samples, SeriesLast last) {
    const bool bank = last == SeriesLast::Bank;
    std::string out =
        Concat({"years,spent_cents,won_cents,", bank ? "bank_cents" : "jackpot_cents", "\n"});
    for (const YearSample& sample : samples)
        out += Concat({FormatNumber(sample.Years, "0.0000"), ",", Cents(sample.Spent), ",",
                       Cents(sample.Won), ",", Cents(bank ? sample.Bank : sample.Jackpot), "\n"});
    return out;
}

bool WriteSeriesCsv(const std::string& path, const std::vector<YearSample>& samples,
                    SeriesLast last) {
    std::ofstream file(path, std::ios::binary);
    file << SeriesCsv(samples, last);
    file.close();
    return !file.fail();
}

int SeriesWriteFailed(const std::string& path) {
    return Fail(Concat({"--series: cannot write ", Quoted(path), ": ", std::strerror(errno)}));
}
