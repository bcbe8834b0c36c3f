#include "core/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// The significant digits of |value| and the power of ten of the first one:
// value = d.ddd × 10^exponent. to_chars ignores the locale and rounds correctly.
struct ScientificDigits {
    std::string digits;
    int exponent = 0;
};

ScientificDigits SignificantDigits(long double magnitude, int count) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, count - 1);
    const std::string_view text(buffer, result.ptr - buffer);
    const std::size_t e = text.find('e');
    ScientificDigits out;
    for (char c : text.substr(0, e))
        if (c != '.') out.digits += c;
    out.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return out;
}

// |value| × 10^decimals rounded to an integer, as digits: 18 significant digits first, then a
// rest of exactly one half to the even digit.
std::string ScaledDigits(long double magnitude, int decimals) {
    if (magnitude == 0) return "0";
    const ScientificDigits sci = SignificantDigits(magnitude, 18);
    const long keep = static_cast<long>(sci.exponent) + 1 + decimals;
    if (keep >= static_cast<long>(sci.digits.size()))
        return sci.digits + std::string(keep - sci.digits.size(), '0');
    if (keep < 0) return "0";
    std::string kept = sci.digits.substr(0, keep);
    const std::string_view rest = std::string_view(sci.digits).substr(keep);
    const bool exactHalf =
        rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string_view::npos;
    const bool lastOdd = !kept.empty() && (kept.back() - '0') % 2 != 0;
    const bool roundUp = rest[0] > '5' || (rest[0] == '5' && (!exactHalf || lastOdd));
    if (roundUp) {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    return kept.empty() ? "0" : kept;
}

bool IsDigitPlace(char c) {
    return c == '#' || c == '0';
}

} // namespace

std::string FormatNumber(long double value, std::string_view mask) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    const std::size_t point = mask.find('.');
    const std::string_view integerMask = mask.substr(0, point);
    const std::string_view fractionMask =
        point == std::string_view::npos ? std::string_view{} : mask.substr(point + 1);

    int decimals = 0;
    for (char c : fractionMask)
        decimals += IsDigitPlace(c);
    int places = 0;
    int leadingOptional = -1; // places before the first "0" place
    bool grouped = false;
    for (std::size_t i = 0; i < integerMask.size(); ++i) {
        if (IsDigitPlace(integerMask[i])) {
            if (integerMask[i] == '0' && leadingOptional < 0) leadingOptional = places;
            ++places;
        } else if (integerMask[i] == ',' && i > 0 && IsDigitPlace(integerMask[i - 1])) {
            grouped = true;
        }
    }
    const int minimumDigits = leadingOptional < 0 ? 1 : places - leadingOptional;

    std::string scaled = ScaledDigits(std::fabs(value), decimals);
    if (scaled.size() < static_cast<std::size_t>(decimals) + 1)
        scaled.insert(0, decimals + 1 - scaled.size(), '0');
    std::string integerDigits = scaled.substr(0, scaled.size() - decimals);
    const std::string fractionDigits = scaled.substr(scaled.size() - decimals);
    integerDigits.erase(0,
                        std::min(integerDigits.find_first_not_of('0'), integerDigits.size() - 1));
    if (integerDigits.size() < static_cast<std::size_t>(minimumDigits))
        integerDigits.insert(0, minimumDigits - integerDigits.size(), '0');
    const bool negative = value < 0 && scaled.find_first_not_of('0') != std::string::npos;

    std::string out;
    const int digitCount = static_cast<int>(integerDigits.size());
    auto emitDigitsFromRight = [&](int fromIndex, int toIndex) { // indices counted from the right
        for (int index = fromIndex; index >= toIndex; --index) {
            if (index == digitCount - 1 && negative) out += '-';
            out += integerDigits[digitCount - 1 - index];
            if (grouped && index > 0 && index % 3 == 0) out += ',';
        }
    };
    int place = 0;
    for (std::size_t i = 0; i < integerMask.size(); ++i) {
        const char c = integerMask[i];
        if (IsDigitPlace(c)) {
            const int index = places - 1 - place;
            // The first place takes every digit the mask has no room for.
            if (place == 0)
                emitDigitsFromRight(digitCount - 1, index);
            else if (index < digitCount)
                emitDigitsFromRight(index, index);
            ++place;
        } else if (!(c == ',' && i > 0 && IsDigitPlace(integerMask[i - 1]))) {
            out += c;
        }
    }
    if (places == 0) emitDigitsFromRight(digitCount - 1, 0);

    if (point != std::string_view::npos) {
        out += '.';
        int decimal = 0;
        for (char c : fractionMask) {
            if (!IsDigitPlace(c)) {
                out += c;
                continue;
            }
            const bool restIsZero =
                fractionDigits.find_first_not_of('0', decimal) == std::string::npos;
            if (c == '0' || !restIsZero) out += fractionDigits[decimal];
            ++decimal;
        }
    }
    return out;
}

std::string FormatMoney(Money amount) {
    return FormatNumber(Units(amount), "$#,.00");
}

std::string NumberText(long double value, int significantDigits) {
    if (value == 0) return "0";
    if (!std::isfinite(value)) return FormatNumber(value, "#");
    ScientificDigits sci = SignificantDigits(std::fabs(value), significantDigits);
    sci.digits.erase(sci.digits.find_last_not_of('0') + 1);
    std::string out = value < 0 ? "-" : "";
    if (sci.exponent < 0) {
        out += '.';
        out.append(-sci.exponent - 1, '0');
        out += sci.digits;
        return out;
    }
    const std::size_t wholeDigits = static_cast<std::size_t>(sci.exponent) + 1;
    if (sci.digits.size() <= wholeDigits) {
        out += sci.digits;
        out.append(wholeDigits - sci.digits.size(), '0');
    } else {
        out += sci.digits.substr(0, wholeDigits);
        out += '.';
        out += sci.digits.substr(wholeDigits);
    }
    return out;
}
