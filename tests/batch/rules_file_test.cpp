#include "batch/rules_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "batch/concat.h"
#include "batch/rules_arguments.h"
#include "batch/rules_output.h"
#include "core/tier_odds.h"

namespace {

LotteryRules Preset(const std::string& name) {
    const RulesReading reading = ReadRulesFile(Concat({QV_RULES_SOURCE_DIR, "/", name, ".ini"}));
    EXPECT_TRUE(reading.Rules) << reading.Error;
    return reading.Rules.value_or(LotteryRules{});
}

// Odds as the operators publish them, "1 in N", N to the digits they print: each tier's and
// the overall odds must lie within one unit of the last digit published (operators round
// some figures up, 55,491.33 printed as 55,492, others to the nearest).
struct PublishedOdds {
    const char* preset;
    std::vector<std::pair<const char*, const char*>> tiers; // name, "1 in" figure
    const char* overall;
};
const PublishedOdds kPublished[] = {
    {"5-of-69+1-of-26",
     {{"5+1", "292201338"},
      {"5+0", "11688053.52"},
      {"4+1", "913129.18"},
      {"4+0", "36525.17"},
      {"3+1", "14494.11"},
      {"3+0", "579.76"},
      {"2+1", "701.33"},
      {"1+1", "91.98"},
      {"0+1", "38.32"}},
     "24.87"},
    {"5-of-50+2-of-12",
     {{"5+2", "139838160"},
      {"5+1", "6991908"},
      {"5+0", "3107515"},
      {"4+2", "621503"},
      {"4+1", "31075"},
      {"3+2", "14125"},
      {"4+0", "13811"},
      {"2+2", "985"},
      {"3+1", "706"},
      {"3+0", "314"},
      {"1+2", "188"},
      {"2+1", "49"},
      {"2+0", "22"}},
     "13"},
    {"6-of-49+bonus",
     {{"6+*", "13983816"},
      {"5+1", "2330636"},
      {"5+0", "55492"},
      {"4+*", "1033"},
      {"3+*", "56.7"},
      {"2+1", "81.2"},
      {"2+0", "8.3"}},
     "6.6"},
};

void ExpectPublished(long double chance, const std::string& published, const std::string& what) {
    const std::size_t point = published.find('.');
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(published.size() - point - 1);
    const long double unit = std::pow(10.0L, -decimals);
    EXPECT_LT(std::fabs(1 / chance - std::stold(published)), unit)
        << what << ": 1 in " << static_cast<double>(1 / chance) << ", published 1 in " << published;
}

TEST(RulesPresetTest, TierOddsAreThePublishedOnes) {
    for (const PublishedOdds& published : kPublished) {
        const LotteryRules rules = Preset(published.preset);
        const std::vector<long double> odds = TierOdds(rules);
        ASSERT_EQ(rules.Tiers.size(), published.tiers.size()) << published.preset;
        for (std::size_t t = 0; t < odds.size(); ++t) {
            EXPECT_EQ(rules.Tiers[t].Name, published.tiers[t].first) << published.preset;
            ExpectPublished(odds[t], published.tiers[t].second,
                            Concat({published.preset, " ", rules.Tiers[t].Name}));
        }
        ExpectPublished(AnyTierOdds(rules), published.overall,
                        Concat({published.preset, " overall"}));
    }
}

TEST(RulesPresetTest, JackpotOddsPrintAsPublished) {
    EXPECT_EQ(OddsText(TierOdds(Preset("5-of-69+1-of-26"))[0]), "1 in 292,201,338.00");
    EXPECT_EQ(OddsText(AnyTierOdds(Preset("5-of-69+1-of-26"))), "1 in 24.87");
}

// A fault each, and the line that names it.
struct BadRules {
    const char* name;
    const char* tail; // after the [Lottery] keys
    const char* error;
};
constexpr const char* kLottery =
    "[Lottery]\nName=x\nTicketPrice=1.00\nDrawsPerWeek=2\nTicketsPerDraw=100\n";
const BadRules kBadRules[] = {
    {"drum draws more than its range", "[Drums]\nDrum=7 of 1-6\n[Tiers]\n1=1.00\n",
     "f.ini:7: draws 7 numbers of the 6 in 1-6"},
    {"range past 99", "[Drums]\nDrum=5 of 1-100\n",
     "f.ini:7: \"1-100\" is not a range LOW-HIGH within 1-99"},
    {"tier that can never be hit",
     "[Drums]\nDrum=6 of 1-49\nDrum=1 of the rest of drum 1\n[Tiers]\n6+1=100.00\n",
     "f.ini:10: \"6+1\" can never be hit: no ticket matches that many of every drum at once"},
    {"tier matching more than drawn",
     "[Drums]\nDrum=5 of 1-50\nDrum=2 of 1-12\n[Tiers]\n5+3=1.00\n",
     "f.ini:10: \"5+3\": drum 2 draws 2, so it matches 0 to 2, or * for any"},
    {"tier with the wrong drums", "[Drums]\nDrum=5 of 1-50\n[Tiers]\n5+1=1.00\n",
     "f.ini:9: \"5+1\" gives 2 match counts for 1 drums (write 5+1)"},
    {"overlapping tiers", "[Drums]\nDrum=5 of 1-50\nDrum=2 of 1-12\n[Tiers]\n4+*=1.00\n4+1=2.00\n",
     "f.ini:11: \"4+1\" overlaps the tier \"4+*\" above: a ticket wins one tier"},
    {"jackpot not the full match", "[Drums]\nDrum=5 of 1-50\n[Tiers]\n4=jackpot\n",
     "f.ini:9: the jackpot is won by matching every ball of every drum a game picks from, not by "
     "4"},
    {"pools above the sales", "[Drums]\nDrum=5 of 1-50\n[Tiers]\n4=60%\n3=50%\n",
     "f.ini:10: the pools and the jackpot's growth together take more than the sales"},
    {"prize not a prize", "[Drums]\nDrum=5 of 1-50\n[Tiers]\n4=lots\n",
     "f.ini:9: \"lots\" is not a prize: an amount to the cent (4.00), a share of sales (5%) or "
     "jackpot"},
    {"bonus of no drum", "[Drums]\nDrum=1 of the rest of drum 1\n",
     "f.ini:7: \"the rest of drum 1\" names no drum listed above this line"},
    {"unknown section", "[Prizes]\n",
     "f.ini:6: unknown section [Prizes]: the sections are [Lottery], [Drums] and [Tiers]"},
    {"jackpot without its start", "[Drums]\nDrum=5 of 1-50\n[Tiers]\n5=jackpot\n",
     "f.ini: a tier pays the jackpot, but [Lottery] has no JackpotStart="},
    {"no tiers", "[Drums]\nDrum=5 of 1-50\n",
     "f.ini: no [Tiers]: give at least one tier, such as 5+1=jackpot"},
    {"line that is no key", "[Drums]\nfive of fifty\n",
     "f.ini:7: \"five of fifty\" is neither a [section] nor a key=value line"},
};

TEST(RulesFileTest, EachFaultIsOneLineNamingItsLine) {
    for (const BadRules& bad : kBadRules) {
        const RulesReading reading = ReadRulesText("f.ini", Concat({kLottery, bad.tail}));
        EXPECT_FALSE(reading.Rules) << bad.name;
        EXPECT_EQ(reading.Error, bad.error) << bad.name;
    }
    const RulesReading price = ReadRulesText("f.ini", "[Lottery]\nTicketPrice=-2\n");
    EXPECT_EQ(
        price.Error,
        "f.ini:2: TicketPrice=-2 is not an amount above 0 and up to 1000000, to the cent (2.00)");
}

TEST(RulesFileTest, GamesOfTheRules) {
    const LotteryRules rules = Preset("5-of-69+1-of-26");
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"3,14,15,27,59+8", ""},
        {"QP", ""},
        {"3,14,15,27+8", "\"3,14,15,27+8\" is not QP or a game of 5 numbers + 1 number (commas "
                         "between numbers, + between drums)"},
        {"3,14,15,27,59", "\"3,14,15,27,59\" is not QP or a game of 5 numbers + 1 number (commas "
                          "between numbers, + between drums)"},
        {"3,14,15,27,59+27", "\"27\" is not a number from 1 to 26"},
        {"3,3,15,27,59+8", "\"3\" is picked twice"},
        {"3,14,15,27,70+8", "\"70\" is not a number from 1 to 69"},
    };
    for (const Case& c : cases) {
        RulesGame game;
        EXPECT_EQ(ReadRulesGame(rules, c.text, game), c.error) << c.text;
    }
    const LotteryRules bonus = Preset("6-of-49+bonus");
    RulesGame game;
    EXPECT_EQ(ReadRulesGame(bonus, "1,2,3,4,5,6", game), "");
}

} // namespace
