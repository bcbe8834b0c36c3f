#pragma once
// The Results page: the sixteen value labels, and the cost line written when a run starts.

#include <string>
#include <string_view>

#include "core/money.h"
#include "core/totals.h"
#include "core/window_binding.h"

// The value labels in the order they are written.
inline constexpr int kResultLabels[16] = {545, 550, 610, 630, 615, 635, 620, 640,
                                          625, 645, 650, 655, 660, 665, 670, 675};
inline constexpr int kCostLineLabel = 690;

// What an amount past what the program can count reads as.
inline constexpr std::string_view kTooBig = "Number too big";

// Writes all sixteen labels; may latch BankTooBig.
void RefreshResults(SimulationTotals& totals, WindowBinding& window);

// A saturated total is no longer the true amount, so it is never shown as one: "Number too big".
std::string MoneyText(Money amount);

std::string CostLine(Money costToPlay); // "For every $1.00 you spent, you got back:"
std::string BankLine(SimulationTotals& totals);
Money ReturnPerCost(const SimulationTotals& totals);
