#include "core/results.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/memory_binding.h"

namespace {

class OrderRecorder : public MemoryBinding {
public:
    std::vector<int> Order;
    void SetText(int id, std::string_view text) override {
        Order.push_back(id);
        MemoryBinding::SetText(id, text);
    }
};

TEST(RefreshResultsTest, WritesEveryLabelInOrder) {
    SimulationTotals totals;
    totals.DrawCount = 5928;
    totals.Years = 57.0f;
    totals.MatchCount = {10, 20, 30, 1234, 5, 1, 0};
    totals.ClassWinnings = {Money{450}, Money{6000}, Money{500050}};
    totals.SourceWinnings = {Money{6450}, Money{500050}};
    totals.TotalWon = Money{506500};
    totals.TotalSpent = Money{1185600};
    totals.BankBalance = Money{1234567};
    OrderRecorder window;
    RefreshResults(totals, window);

    EXPECT_EQ(window.Order, std::vector<int>(std::begin(kResultLabels), std::end(kResultLabels)));
    const std::map<int, std::string> expected = {
        {545, "5,928"},     {550, "57.0"},       {610, "1,234"},  {630, "$4.50"},
        {615, "5"},         {635, "$60.00"},     {620, "1"},      {640, "$5,000.50"},
        {625, "0"},         {645, "$0.00"},      {650, "$64.50"}, {655, "$5,000.50"},
        {660, "$5,065.00"}, {665, "$11,856.00"}, {670, "$0.43"},  {675, "$12,345.67"}};
    EXPECT_EQ(window.Texts, expected);
}

// The years figure carries a thousands separator: a run of 20,000,000 weeks lasts 384,615.4
// years.
TEST(RefreshResultsTest, YearsReadWithThousandsSeparators) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0.0"},        {57.0f, "57.0"},        {999.9f, "999.9"},
        {1000.0f, "1,000.0"}, {38461.5f, "38,461.5"}, {20'000'000 / 52.0f, "384,615.4"}};
    for (const auto& [years, text] : cases) {
        SimulationTotals totals;
        totals.Years = years;
        MemoryBinding window;
        RefreshResults(totals, window);
        EXPECT_EQ(window.Texts[550], text) << years;
    }
}

TEST(ReturnPerCostTest, AgreesWithTheCostLine) {
    SimulationTotals totals;
    totals.TotalWon = Money{300};
    totals.TotalSpent = Money{1000};
    EXPECT_EQ(ReturnPerCost(totals), Money{30});
    totals.CostLineAmount = Money{250}; // "For every $2.50 you spent"
    EXPECT_EQ(ReturnPerCost(totals), Money{75});
    EXPECT_EQ(CostLine(Money{250}), "For every $2.50 you spent, you got back:");
}

TEST(ReturnPerCostTest, NothingSpentShowsZero) {
    SimulationTotals totals;
    totals.TotalWon = Money{300};
    MemoryBinding window;
    RefreshResults(totals, window);
    EXPECT_EQ(window.Texts[670], "$0.00");
}

TEST(RefreshResultsTest, SaturatedAmountsAreNotShownAsAmounts) {
    SimulationTotals totals;
    totals.TotalWon = kMoneyMax;
    totals.JackpotWinnings = kMoneyMax;
    totals.TotalSpent = Money{100};
    MemoryBinding window;
    RefreshResults(totals, window);
    EXPECT_EQ(window.Texts[660], "Number too big");
    EXPECT_EQ(window.Texts[645], "Number too big");
    EXPECT_EQ(window.Texts[670], "Number too big");
}

struct BankCase {
    const char* name;
    std::int64_t hundredths;
    const char* text;
    bool latches;
};

class BankLineTest : public testing::TestWithParam<BankCase> {};

TEST_P(BankLineTest, ShowsTheBand) {
    SimulationTotals totals;
    totals.BankBalance = Money{GetParam().hundredths};
    EXPECT_EQ(BankLine(totals), GetParam().text);
    EXPECT_EQ(totals.BankTooBig != 0, GetParam().latches);
}

constexpr std::int64_t kDollar = 100;
INSTANTIATE_TEST_SUITE_P(
    Bands, BankLineTest,
    testing::Values(
        BankCase{"CentUnderAMillion", 1'000'000 * kDollar - 1, "$999,999.99", false},
        BankCase{"AMillion", 1'000'000 * kDollar, "$1 million", false},
        BankCase{"UnderTwoAndAHalf", 2'499'999 * kDollar + 99, "$2 million", false},
        BankCase{"HalfDollarUnderABillion", 1'000'000'000 * kDollar - 50, "$1,000 million", false},
        BankCase{"Billions", 123'456'789'012 * kDollar, "$123,456 million", false},
        BankCase{"ATrillion", 1'000'000'000'000 * kDollar, "$1 trillion", false},
        BankCase{"AQuadrillionLatches", 1'000'000'000'000'000 * kDollar, "$1 quadrillion", true},
        BankCase{"SaturatedLatches", kMoneyMax.hundredths, "Number too big", true},
        BankCase{"Negative", -250, "$-2.50", false}),
    [](const auto& info) { return info.param.name; });

TEST(BankLineTest, LatchHoldsUntilTheNextRun) {
    SimulationTotals totals;
    totals.BankBalance = Money{2'000'000'000'000'000 * kDollar};
    BankLine(totals);
    totals.BankBalance = Money{100};
    EXPECT_EQ(BankLine(totals), "Number too big");
}

} // namespace
