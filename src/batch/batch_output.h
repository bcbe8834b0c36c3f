#pragma once
// What the batch runner prints: the Results page as ID<TAB>text lines, or one JSON object.

#include <optional>
#include <string>

#include "core/memory_binding.h"
#include "core/options.h"
#include "core/totals.h"

// The sixteen value labels in the order they are refreshed, the cost line (690), then the end
// message, if any, as message<TAB>title<TAB>text 1<TAB>text 2.
std::string ResultsText(const MemoryBinding& window);

// Every total under its own name (money in cents), the game counts, the end message (null when
// the run played all its weeks) and the exact expected count of every match class.
std::string ResultsJson(const SimulationTotals& totals, const SimulationOptions& options,
                        const std::optional<OkBoxRecord>& message);
