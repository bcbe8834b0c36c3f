#include "core/number_box_check.h"

#include "core/number_format.h"
#include "core/number_reading.h"

NumberBoxVerdict CheckNumberBox(const std::array<std::string, kRowCells>& rowTexts, int cell,
                                std::int32_t lowNumber, std::int32_t highNumber) {
    const std::int64_t value = RoundedNumberInText(rowTexts[cell]);
    if (value <= 0) return {};
    if (value < lowNumber || value > highNumber)
        return {NumberBoxOutcome::OutOfRange, "", "Number Out of Range",
                "Numbers must be between " + NumberText(lowNumber) + " and " +
                    NumberText(highNumber) + " inclusive.",
                "Please try again"};
    // The other boxes are compared as they read, unrounded: "7.5" is no repeat of 8.
    for (int other = 0; other < kRowCells; ++other) {
        if (other != cell && NumberInText(rowTexts[other]) == static_cast<long double>(value))
            return {NumberBoxOutcome::Repeat, "", "Duplicate Number",
                    "The number " + NumberText(value) + " is already present in this game", ""};
    }
    return {NumberBoxOutcome::Accepted, FormatNumber(value, "00"), "", "", ""};
}
