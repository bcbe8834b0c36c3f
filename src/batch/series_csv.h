#pragma once
// --series FILE: the run's yearly samples as CSV, for a spreadsheet or a plotting tool.

#include <string>
#include <vector>

#include "core/year_series.h"

// A header line, then one line a sample: years to four decimals, then money spent, won and in
// the bank in cents ("too_big" once a total reached the end of what it can hold); lines end
// with "\n".
std::string SeriesCsv(const std::vector<YearSample>& samples);

// False when the file cannot be written.
bool WriteSeriesCsv(const std::string& path, const std::vector<YearSample>& samples);
