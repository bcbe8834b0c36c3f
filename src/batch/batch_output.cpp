#include "batch/batch_output.h"

#include <array>

#include "batch/concat.h"
#include "batch/json_text.h"
#include "core/number_format.h"
#include "core/results.h"

namespace {

constexpr int kReturnLabel = 670; // the money back for every cost of one game

std::string TextOf(const MemoryBinding& window, int id) {
    const auto found = window.Texts.find(id);
    return found == window.Texts.end() ? std::string() : found->second;
}

std::string WithoutColon(std::string text) {
    if (text.ends_with(':')) text.pop_back();
    return text;
}

// What the label beside each value says on the Results page, worded to stand on its own
// line: the page's "times to win" beside a class's money reads as the class's winnings here.
std::string CaptionOf(const MemoryBinding& window, int id) {
    struct Caption {
        int id;
        const char* text;
    };
    static constexpr std::array<Caption, 15> kCaptions = {{
        {545, "Draws"},
        {550, "Time in Years"},
        {610, "You matched 3 numbers"},
        {615, "You matched 4 numbers"},
        {620, "You matched 5 numbers"},
        {625, "You matched 6 numbers"},
        {630, "Won with 3 numbers"},
        {635, "Won with 4 numbers"},
        {640, "Won with 5 numbers"},
        {645, "Won with 6 numbers"},
        {650, "Your Favorites Won"},
        {655, "Quick Picks Won"},
        {660, "Total Won"},
        {665, "Total Dollars Spent"},
        {675, "Your lotto money in a bank account would have paid"},
    }};
    // The return's caption is the cost line, which names the cost of one game.
    if (id == kReturnLabel) return WithoutColon(TextOf(window, kCostLineLabel));
    if (id == kCostLineLabel) return "Cost line";
    for (const Caption& caption : kCaptions)
        if (caption.id == id) return caption.text;
    return {};
}

std::string Cents(Money amount) {
    return std::to_string(amount.hundredths);
}

} // namespace

std::string ExpectedReturnText(const RunExpectation& expectation) {
    return FormatMoney(MoneyFromUnits(expectation.ReturnPerDollar.value_or(0)));
}

std::string ResultsText(const MemoryBinding& window, const RunExpectation& expectation) {
    std::string out;
    for (int id : kResultLabels)
        out += Line(std::to_string(id), TextOf(window, id), CaptionOf(window, id));
    out += Line(std::to_string(kCostLineLabel), TextOf(window, kCostLineLabel),
                CaptionOf(window, kCostLineLabel));
    out += Line("expected", ExpectedReturnText(expectation), "Expected back per $1.00");
    if (!window.OkBoxes.empty()) {
        const OkBoxRecord& box = window.OkBoxes.back();
        out += Concat({"message\t", box.Title, "\t", box.Text1, "\t", box.Text2, "\n"});
    }
    return out;
}

std::string ResultsJson(const SimulationTotals& totals, const std::optional<OkBoxRecord>& message,
                        const RunExpectation& expectation) {
    std::array<long double, 7> expected{};
    for (int m = 0; m <= 6; ++m)
        expected[m] = totals.DrawCount * expectation.MatchesPerDraw[m];
    const auto number = [](long double value) { return JsonNumber(value); };

    JsonObject json;
    json.Field("Years", JsonNumber(double{totals.Years}))
        .Field("DrawCount", JsonCount(totals.DrawCount))
        .Field("JackpotWinnings", Cents(totals.JackpotWinnings))
        .Field("TotalWon", Cents(totals.TotalWon))
        .Field("TotalSpent", Cents(totals.TotalSpent))
        .Field("BankBalance", Cents(totals.BankBalance))
        .Field("BankTooBig", JsonCount(totals.BankTooBig))
        .Field("MatchCount", JsonArray(totals.MatchCount, JsonCount))
        .Field("ClassWinnings", JsonArray(totals.ClassWinnings, Cents))
        .Field("SourceWinnings", JsonArray(totals.SourceWinnings, Cents))
        .Field("GameCount", JsonCount(totals.GameCount))
        .Field("QuickPickCount", JsonCount(totals.QuickPickCount))
        .Field("Message", message ? JsonObject()
                                        .Field("Title", JsonString(message->Title))
                                        .Field("Text1", JsonString(message->Text1))
                                        .Field("Text2", JsonString(message->Text2))
                                        .Text()
                                  : "null")
        .Field("ExpectedMatchCount", JsonArray(expected, number))
        .Field("ExpectedReturnPerDollar",
               expectation.ReturnPerDollar ? JsonNumber(*expectation.ReturnPerDollar) : "null");
    return json.Text() + "\n";
}
