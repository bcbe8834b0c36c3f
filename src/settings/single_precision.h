#pragma once
// Settings held in single precision (the interest rate, the window's place) read from a text.

#include <string_view>

// The number in the text as a float; beyond a float's range it gives the nearest end, so a
// damaged value such as "1e99" never becomes an undefined conversion.
float SingleInText(std::string_view text);
