#pragma once
// What the batch runner prints for one run: the Results page as ID<TAB>text<TAB>caption lines,
// or one JSON object.

#include <cstdint>
#include <optional>
#include <string>

#include "batch/run_expectation.h"
#include "core/memory_binding.h"
#include "core/totals.h"

// What a run or a study was played with: enough to play it again.
struct RunIdentity {
    std::uint64_t Seed = 0;
    std::string Settings; // as SettingsArguments writes them
};

// Name<TAB>value<TAB>caption lines: the seed and the settings, the sixteen value labels in the
// order they are refreshed (draws, years, matched3, won3, ...), the cost line, the expected
// return, then the end message, if any, as message<TAB>title<TAB>text 1<TAB>text 2.
std::string ResultsText(const MemoryBinding& window, const RunExpectation& expectation,
                        const RunIdentity& identity);

// The seed (a string: 64 bits are more than many readers keep in a number) and the settings,
// every total under its own name (money in cents; null for a total too big to hold, named in
// TooBig), the game counts, the end message (null when the run played all its weeks), the
// exact expected count of every match class for the draws played, the exact expected return
// per dollar and whether it assumes every week played (it does when --stop-on may end the run).
std::string ResultsJson(const SimulationTotals& totals, const std::optional<OkBoxRecord>& message,
                        const RunExpectation& expectation, const RunIdentity& identity);

// "$0.47": the expected return as the Results page writes money; when nothing is spent there
// is none, and the text says so.
std::string ExpectedReturnText(const RunExpectation& expectation);
// "Expected back per $1.00", and what the figure assumes when --stop-on may end the run.
std::string ExpectedReturnCaption(const RunExpectation& expectation);

std::string SeedLine(std::uint64_t seed);
std::string SettingsLine(const std::string& settings);
