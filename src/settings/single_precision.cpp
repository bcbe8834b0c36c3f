#include "settings/single_precision.h"

#include <algorithm>
#include <limits>

#include "core/number_reading.h"

float SingleInText(std::string_view text) {
    constexpr long double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(NumberInText(text), -largest, largest));
}
