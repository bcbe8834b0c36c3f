#pragma once
// A lottery's rules file: an INI file, read as the settings file is, that a user can write by
// hand. Every fault is refused in one line naming the file, the line and what is wrong.
//
//   [Lottery]
//   Name=5 of 69 + 1 of 26
//   Source=the operator's prize table, as published on 2024-01-01
//   TicketPrice=2.00           ; in the lottery's money, to the cent
//   DrawsPerWeek=3
//   TicketsPerDraw=10000000    ; everyone's tickets in one draw
//   JackpotStart=20000000.00
//   JackpotGrowth=34%          ; of a draw's sales, added when no one wins the jackpot
//   [Drums]
//   Drum=5 of 1-69             ; in order: balls drawn, and the range; a game picks as many
//   Drum=1 of 1-26
//   Drum=1 of the rest of drum 1   ; a bonus ball: drawn from the balls drum 1 left
//   [Tiers]
//   5+1=jackpot                ; matches per drum, in the drums' order
//   5+0=1000000.00             ; a fixed prize
//   2+0=8.3%                   ; a pool: that share of a draw's sales, split among its winners
//
// Lines starting with ";" or "#" are comments.

#include <optional>
#include <string>
#include <string_view>

#include "core/lottery_rules.h"

struct RulesReading {
    std::optional<LotteryRules> Rules;
    std::string Error; // "file:line: what is wrong", when Rules is empty
    std::string Check; // of the file's bytes, as a study's shards name the file they played
};

RulesReading ReadRulesText(std::string_view fileName, std::string bytes);
RulesReading ReadRulesFile(const std::string& path);
