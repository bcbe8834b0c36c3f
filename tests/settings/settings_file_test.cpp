#include "settings/settings_file.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/profile_file.h"
#include "platform/unprivileged.h"
#include "settings_folder.h"

namespace {

std::string WithoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

// Saves as a close does: one load, every key written, one save.
void SaveSettings(const std::string& path, const SimulationOptions& options,
                  const GameGrid& games) {
    ProfileFile file = LoadProfileFile(path);
    WriteOptions(file, options);
    WriteGames(file, games);
    SaveProfileFile(file);
}

TEST(SettingsFile, FirstSaveWritesBothSectionsInKeyTableOrder) {
    SettingsFolder folder;
    GameGrid games;
    games[0].Cells = {"07", "12", "23", "31", "40", "45"};
    games[1].QuickPick = true;
    games[1].Cells[0] = "03";
    SaveSettings(folder.File(), SimulationOptions{}, games);

    EXPECT_EQ(WithoutCarriageReturns(folder.Read()),
              "[Options]\nRecallNumbers=0\nJackpotStart=3\nCostToPlay=1\nBankInterest=1.5\n"
              "LowNumber=1\nHighNumber=53\nDrawsPerWeek=2\nNumbersDrawn=6\nStopOn=6\n"
              "WeeksToPlay=2964\n"
              "[Game]\nGame1=0,07,12,23,31,40,45\nGame2=1,03,,,,,\nGame3=0,,,,,,\nGame4=0,,,,,,\n"
              "Game5=0,,,,,,\nGame6=0,,,,,,\nGame7=0,,,,,,\nGame8=0,,,,,,\nGame9=0,,,,,,\n"
              "Game10=0,,,,,,\n");
}

TEST(SettingsFile, MissingFileReadsAsTheDefaults) {
    SettingsFolder folder;
    SavedSettings saved = LoadSettingsFile(folder.File());
    SimulationOptions defaults;
    EXPECT_EQ(saved.Options.RecallNumbers, defaults.RecallNumbers);
    EXPECT_EQ(saved.Options.JackpotStart, defaults.JackpotStart);
    EXPECT_EQ(saved.Options.CostToPlay, defaults.CostToPlay);
    EXPECT_EQ(saved.Options.BankInterest, defaults.BankInterest);
    EXPECT_EQ(saved.Options.HighNumber, 53);
    EXPECT_EQ(saved.Options.WeeksToPlay, 2964);
    for (const GameRow& row : saved.Games) {
        EXPECT_FALSE(row.QuickPick);
        for (const std::string& cell : row.Cells)
            EXPECT_EQ(cell, "");
    }
    EXPECT_FALSE(std::filesystem::exists(folder.File())) << "reading creates nothing";
}

struct OptionCase {
    const char* name;
    const char* line; // one "Options" line of the file
    const char* key;
    const char* writtenBack; // the key's text after a save of what was read, bounded
};

void PrintTo(const OptionCase& c, std::ostream* out) {
    *out << c.name;
}

class StoredOption : public testing::TestWithParam<OptionCase> {};

// Each stored value goes through its read rule and the bounds of its box, then is written
// back by its write rule.
TEST_P(StoredOption, ReadsBoundsAndWritesBack) {
    const OptionCase& c = GetParam();
    SettingsFolder folder;
    folder.Write(std::string("[Options]\r\n") + c.line + "\r\n");
    SettingsFolder saved;
    SaveSettings(saved.File(), LoadSettingsFile(folder.File()).Options, GameGrid{});
    EXPECT_EQ(ReadIniText(saved.File(), "Options", c.key, "<none>"), c.writtenBack);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredOption,
    testing::Values(
        OptionCase{"RecallKeepsLowEightBits", "RecallNumbers=256", "RecallNumbers", "0"},
        OptionCase{"RecallSet", "RecallNumbers=1", "RecallNumbers", "1"},
        OptionCase{"WeeksHalfToEven", "WeeksToPlay=2.5", "WeeksToPlay", "2"},
        OptionCase{"WeeksZeroIsOne", "WeeksToPlay=0", "WeeksToPlay", "1"},
        OptionCase{"WeeksHugeIsTheLongestRun", "WeeksToPlay=1e30", "WeeksToPlay", "20000000"},
        OptionCase{"InterestHalf", "BankInterest=.5", "BankInterest", ".5"},
        OptionCase{"InterestToOneDecimal", "BankInterest=1.56", "BankInterest", "1.6"},
        OptionCase{"CostInDollars", "CostToPlay=1.5", "CostToPlay", "1.5"},
        OptionCase{"CostToTheCent", "CostToPlay=1.234", "CostToPlay", "1.23"},
        OptionCase{"JackpotWholeMillions", "JackpotStart=2.5", "JackpotStart", "2"},
        OptionCase{"JackpotAtLeastOne", "JackpotStart=0", "JackpotStart", "1"},
        OptionCase{"LowZeroIsOne", "LowNumber=0", "LowNumber", "1"},
        OptionCase{"HighAtMostNinetyNine", "HighNumber=150", "HighNumber", "99"},
        OptionCase{"StopOnAtMostSix", "StopOn=9", "StopOn", "6"},
        OptionCase{"DrawsAtMostSeven", "DrawsPerWeek=8", "DrawsPerWeek", "7"},
        OptionCase{"NumbersDrawnKeepsNine", "NumbersDrawn=9", "NumbersDrawn", "9"},
        OptionCase{"NotANumberIsZeroThenBounded", "DrawsPerWeek=lots", "DrawsPerWeek", "1"},
        OptionCase{"EmptyValueIsZero", "StopOn=", "StopOn", "0"},
        OptionCase{"HexadecimalAsANumberInText", "WeeksToPlay=&H10", "WeeksToPlay", "16"}));

TEST(SettingsFile, LowIsBoundedByTheStoredHighThenHighByTheBoundedLow) {
    SettingsFolder folder;
    folder.Write("[Options]\nLowNumber=60\nHighNumber=40\n");
    SimulationOptions options = LoadSettingsFile(folder.File()).Options;
    EXPECT_EQ(options.LowNumber, 40);
    EXPECT_EQ(options.HighNumber, 40);
}

struct GameCase {
    const char* name;
    const char* text;
    bool quickPick;
    std::array<std::string, kRowCells> cells;
};

void PrintTo(const GameCase& c, std::ostream* out) {
    *out << c.name;
}

class StoredGame : public testing::TestWithParam<GameCase> {};

TEST_P(StoredGame, ReadsSevenFields) {
    const GameCase& c = GetParam();
    GameRow row = GameRowFromText(c.text);
    EXPECT_EQ(row.QuickPick, c.quickPick);
    EXPECT_EQ(row.Cells, c.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredGame,
    testing::Values(
        GameCase{"Favorite", "0,07,12,23,31,40,45", false, {"07", "12", "23", "31", "40", "45"}},
        GameCase{"ShortQuickPick", "1,05,09", true, {"05", "09", "", "", "", ""}},
        GameCase{"MoreThanSevenFieldsKeepsTheFirstSeven",
                 "0,1,2,3,4,5,6,7,8",
                 false,
                 {"1", "2", "3", "4", "5", "6"}},
        GameCase{"Empty", "", false, {"", "", "", "", "", ""}},
        GameCase{"QuickPickStateRoundedHalfToEven", "0.5,01", false, {"01", "", "", "", "", ""}},
        GameCase{"AnyNonZeroStateIsAQuickPick", "-3", true, {"", "", "", "", "", ""}},
        GameCase{"TextsKeptAsStored", "0,abc, 7 ,,,,", false, {"abc", " 7 ", "", "", "", ""}}));

TEST(SettingsFile, GameRowWritesBackAsRead) {
    for (const char* text : {"0,07,12,23,31,40,45", "1,03,,,,,", "0,,,,,,"})
        EXPECT_EQ(GameRowText(GameRowFromText(text)), text);
}

TEST(SettingsFile, SaveKeepsCommentsOtherSectionsAndLineEnds) {
    SettingsFolder folder;
    folder.Write("; my lottery\r\n[Mine]\r\nkeep=yes\r\n[Options]\r\n; weeks below\r\n"
                 "WeeksToPlay=100\r\n\r\n[Game]\r\nGame1=1,,,,,,\r\n[After]\r\nx=1\r\n");
    SavedSettings saved = LoadSettingsFile(folder.File());
    SaveSettings(folder.File(), saved.Options, saved.Games);

    std::string bytes = folder.Read();
    for (const char* kept : {"; my lottery\r\n[Mine]\r\nkeep=yes\r\n[Options]\r\n; weeks below\r\n"
                             "WeeksToPlay=100\r\n",
                             "[Game]\r\nGame1=1,,,,,,\r\n", "[After]\r\nx=1\r\n"})
        EXPECT_NE(bytes.find(kept), std::string::npos) << kept;
    for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
        EXPECT_EQ(bytes[at - 1], '\r') << "a bare line feed at " << at;
}

TEST(SettingsFile, DamagedFileGivesWhatCanBeReadAndDefaultsForTheRest) {
    SettingsFolder folder;
    std::string bytes("\0\xff\xfe[Options\n", 12);
    bytes += "[Options]\nStopOn=3\n" + std::string(200000, 'x') + "\nWeeksToPlay=52\n";
    bytes += "BankInterest=1e99\nCostToPlay=1e300\nLowNumber=-1e300\n";
    bytes += std::string("\0\0\0garbage\xc3\x28\n", 14);
    folder.Write(bytes);
    SavedSettings saved = LoadSettingsFile(folder.File());
    EXPECT_EQ(saved.Options.StopOn, 3);
    EXPECT_EQ(saved.Options.WeeksToPlay, 52);
    EXPECT_EQ(saved.Options.HighNumber, 53);
    EXPECT_EQ(saved.Options.LowNumber, 1);
    EXPECT_TRUE(std::isfinite(saved.Options.BankInterest));
    EXPECT_GT(saved.Options.CostToPlay.hundredths, 0);
}

TEST(SettingsFile, ReadOnlyFolderWithAWritableFileSaves) {
    AsUnprivilegedUser([] {
        SettingsFolder folder;
        folder.Write("[Options]\nWeeksToPlay=100\n");
        std::filesystem::permissions(folder.Folder(), std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_exec);
        SimulationOptions options;
        options.WeeksToPlay = 7;
        SaveSettings(folder.File(), options, GameGrid{});
        EXPECT_EQ(LoadSettingsFile(folder.File()).Options.WeeksToPlay, 7);
    });
}

// Some editors start a file with a UTF-8 byte-order mark: its first section still counts.
TEST(SettingsFile, FileWithAByteOrderMarkKeepsItsGames) {
    SettingsFolder folder;
    folder.Write(
        "\xEF\xBB\xBF[Options]\r\nRecallNumbers=1\r\n[Game]\r\nGame1=0,07,12,23,31,40,45\r\n");
    SavedSettings saved = LoadSettingsFile(folder.File());
    EXPECT_EQ(saved.Options.RecallNumbers, 1);
    EXPECT_EQ(saved.Games[0].Cells[5], "45");
    SaveSettings(folder.File(), saved.Options, saved.Games);
    const std::string bytes = folder.Read();
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF[Options]\r\nRecallNumbers=1\r\n"));
    EXPECT_EQ(bytes.find("[Options]", 4), std::string::npos) << "a second section";
    EXPECT_NE(bytes.find("Game1=0,07,12,23,31,40,45\r\n"), std::string::npos);
}

} // namespace
