#include "batch/batch_output.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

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

// Each value label's name on its output line and what the label beside it on the Results page
// says, worded to stand on its own line: the page's "times to win" beside a class's money reads
// as the class's winnings here.
struct LabelLine {
    int id;
    const char* name;
    const char* caption;
};
constexpr std::array<LabelLine, 17> kLabelLines = {{
    {545, "draws", "Draws"},
    {550, "years", "Time in Years"},
    {610, "matched3", "You matched 3 numbers"},
    {615, "matched4", "You matched 4 numbers"},
    {620, "matched5", "You matched 5 numbers"},
    {625, "matched6", "You matched 6 numbers"},
    {630, "won3", "Won with 3 numbers"},
    {635, "won4", "Won with 4 numbers"},
    {640, "won5", "Won with 5 numbers"},
    {645, "won6", "Won with 6 numbers"},
    {650, "favorites_won", "Your Favorites Won"},
    {655, "quick_picks_won", "Quick Picks Won"},
    {660, "won", "Total Won"},
    {665, "spent", "Total Dollars Spent"},
    {kReturnLabel, "return", ""}, // the cost line, which names the cost of one game
    {675, "bank", "Your lotto money in a bank account would have paid"},
    {kCostLineLabel, "cost_line", "Cost line"},
}};

std::string LabelOutputLine(const MemoryBinding& window, int id) {
    for (const LabelLine& label : kLabelLines)
        if (label.id == id)
            return Line(label.name, TextOf(window, id),
                        id == kReturnLabel ? WithoutColon(TextOf(window, kCostLineLabel))
                                           : label.caption);
    return {};
}

// Cents, or null for a total that reached the end of what Money holds: no longer the amount.
std::string Cents(Money amount) {
    return IsSaturated(amount) ? "null" : std::to_string(amount.hundredths);
}

} // namespace

std::string ExpectedReturnText(const RunExpectation& expectation) {
    return expectation.ReturnPerDollar ? FormatMoney(MoneyFromUnits(*expectation.ReturnPerDollar))
                                       : "none: nothing is spent";
}

std::string ExpectedReturnCaption(const RunExpectation& expectation) {
    return expectation.StopOn > 0
               ? Concat({"Expected back per $1.00 if every week is played (--stop-on ",
                         std::to_string(expectation.StopOn), " may end the run sooner)"})
               : "Expected back per $1.00";
}

std::string SeedLine(std::uint64_t seed) {
    return Line("seed", std::to_string(seed), "Seed: --seed with it and the settings replays this");
}

std::string SettingsLine(const std::string& settings) {
    return Line("settings", settings, "Settings in effect");
}

std::string ResultsText(const MemoryBinding& window, const RunExpectation& expectation,
                        const RunIdentity& identity) {
    std::string out = SeedLine(identity.Seed) + SettingsLine(identity.Settings);
    for (int id : kResultLabels)
        out += LabelOutputLine(window, id);
    out += LabelOutputLine(window, kCostLineLabel);
    out += Line("expected", ExpectedReturnText(expectation), ExpectedReturnCaption(expectation));
    if (!window.OkBoxes.empty()) {
        const OkBoxRecord& box = window.OkBoxes.back();
        out += Concat({"message\t", box.Title, "\t", box.Text1, "\t", box.Text2, "\n"});
    }
    return out;
}

std::string ResultsJson(const SimulationTotals& totals, const std::optional<OkBoxRecord>& message,
                        const RunExpectation& expectation, const RunIdentity& identity) {
    std::array<long double, 7> expected{};
    for (int m = 0; m <= 6; ++m)
        expected[m] = totals.DrawCount * expectation.MatchesPerDraw[m];
    const auto number = [](long double value) { return JsonNumber(value); };

    const std::pair<const char*, Money> amounts[] = {
        {"JackpotWinnings", totals.JackpotWinnings}, {"TotalWon", totals.TotalWon},
        {"TotalSpent", totals.TotalSpent},           {"BankBalance", totals.BankBalance},
        {"ClassWinnings", totals.ClassWinnings[0]},  {"ClassWinnings", totals.ClassWinnings[1]},
        {"ClassWinnings", totals.ClassWinnings[2]},  {"SourceWinnings", totals.SourceWinnings[0]},
        {"SourceWinnings", totals.SourceWinnings[1]}};
    std::vector<std::string> tooBig;
    for (const auto& [name, amount] : amounts)
        if (IsSaturated(amount) && std::ranges::find(tooBig, name) == tooBig.end())
            tooBig.emplace_back(name);

    JsonObject json;
    json.Field("Seed", JsonString(std::to_string(identity.Seed)))
        .Field("Settings", JsonString(identity.Settings))
        .Field("MoneyUnit", JsonString("cents"))
        .Field("Years", JsonNumber(double{totals.Years}))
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
        .Field("TooBig", JsonArray(tooBig, JsonString))
        .Field("ExpectedMatchCount", JsonArray(expected, number))
        .Field("ExpectedReturnPerDollar",
               expectation.ReturnPerDollar ? JsonNumber(*expectation.ReturnPerDollar) : "null")
        .Field("ExpectedReturnAssumesEveryWeek", expectation.StopOn > 0 ? "true" : "false");
    return json.Text() + "\n";
}
