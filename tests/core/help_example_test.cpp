// The Results help page works the money back out by hand for the usual lottery and one game:
// its figures must be the ones the odds and the prize rules give, each rounded as shown, and
// its sums must add up the figures it shows.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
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

// The "Back per $1.00" cell of a class's row.
std::string BackPerDollarShown(const std::string& page, int matches) {
    const std::regex row("<td>" + std::to_string(matches) +
                         " numbers</td>.*?<td class=\"n\">\\$([0-9.]+)</td></tr>");
    std::smatch found;
    return std::regex_search(page, found, row) ? found[1].str() : "";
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
    const std::regex sentence("lower prizes alone bring back about ([0-9.]+) cents \\(\\$0\\.0671 "
                              "\\+ \\$0\\.0443 \\+ \\$0\\.0737 = \\$([0-9.]+)\\)");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(page, found, sentence));
    EXPECT_EQ(found[2].str(), Fixed(shownSum, 4));
    EXPECT_EQ(found[1].str(), Fixed(shownSum * 100, 1));
}

} // namespace
