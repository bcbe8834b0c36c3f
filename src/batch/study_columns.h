#pragma once
// The columns of a study's CSV rows, whatever record a kind of run gives: a record is described
// once by a function that visits each column with its name and its value, and that one list
// writes the header, writes a row and reads it back.
//
//   auto columns = [&run](auto visit) { visit("index", run.Index); ... };
//
// Numbers are written as to_chars writes them, which reads back exactly (a float's included);
// money in cents, "too_big" for an amount that reached the end of what Money holds.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/money.h"

namespace study_columns {

inline constexpr std::string_view kTooBig = "too_big";

template <typename Number> std::string FieldText(Number value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

inline std::string FieldText(Money amount) {
    return IsSaturated(amount) ? std::string(kTooBig) : FieldText(amount.hundredths);
}

inline std::string FieldText(bool value) {
    return value ? "1" : "0";
}

template <typename Number> bool ReadField(std::string_view field, Number& value) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return !field.empty() && error == std::errc{} && end == field.data() + field.size();
}

inline bool ReadField(std::string_view field, Money& amount) {
    if (field == kTooBig) {
        amount = kMoneyMax;
        return true;
    }
    return ReadField(field, amount.hundredths) && !IsSaturated(amount);
}

inline bool ReadField(std::string_view field, bool& value) {
    value = field == "1";
    return field == "0" || field == "1";
}

} // namespace study_columns

template <typename Columns> std::string ColumnNames(Columns columns) {
    std::string names;
    columns([&names](std::string_view name, const auto&) {
        if (!names.empty()) names += ',';
        names += name;
    });
    return names;
}

// One row, ending with "\n".
template <typename Columns> std::string RowText(Columns columns) {
    std::string row;
    columns([&row](std::string_view, const auto& value) {
        if (!row.empty()) row += ',';
        row += study_columns::FieldText(value);
    });
    return row + '\n';
}

// False when the line is not a row of these columns.
template <typename Columns> bool ReadRow(std::string_view line, Columns columns) {
    bool good = true;
    columns([&line, &good](std::string_view, auto& value) {
        const std::size_t comma = line.find(',');
        good = good && study_columns::ReadField(line.substr(0, comma), value);
        line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
    });
    return good && line.empty();
}
