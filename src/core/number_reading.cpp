#include "core/number_reading.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int DigitValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

NumberReading ReadInBase(std::string_view text, std::size_t start, int base) {
    long double value = 0;
    std::size_t i = start;
    for (; i < text.size() && DigitValue(text[i]) < base; ++i)
        value = value * base + DigitValue(text[i]);
    if (i == start) return {};
    return {value, i};
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

// The order of magnitude of a number too large or too small for long double, from its text:
// positive means it overflowed.
long long MagnitudeOrder(std::string_view mantissa, std::string_view exponent) {
    long long order = 0;
    for (char c : exponent.substr(exponent.empty() ? 0 : 1)) {
        if (IsDigit(c) && order < 1'000'000'000) order = order * 10 + (c - '0');
    }
    if (!exponent.empty() && exponent[1] == '-') order = -order;
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::size_t firstSignificant = whole.find_first_not_of('0');
    if (firstSignificant != std::string_view::npos)
        return order + static_cast<long long>(whole.size() - firstSignificant);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
    return order - static_cast<long long>(fraction.find_first_not_of('0'));
}

NumberReading ReadDecimal(std::string_view text, std::size_t start) {
    std::size_t i = start;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t mantissaStart = i;
    i = SkipDigits(text, i);
    bool anyDigit = i > mantissaStart;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = i + 1;
        const std::size_t fractionEnd = SkipDigits(text, fractionStart);
        if (fractionEnd > fractionStart || anyDigit) i = fractionEnd;
        anyDigit = anyDigit || fractionEnd > fractionStart;
    }
    if (!anyDigit) return {};
    const std::string_view mantissa = text.substr(mantissaStart, i - mantissaStart);

    // An exponent counts only with at least one digit: "1e" is the number 1.
    std::string exponent;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        std::string sign = "+";
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) sign = text[j++];
        const std::size_t digitsEnd = SkipDigits(text, j);
        if (digitsEnd > j) {
            exponent = "e" + sign + std::string(text.substr(j, digitsEnd - j));
            i = digitsEnd;
        }
    }

    // from_chars reads "." and "e" whatever the locale, which strtold would not.
    std::string number(mantissa);
    number += exponent;
    long double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range)
        value = MagnitudeOrder(mantissa, exponent) > 0
                    ? std::numeric_limits<long double>::infinity()
                    : 0.0L;
    return {negative ? -value : value, i};
}

template <typename Integer> Integer RoundSaturating(long double value) {
    if (std::isnan(value)) return 0;
    const long double rounded = std::nearbyint(value); // the default mode rounds ties to even
    constexpr Integer kMax = std::numeric_limits<Integer>::max();
    constexpr Integer kMin = std::numeric_limits<Integer>::min();
    if (rounded >= static_cast<long double>(kMax)) return kMax;
    if (rounded <= static_cast<long double>(kMin)) return kMin;
    return static_cast<Integer>(rounded);
}

} // namespace

NumberReading ReadNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    if (i < text.size() && text[i] == '&') {
        if (i + 1 >= text.size()) return {};
        switch (text[i + 1]) {
        case 'H':
        case 'h': return ReadInBase(text, i + 2, 16);
        case 'B':
        case 'b': return ReadInBase(text, i + 2, 2);
        case 'O':
        case 'o':
        case 'Q':
        case 'q': return ReadInBase(text, i + 2, 8);
        default: return ReadInBase(text, i + 1, 8);
        }
    }
    return ReadDecimal(text, i);
}

long double NumberInText(std::string_view text) {
    return ReadNumber(text).value;
}

std::int64_t RoundHalfEven(long double value) {
    return RoundSaturating<std::int64_t>(value);
}

std::int32_t RoundHalfEven32(long double value) {
    return RoundSaturating<std::int32_t>(value);
}

std::int64_t RoundedNumberInText(std::string_view text) {
    return RoundHalfEven(NumberInText(text));
}
