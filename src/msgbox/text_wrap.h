#pragma once
// Word wrapping of a message box text to a width in cells.

#include <functional>
#include <string>
#include <string_view>

using TextWidth = std::function<float(std::string_view text)>; // cells, in the text's font

// Breaks each "|" paragraph into lines no wider than `width` where blanks allow, joining the
// lines with "|"; the result always ends with "|". A word wider than the width stands
// alone on its line, unbroken.
std::string WrapText(std::string_view text, float width, const TextWidth& measure);
