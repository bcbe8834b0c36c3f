#include "batch/batch_arguments.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <vector>

namespace {

BatchRequest Parse(std::vector<std::string_view> arguments) {
    return ParseBatchArguments(arguments);
}

struct BadCase {
    const char* name;
    std::vector<std::string_view> arguments;
    const char* error;
};

void PrintTo(const BadCase& badCase, std::ostream* out) {
    *out << badCase.name;
}

class BadArgumentsTest : public testing::TestWithParam<BadCase> {};

TEST_P(BadArgumentsTest, NamesWhatIsWrong) {
    EXPECT_EQ(Parse(GetParam().arguments).Error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadArgumentsTest,
    testing::Values(
        BadCase{"UnknownOption", {"--game", "QP", "--speed", "5"}, "unknown option \"--speed\""},
        BadCase{"MissingValue", {"--game", "QP", "--weeks"}, "--weeks needs a value"},
        BadCase{
            "NotANumber", {"--game", "QP", "--weeks", "abc"}, "--weeks: \"abc\" is not a number"},
        BadCase{"TrailingText",
                {"--game", "QP", "--cost", "2.50x"},
                "--cost: \"2.50x\" is not a number"},
        BadCase{"NegativeSeed",
                {"--game", "QP", "--seed", "-1"},
                "--seed: \"-1\" is not a whole number from 0 to 2^64-1"},
        BadCase{"SevenNumbers",
                {"--game", "1,2,3,4,5,6,7"},
                "--game 1: \"1,2,3,4,5,6,7\" has more than six numbers"},
        BadCase{
            "TextInAGame", {"--game", "QP", "--game", "5,x"}, "--game 2: \"x\" is not a number"},
        BadCase{"OutOfRange",
                {"--game", "60,1,2,3,4,5"},
                "--game 1: Numbers must be between 1 and 53 inclusive."},
        BadCase{"Repeat",
                {"--game", "07,7,1,2,3,4"},
                "--game 1: The number 7 is already present in this game"},
        BadCase{"MoreThanSixDrawn",
                {"--game", "QP", "--numbers", "7"},
                "--numbers: \"7\" is not a count from 1 to 6 (a game has six boxes)"},
        BadCase{"RangeTooSmall",
                {"--game", "QP", "--low", "10", "--high", "12"},
                "--low/--high: the numbers 10 to 12 are fewer than the 6 drawn (the lowest is "
                "kept within 1 to the highest, the highest within the lowest to 99)"},
        BadCase{"NoGame", {}, "no game can be played: give --game QP, or a --game of 6 numbers"},
        BadCase{"ShortGame",
                {"--game", "1,2,3"},
                "no game can be played: give --game QP, or a --game of 6 numbers"},
        BadCase{"NoRuns",
                {"--game", "QP", "--runs", "0"},
                "--runs: \"0\" is not a whole number from 1 to 10,000,000"},
        BadCase{"NoThreads",
                {"--game", "QP", "--runs", "5", "--threads", "0"},
                "--threads: \"0\" is not a whole number from 1 to 1024"},
        BadCase{"ShardPastItsParts",
                {"--game", "QP", "--runs", "5", "--shard", "3/3"},
                "--shard: \"3/3\" is not K/M with 0 <= K < M"},
        BadCase{"ShardWithoutSlash",
                {"--game", "QP", "--runs", "5", "--shard", "3"},
                "--shard: \"3\" is not K/M with 0 <= K < M"},
        BadCase{"ShardOfNoStudy",
                {"--game", "QP", "--shard", "0/2"},
                "--shard: give --runs, the size of the whole study"},
        BadCase{"CsvOfNoStudy",
                {"--game", "QP", "--csv", "runs.csv"},
                "--csv: give --runs, the size of the study"},
        BadCase{"MergeOfNothing", {"--game", "QP", "--merge", "--json"}, "--merge needs a value"},
        // Nonsense is refused, never played as something else.
        BadCase{"NegativeCost",
                {"--game", "QP", "--cost", "-5"},
                "--cost: \"-5\" is not an amount from 0.00 to 1,000,000.00 dollars"},
        BadCase{"CostBeyondAnyDouble",
                {"--game", "QP", "--cost", "1e400"},
                "--cost: \"1e400\" is not an amount from 0.00 to 1,000,000.00 dollars"},
        BadCase{"NegativeCostWithCents",
                {"--game", "QP", "--cost", "-1.05"},
                "--cost: \"-1.05\" is not an amount from 0.00 to 1,000,000.00 dollars"},
        BadCase{
            "JackpotOf2To63",
            {"--game", "QP", "--jackpot", "9223372036854775808"},
            "--jackpot: \"9223372036854775808\" is not a number of millions from 1 to 1,000,000"},
        BadCase{"NoJackpot",
                {"--game", "QP", "--jackpot", "0"},
                "--jackpot: \"0\" is not a number of millions from 1 to 1,000,000"},
        BadCase{"NegativeInterest",
                {"--game", "QP", "--interest", "-1"},
                "--interest: \"-1\" is not a percentage from 0 to 100"},
        BadCase{"TooManyWeeks",
                {"--game", "QP", "--weeks", "30,000,000"},
                "--weeks: \"30,000,000\" is not a whole number of weeks from 1 to 20,000,000"},
        BadCase{"NoWeeks",
                {"--game", "QP", "--weeks", "0.4"},
                "--weeks: \"0.4\" is not a whole number of weeks from 1 to 20,000,000"},
        BadCase{"StopOnSeven",
                {"--game", "QP", "--stop-on", "7"},
                "--stop-on: \"7\" is not a number of matches from 0 (never stop) to 6"},
        BadCase{"EightDrawsAWeek",
                {"--game", "QP", "--draws-per-week", "8"},
                "--draws-per-week: \"8\" is not a number of draws from 1 to 7"},
        BadCase{"HighAbove99",
                {"--game", "QP", "--high", "100"},
                "--high: \"100\" is not a number from 1 to 99"},
        BadCase{"LowAboveTheHighest",
                {"--game", "QP", "--low", "60"},
                "--low: 60 is above the highest number, 53"},
        BadCase{"LowAboveTheHighestGiven",
                {"--game", "QP", "--low", "20", "--high", "10"},
                "--low: 20 is above the highest number, 10"},
        // A comma groups thousands, or it is a mistake: never a decimal point.
        BadCase{"CommaAsDecimalCost",
                {"--game", "QP", "--cost", "1,5"},
                "--cost: \"1,5\" has a comma that does not group thousands (write 2.5 or 2,500)"},
        BadCase{"CommaAsDecimalInterest",
                {"--game", "QP", "--interest", "2,5"},
                "--interest: \"2,5\" has a comma that does not group thousands (write 2.5 or "
                "2,500)"},
        BadCase{"GroupOfFour",
                {"--game", "QP", "--weeks", "1,0000"},
                "--weeks: \"1,0000\" has a comma that does not group thousands (write 2.5 or "
                "2,500)"},
        BadCase{"CommaAfterThePoint",
                {"--game", "QP", "--cost", "1,234.5,678"},
                "--cost: \"1,234.5,678\" has a comma that does not group thousands (write 2.5 or "
                "2,500)"},
        BadCase{"LeadingGroupOfFour",
                {"--game", "QP", "--weeks", "1000,000"},
                "--weeks: \"1000,000\" has a comma that does not group thousands (write 2.5 or "
                "2,500)"},
        // Every option is honoured or refused.
        BadCase{"SeriesOfAStudy",
                {"--game", "QP", "--runs", "5", "--series", "s.csv"},
                "--series: a study keeps no yearly samples; give --series to a single run"},
        BadCase{"CsvOfAMerge",
                {"--game", "QP", "--csv", "c.csv", "--merge", "a.csv"},
                "--csv: a merge writes no runs; the shards' files hold them"},
        BadCase{"ThreadsOfAMerge",
                {"--threads", "2", "--merge", "a.csv"},
                "--threads: a merge plays no runs"},
        BadCase{"JsonOfAShard",
                {"--game", "QP", "--runs", "5", "--seed", "1", "--shard", "0/2", "--json"},
                "--json: a shard prints its runs as CSV for --merge; give --json to the merge"},
        BadCase{"UnseededShard",
                {"--game", "QP", "--runs", "5", "--shard", "0/2"},
                "--shard: give --seed, the same on every shard, so that the shards play one study"},
        BadCase{"CsvWithoutAName",
                {"--game", "QP", "--runs", "5", "--csv", ""},
                "--csv: give a file name"},
        BadCase{
            "SeriesWithoutAName", {"--game", "QP", "--series", ""}, "--series: give a file name"},
        BadCase{"CsvTwice",
                {"--game", "QP", "--runs", "5", "--csv", "a", "--csv", "b"},
                "--csv: given twice; give it once"},
        BadCase{"SeriesTwice",
                {"--game", "QP", "--series", "a", "--series", "b"},
                "--series: given twice; give it once"},
        BadCase{"WeeksTwice",
                {"--game", "QP", "--weeks", "5", "--weeks", "6"},
                "--weeks: given twice; give it once"}),
    [](const auto& info) { return info.param.name; });

TEST(BatchArgumentsTest, ElevenGamesAreTooMany) {
    std::vector<std::string_view> arguments;
    for (int g = 0; g < 11; ++g)
        arguments.insert(arguments.end(), {"--game", "QP"});
    EXPECT_EQ(Parse(arguments).Error, "--game: at most 10 games");
}

TEST(BatchArgumentsTest, ValuesAtTheEndsOfTheirRangesAreTaken) {
    const BatchRequest request = Parse({"--game",
                                        "QP",
                                        "--weeks",
                                        "20,000,000",
                                        "--stop-on",
                                        "0",
                                        "--low",
                                        "60",
                                        "--high",
                                        "70",
                                        "--draws-per-week",
                                        "7",
                                        "--cost",
                                        "$1,000,000.00",
                                        "--jackpot",
                                        "1,000,000",
                                        "--interest",
                                        "100",
                                        "--seed",
                                        "18446744073709551615",
                                        "--json"});
    ASSERT_EQ(request.Error, "");
    EXPECT_EQ(request.Options.WeeksToPlay, 20'000'000);
    EXPECT_EQ(request.Options.StopOn, 0);
    EXPECT_EQ(request.Options.LowNumber, 60);
    EXPECT_EQ(request.Options.HighNumber, 70);
    EXPECT_EQ(request.Options.DrawsPerWeek, 7);
    EXPECT_EQ(request.Options.CostToPlay, Money{100'000'000});
    EXPECT_EQ(request.Options.JackpotStart, Money{100'000'000});
    EXPECT_EQ(request.Options.BankInterest, 100.0f);
    EXPECT_EQ(request.Seed, 18446744073709551615ULL);
    EXPECT_TRUE(request.Json);
    EXPECT_TRUE(request.SettingsGiven);
    EXPECT_FALSE(Parse({"--merge", "a.csv"}).SettingsGiven);
}

TEST(BatchArgumentsTest, GamesFillTheGridInOrder) {
    const BatchRequest request =
        Parse({"--numbers", "3", "--game", "QP", "--game", "5,,12,,40,", "--game", "7"});
    ASSERT_EQ(request.Error, "");
    EXPECT_TRUE(request.Grid[0].QuickPick);
    EXPECT_EQ(request.Grid[1].Cells, (std::array<std::string, 6>{"05", "", "12", "", "40", ""}));
    EXPECT_EQ(request.Grid[2].Cells[0], "07");
    EXPECT_FALSE(request.Grid[3].QuickPick);
    EXPECT_FALSE(request.Seed.has_value());
}

// A settings file written as the program writes it, removed when the test ends.
class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override {
        path_ = testing::TempDir() + "batch_" +
                testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
        std::ofstream(path_) << "[Options]\r\nLowNumber=0\r\nHighNumber=49\r\nStopOn=9\r\n"
                                "WeeksToPlay=100\r\n[Game]\r\nGame1=1,,,,,,\r\n"
                                "Game2=0,07,12,23,31,40,45\r\n";
    }
    void TearDown() override { std::remove(path_.c_str()); }
    std::string path_;
};

TEST_F(SettingsFileTest, OptionsAreBoundedAsTheWindowLoadsThemAndGamesAreTaken) {
    const BatchRequest request = Parse({"--settings", path_});
    ASSERT_EQ(request.Error, "");
    EXPECT_EQ(request.Options.LowNumber, 1);
    EXPECT_EQ(request.Options.HighNumber, 49);
    EXPECT_EQ(request.Options.StopOn, 6);
    EXPECT_EQ(request.Options.WeeksToPlay, 100);
    EXPECT_TRUE(request.Grid[0].QuickPick);
    EXPECT_EQ(request.Grid[1].Cells[5], "45");
}

TEST_F(SettingsFileTest, CommandLineOverridesTheFile) {
    const BatchRequest request = Parse({"--weeks", "7", "--settings", path_, "--game", "QP"});
    ASSERT_EQ(request.Error, "");
    EXPECT_EQ(request.Options.WeeksToPlay, 7);
    EXPECT_EQ(request.Options.HighNumber, 49);
    EXPECT_TRUE(request.Grid[0].QuickPick);
    EXPECT_TRUE(request.Grid[1].Cells[0].empty()) << "--game replaces the file's games";
}

TEST(BatchArgumentsTest, SettingsFileThatIsNoFileIsNamed) {
    for (std::string_view path : {"/nonexistent/QV2.ini", "/tmp"})
        EXPECT_EQ(Parse({"--settings", path}).Error,
                  "--settings: cannot read \"" + std::string(path) + "\"");
}

// What the box stores once it is left: the display text, read back.
TEST(BatchArgumentsTest, EveryOptionIsStoredAsItsBoxStoresIt) {
    const BatchRequest request =
        Parse({"--game", "QP", "--interest", "1.55", "--cost", "1.234", "--jackpot", "2.5",
               "--weeks", "2,964.5", "--stop-on", "5.5"});
    ASSERT_EQ(request.Error, "");
    EXPECT_EQ(request.Options.BankInterest, 1.5f) << "1.55 is 1.54999995 as a float";
    EXPECT_EQ(request.Options.CostToPlay, Money{123});
    EXPECT_EQ(request.Options.JackpotStart, Money{200});
    EXPECT_EQ(request.Options.WeeksToPlay, 2964);
    EXPECT_EQ(request.Options.StopOn, 6);
}

TEST(BatchArgumentsTest, BlanksAroundANumberAreTakenOnEitherSide) {
    for (std::string_view weeks : {"5 ", " 5", "\t5 \n"}) {
        const BatchRequest request =
            Parse({"--game", "QP", "--weeks", weeks, "--seed", weeks, "--runs", weeks});
        ASSERT_EQ(request.Error, "") << weeks;
        EXPECT_EQ(request.Options.WeeksToPlay, 5);
        EXPECT_EQ(request.Seed, 5u);
        EXPECT_EQ(request.Runs, 5);
    }
    const BatchRequest game = Parse({"--numbers", "3", "--game", " 5, 12 ,40 "});
    ASSERT_EQ(game.Error, "");
    EXPECT_EQ(game.Grid[0].Cells[1], "12");
}

TEST(BatchArgumentsTest, HelpAnywhereWinsOverAnyMistake) {
    for (const auto& arguments : {std::vector<std::string_view>{"--speed", "5", "--help"},
                                  std::vector<std::string_view>{"--weeks", "--help"},
                                  std::vector<std::string_view>{"-h", "--game", "1,2"}}) {
        const BatchRequest request = Parse(arguments);
        EXPECT_TRUE(request.Help);
        EXPECT_EQ(request.Error, "");
    }
}

TEST(BatchArgumentsTest, StudyOptions) {
    const BatchRequest request = Parse({"--game", "QP", "--runs", "30", "--threads", "3", "--shard",
                                        "1/3", "--seed", "4", "--csv", "runs.csv"});
    ASSERT_EQ(request.Error, "");
    EXPECT_EQ(request.Runs, 30);
    EXPECT_EQ(request.Threads, 3u);
    ASSERT_TRUE(request.Shard);
    EXPECT_EQ(request.Shard->Part, 1);
    EXPECT_EQ(request.Shard->Parts, 3);
    EXPECT_EQ(request.CsvPath, "runs.csv");

    const BatchRequest merge = Parse({"--merge", "a.csv", "b.csv", "--game", "QP", "--json"});
    ASSERT_EQ(merge.Error, "");
    EXPECT_EQ(merge.MergeFiles, (std::vector<std::string>{"a.csv", "b.csv"}));
    EXPECT_TRUE(merge.Json);
}

TEST(BatchArgumentsTest, HelpNeedsNoGame) {
    const BatchRequest request = Parse({"--help"});
    EXPECT_TRUE(request.Help);
    EXPECT_EQ(request.Error, "");
}

} // namespace
