#include "batch/batch_output.h"

#include <charconv>

#include "batch/concat.h"
#include "core/match_odds.h"
#include "core/results.h"

namespace {

std::string Line(int id, std::string_view text) {
    return Concat({std::to_string(id), "\t", text, "\n"});
}

std::string TextOf(const MemoryBinding& window, int id) {
    const auto found = window.Texts.find(id);
    return found == window.Texts.end() ? std::string() : found->second;
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[(c >> 4) & 0xf];
            out += kHex[c & 0xf];
        } else {
            out += c;
        }
    }
    return out + '"';
}

// The shortest text that reads back as the same double; to_chars ignores the locale.
std::string JsonNumber(double value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

template <typename Values, typename Text> std::string JsonArray(const Values& values, Text text) {
    std::string out = "[";
    for (const auto& value : values) {
        if (out.size() > 1) out += ',';
        out += text(value);
    }
    return out + ']';
}

std::string Cents(Money amount) {
    return std::to_string(amount.hundredths);
}
std::string Count(std::int64_t count) {
    return std::to_string(count);
}

} // namespace

std::string ResultsText(const MemoryBinding& window) {
    std::string out;
    for (int id : kResultLabels)
        out += Line(id, TextOf(window, id));
    out += Line(kCostLineLabel, TextOf(window, kCostLineLabel));
    if (!window.OkBoxes.empty()) {
        const OkBoxRecord& box = window.OkBoxes.back();
        out += Concat({"message\t", box.Title, "\t", box.Text1, "\t", box.Text2, "\n"});
    }
    return out;
}

std::string ResultsJson(const SimulationTotals& totals, const SimulationOptions& options,
                        const std::optional<OkBoxRecord>& message) {
    const long double checks = static_cast<long double>(totals.DrawCount) * totals.GameCount;
    const std::int32_t rangeSize = options.HighNumber - options.LowNumber + 1;
    std::array<double, 7> expected{};
    for (int m = 0; m <= 6; ++m)
        expected[m] =
            static_cast<double>(checks * MatchProbability(m, rangeSize, options.NumbersDrawn));

    std::string out = "{";
    auto field = [&out](std::string_view name, const std::string& value) {
        out += Concat({out.size() > 1 ? "," : "", JsonString(name), ":", value});
    };
    field("Years", JsonNumber(totals.Years));
    field("DrawCount", Count(totals.DrawCount));
    field("JackpotWinnings", Cents(totals.JackpotWinnings));
    field("TotalWon", Cents(totals.TotalWon));
    field("TotalSpent", Cents(totals.TotalSpent));
    field("BankBalance", Cents(totals.BankBalance));
    field("BankTooBig", Count(totals.BankTooBig));
    field("MatchCount", JsonArray(totals.MatchCount, Count));
    field("ClassWinnings", JsonArray(totals.ClassWinnings, Cents));
    field("SourceWinnings", JsonArray(totals.SourceWinnings, Cents));
    field("GameCount", Count(totals.GameCount));
    field("QuickPickCount", Count(totals.QuickPickCount));
    field("Message", message ? Concat({"{\"Title\":", JsonString(message->Title),
                                       ",\"Text1\":", JsonString(message->Text1),
                                       ",\"Text2\":", JsonString(message->Text2), "}"})
                             : "null");
    field("ExpectedMatchCount", JsonArray(expected, JsonNumber));
    return out + "}\n";
}
