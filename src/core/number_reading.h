#pragma once
// The number in a text, read the way every box, cell and settings value is read: leading
// blanks (space, tab, line feed) skipped, then "&H", "&O", "&Q", "&B" or "&" and an octal digit
// for another base, else the longest leading decimal number (sign, digits, point, digits, an
// exponent after E or D); 0 when the text does not begin with a number.

#include <cstddef>
#include <cstdint>
#include <string_view>

struct NumberReading {
    long double value = 0;
    std::size_t end = 0; // where the number ends in the text; 0: no number
};

NumberReading ReadNumber(std::string_view text);
long double NumberInText(std::string_view text);

// To the nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4); values
// beyond the type's range give its nearest end, NaN gives 0.
std::int64_t RoundHalfEven(long double value);
std::int32_t RoundHalfEven32(long double value);

// The number in a text, rounded: how a game cell or an option box is read.
std::int64_t RoundedNumberInText(std::string_view text);
