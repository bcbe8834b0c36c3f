#include "batch/series_csv.h"

#include <fstream>

#include "batch/concat.h"
#include "core/number_format.h"

namespace {

// Exact to the cent at any size (a latched bank balance has 19 digits); the totals of a run
// are never negative.
std::string Dollars(Money amount) {
    const std::int64_t cents = amount.hundredths % 100;
    return Concat(
        {std::to_string(amount.hundredths / 100), cents < 10 ? ".0" : ".", std::to_string(cents)});
}

} // namespace

std::string SeriesCsv(const std::vector<YearSample>& samples) {
    std::string out = "Years,Spent,Won,BankBalance\n";
    for (const YearSample& sample : samples)
        out += Concat({FormatNumber(sample.Years, "0.0000"), ",", Dollars(sample.Spent), ",",
                       Dollars(sample.Won), ",", Dollars(sample.Bank), "\n"});
    return out;
}

bool WriteSeriesCsv(const std::string& path, const std::vector<YearSample>& samples) {
    std::ofstream file(path, std::ios::binary);
    file << SeriesCsv(samples);
    file.close();
    return !file.fail();
}
