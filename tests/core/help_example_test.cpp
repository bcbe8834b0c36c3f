// The Results help page works the money back out by hand for the usual lottery and one game:
// its figures must be the ones the odds and the prize rules give, each rounded as shown, and
// its sums must add up the figures it shows.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "core/expected_return.h"
#include "core/money_rules.h"

namespace {

std::string ResultsPage() {
    std::ifstream file(QV_HELP_FOLDER "/16.html");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Games of 6 from 53 that match m of the 6 drawn, counted by hand.
long double Combinations(int n, int k) {
    long double c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}
long double ChanceOfMatching(int m) {
    return Combinations(6, m) * Combinations(47, 6 - m) / Combinations(53, 6);
}

std::string Fixed(long double value, int decimals) {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(decimals);
    text << value;
    return text.str();
}

// The text between `before` and the next `after`, from `from` on; empty when either is missing.
std::string Between(const std::string& page, const std::string& before, const std::string& after,
                    std::size_t from = 0) {
    const std::size_t start = page.find(before, from);
    if (start == std::string::npos) return "";
    const std::size_t end = page.find(after, start + before.size());
    if (end == std::string::npos) return "";
    return page.substr(start + before.size(), end - start - before.size());
}

// The "Back per $1.00" cell of a class's row: the last cell of the first row of the class that
// shows an amount.
std::string BackPerDollarShown(const std::string& page, int matches) {
    const std::string label = "<td>" + std::to_string(matches) + " numbers</td>";
    const std::string amountCell = "<td class=\"n\">$";
    for (std::size_t at = page.find(label); at != std::string::npos;
         at = page.find(label, at + 1)) {
        const std::string row = Between(page, label, "</tr>", at);
        const std::size_t cell = row.rfind(amountCell);
        if (cell != std::string::npos) return Between(row, amountCell, "</td>", cell);
    }
    return "";
}

TEST(HelpExample, LowerPrizesAreTheOddsTimesTheMeanPrizeAndAddUp) {
    const std::string page = ResultsPage();
    ASSERT_FALSE(page.empty());
    long double shownSum = 0;
    for (int matches = 3; matches <= 5; ++matches) {
        const long double back =
            MeanPrizeDollars(kPrizeBands[matches - 3]) * ChanceOfMatching(matches);
        const std::string shown = BackPerDollarShown(page, matches);
        EXPECT_EQ(shown, Fixed(back, 4)) << matches << " numbers";
        shownSum += std::stold(shown.empty() ? "0" : shown);
    }
    // "about 18.5 cents ($0.0671 + $0.0443 + $0.0737 = $0.1851)": the cents are the sum shown.
    const std::string cents = Between(page, "lower prizes alone bring back about ", " cents (");
    const std::string sum = Between(page, "cents ($0.0671 + $0.0443 + $0.0737 = $", ")");
    EXPECT_EQ(sum, Fixed(shownSum, 4));
    EXPECT_EQ(cents, Fixed(shownSum * 100, 1));
}

} // namespace
