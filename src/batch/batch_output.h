#pragma once
// What the batch runner prints for one run: the Results page as ID<TAB>text<TAB>caption lines,
// or one JSON object.

#include <optional>
#include <string>

#include "batch/run_expectation.h"
#include "core/memory_binding.h"
#include "core/totals.h"

// The sixteen value labels in the order they are refreshed, the cost line (690), the expected
// return, then the end message, if any, as message<TAB>title<TAB>text 1<TAB>text 2.
std::string ResultsText(const MemoryBinding& window, const RunExpectation& expectation);

// Every total under its own name (money in cents), the game counts, the end message (null when
// the run played all its weeks), the exact expected count of every match class for the draws
// played and the exact expected return per dollar.
std::string ResultsJson(const SimulationTotals& totals, const std::optional<OkBoxRecord>& message,
                        const RunExpectation& expectation);

// "$0.47": the expected return as the Results page writes money; $0.00 when nothing is spent,
// as the page shows then.
std::string ExpectedReturnText(const RunExpectation& expectation);
