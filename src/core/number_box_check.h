#pragma once
// The verdict on a game number box when it is left: what the box shall hold and what to tell
// the user. The window only carries it out (beep, message, text, focus).

#include <array>
#include <cstdint>
#include <string>

#include "core/game_grid.h"

enum class NumberBoxOutcome {
    Empty,      // no number, or 0 or less: emptied silently
    OutOfRange, // emptied after the message; the focus goes back to the box
    Repeat,     // the row already holds it: emptied after the message; focus back
    Accepted,   // rewritten with two digits at least
};

struct NumberBoxVerdict {
    NumberBoxOutcome Outcome = NumberBoxOutcome::Empty;
    std::string BoxText;      // what the box holds afterwards: "" or "07"
    std::string MessageTitle; // empty: no message
    std::string MessageText1;
    std::string MessageText2;
};

// rowTexts: the six boxes of the row as they stand; cell: the box that was left (0..5).
NumberBoxVerdict CheckNumberBox(const std::array<std::string, kRowCells>& rowTexts, int cell,
                                std::int32_t lowNumber, std::int32_t highNumber);
