#pragma once
// --series FILE: the run's yearly samples as CSV, for a spreadsheet or a plotting tool.

#include <string>
#include <vector>

#include "core/year_series.h"

// What a sample's last column holds: the money in the bank (the program's lottery), or the
// jackpot of the next draw (a rules file's, which has no bank).
enum class SeriesLast { Bank, Jackpot };

// A header line, then one line a sample: years to four decimals, then money spent, won and in
// the bank (or the jackpot) in cents ("too_big" once a total reached the end of what it can
// hold); lines end with "\n".
std::string SeriesCsv(const std::vector<YearSample>& samples, SeriesLast last = SeriesLast::Bank);

// "--series: cannot write FILE: why", said; the runner's status for it.
int SeriesWriteFailed(const std::string& path);

// False when the file cannot be written.
bool WriteSeriesCsv(const std::string& path, const std::vector<YearSample>& samples,
                    SeriesLast last = SeriesLast::Bank);
