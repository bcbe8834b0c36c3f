#pragma once
// The texts of numbers. They always use "," for thousands and "." for the decimal point,
// whatever the locale.

#include <string>
#include <string_view>

#include "core/money.h"

// The number by a mask of digit places: "#" shows a digit only where the number has one, "0"
// always shows one; "," after a digit place groups the integer part by threes; "." is the
// decimal point; any other character shows as it stands. The number is taken to 18
// significant digits, then rounded to the mask's decimals, a rest of exactly one half to the
// even digit. The integer part shows at least one digit and every digit it has; a negative
// number shows "-" before its first digit, a number that rounds to zero shows no sign.
std::string FormatNumber(long double value, std::string_view mask);

std::string FormatMoney(Money amount); // "$#,.00": $2,964.00

// Plain decimal notation, no exponent, no filler and no zero before the point: 53, 1.5, .5.
std::string NumberText(long double value, int significantDigits = 15);
