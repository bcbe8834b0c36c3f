#pragma once
// quorvane2-batch --rules: one run of a lottery's rules file, printed as text or JSON; or the
// list of the installed presets.

#include <cstdint>

#include "batch/rules_arguments.h"
#include "core/rules_expectation.h"

int PlayRulesCommand(RulesRequest& request, std::uint64_t freshSeed);

// The tickets of these games as the expectation counts them.
RulesTickets TicketsOf(const std::vector<RulesGame>& games);
