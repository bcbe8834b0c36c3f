#include "platform/profile_file.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "temporary_folder.h"
#include "unprivileged.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

const std::string kMissing = "<no file>";

ino_t Inode(const std::string& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_ino;
}

std::string Contents(const std::string& file) {
    return fs::exists(file) ? ReadBytes(file) : kMissing;
}

struct WriteCase {
    std::string name;
    std::string before;
    std::string section;
    std::string key;
    std::string value;
    std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.name;
}

class ProfileWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, LeavesExactBytes) {
    const WriteCase& c = GetParam();
    TemporaryFolder folder;
    const std::string file = folder.File("QV2.ini");
    if (c.before != kMissing) WriteBytes(file, c.before);
    WriteIniText(file, c.section, c.key, c.value);
    EXPECT_EQ(Contents(file), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWrite,
    testing::Values(
        WriteCase{"NewFile", kMissing, "Options", "WeeksToPlay", "2964",
                  "[Options]\r\nWeeksToPlay=2964\r\n"},
        WriteCase{"EmptyFile", "", "Game", "Game1", "0,,,,,,", "[Game]\r\nGame1=0,,,,,,\r\n"},
        WriteCase{"ChangedKeyInPlaceWhateverItsCaseAndBlanks",
                  "[Options]\r\n; kept\r\n  WEEKSTOPLAY = 12 \r\nStopOn=6\r\n", " options ",
                  "WeeksToPlay", " 2964 ",
                  "[Options]\r\n; kept\r\nWeeksToPlay=2964\r\nStopOn=6\r\n"},
        WriteCase{"NewKeyAfterLastLineOfItsSection", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A", "z",
                  "3", "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
        WriteCase{"NewKeyAfterPlainLinesBeforeBlankOnes",
                  "[A]\r\nplain\r\n; more\r\n \r\n\t\r\n\r\n[B]\r\n", "A", "z", "3",
                  "[A]\r\nplain\r\n; more\r\nz=3\r\n \r\n\t\r\n\r\n[B]\r\n"},
        WriteCase{"NewKeyInEmptySection", "[A]\r\n[B]\r\n", "a", "z", "3", "[A]\r\nz=3\r\n[B]\r\n"},
        WriteCase{"NewSectionAtEndWithNoBlankLine", "[A]\r\nx=1\r\n\r\n", "B", "y", "2",
                  "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        WriteCase{"NewSectionAfterUnfinishedLastLine", "[A]\r\nx=1", "B", "y", "2",
                  "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        WriteCase{"NewKeyAfterUnfinishedLastLine", "[A]\r\nx=1", "A", "y", "2",
                  "[A]\r\nx=1\r\ny=2\r\n"},
        WriteCase{"ChangedKeyOnUnfinishedLastLine", "[A]\r\nx=1", "A", "x", "22", "[A]\r\nx=22"},
        WriteCase{"LfFileKeepsLf", "[A]\nx=1\n", "A", "y", "2", "[A]\nx=1\ny=2\n"},
        WriteCase{"CrFileKeepsCr", "[A]\rx=1\r", "A", "y", "2", "[A]\rx=1\ry=2\r"},
        WriteCase{"CommentsUnknownSectionsAndPlainLinesSurvive",
                  "; top\r\n[Zed]\r\nq=9\r\n[A]\r\njunk line\r\nx=1\r\n# note\r\n", "A", "x", "5",
                  "; top\r\n[Zed]\r\nq=9\r\n[A]\r\njunk line\r\nx=5\r\n# note\r\n"},
        WriteCase{"KeyAboveEverySectionIsNoKey", "x=1\r\n[A]\r\n", "A", "x", "2",
                  "x=1\r\n[A]\r\nx=2\r\n"},
        WriteCase{"OnlyTheFirstSectionOfANameCounts", "[A]\r\nx=1\r\n[A]\r\ny=2\r\n", "A", "y", "3",
                  "[A]\r\nx=1\r\ny=3\r\n[A]\r\ny=2\r\n"},
        WriteCase{"EmptyValueIsWritten", "[A]\r\nx=1\r\n", "A", "x", "", "[A]\r\nx=\r\n"},
        WriteCase{"ValueEndsAtALineBreak", kMissing, "A", "x", "1\r\n[Evil]\r\nk=v",
                  "[A]\r\nx=1\r\n"},
        WriteCase{"ValueCutTo999Characters", kMissing, "A", "x", std::string(1200, 'v'),
                  "[A]\r\nx=" + std::string(999, 'v') + "\r\n"},
        WriteCase{"KeyWithEqualsSignWritesNothing", "[A]\r\n", "A", "x=y", "1", "[A]\r\n"},
        WriteCase{"SectionWithBracketWritesNothing", kMissing, "A]", "x", "1", kMissing},
        WriteCase{"EmptyKeyWritesNothing", "[A]\r\n", "A", "  ", "1", "[A]\r\n"},
        WriteCase{"KeyStartingWithABracketWritesNothing", "[Game]\r\n[Options]\r\nx=1\r\n", "Game",
                  " [Options]", "1", "[Game]\r\n[Options]\r\nx=1\r\n"},
        WriteCase{"ByteOrderMarkReadPastAndKept", "\xEF\xBB\xBF[Options]\r\nx=1\r\n", "Options",
                  "x", "2", "\xEF\xBB\xBF[Options]\r\nx=2\r\n"},
        WriteCase{"ByteOrderMarkAloneKept", "\xEF\xBB\xBF", "A", "x", "1",
                  "\xEF\xBB\xBF[A]\r\nx=1\r\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

struct ReadCase {
    std::string name;
    std::string bytes;
    std::string section;
    std::string key;
    std::string expected; // the default is "dflt"
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class ProfileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, FindsTheValue) {
    const ReadCase& c = GetParam();
    TemporaryFolder folder;
    const std::string file = folder.File("QV2.ini");
    if (c.bytes != kMissing) WriteBytes(file, c.bytes);
    EXPECT_EQ(ReadIniText(file, c.section, c.key, " dflt "), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRead,
    testing::Values(
        ReadCase{"MissingFileGivesTheTrimmedDefault", kMissing, "A", "x", "dflt"},
        ReadCase{"MissingSection", "[B]\r\nx=1\r\n", "A", "x", "dflt"},
        ReadCase{"MissingKey", "[A]\r\ny=1\r\n", "A", "x", "dflt"},
        ReadCase{"NamesIgnoreCaseAndBlanks", "  [ options ]  \r\n  weeksTOplay  =  2964  \r\n",
                 " Options", "WeeksToPlay ", "2964"},
        ReadCase{"EmptyValueIsAValue", "[A]\r\nx=\r\n", "A", "x", ""},
        ReadCase{"DoubleQuotesRemoved", "[A]\r\nx= \" a b \" \r\n", "A", "x", " a b "},
        ReadCase{"SingleQuotesRemoved", "[A]\r\nx='a'\r\n", "A", "x", "a"},
        ReadCase{"UnmatchedQuotesKept", "[A]\r\nx=\"a'\r\n", "A", "x", "\"a'"},
        ReadCase{"OneQuoteAloneKept", "[A]\r\nx=\"\r\n", "A", "x", "\""},
        ReadCase{"OnlyOnePairRemoved", "[A]\r\nx=\"\"a\"\"\r\n", "A", "x", "\"a\""},
        ReadCase{"SecondEqualsSignBelongsToTheValue", "[A]\r\nx=a=b\r\n", "A", "x", "a=b"},
        ReadCase{"LineWithoutEqualsIsNoKey", "[A]\r\nx\r\nx 1\r\n", "A", "x", "dflt"},
        ReadCase{"KeyInAnotherSection", "[B]\r\nx=1\r\n[A]\r\n", "A", "x", "dflt"},
        ReadCase{"FirstSectionAndFirstKeyCount", "[A]\nx=1\nx=2\n[A]\nx=3\n", "A", "x", "1"},
        ReadCase{"LfFile", "[A]\nx=1\ny=2\n", "A", "y", "2"},
        ReadCase{"CrFile", "[A]\rx=1\ry=2\r", "A", "y", "2"},
        ReadCase{"MixedLineBreaks", "[A]\r\nx=1\ny=2\rz=3", "A", "z", "3"},
        ReadCase{"HeaderWithoutClosingBracket", "[A\r\nx=1\r\n", "A", "x", "1"},
        ReadCase{"ValueCutTo999Characters", "[A]\r\nx=" + std::string(1500, 'v') + "\r\n", "A", "x",
                 std::string(999, 'v')},
        ReadCase{"OverlongLineIsNoKey", "[A]\r\nx=" + std::string(70000, 'v') + "\r\n", "A", "x",
                 "dflt"},
        ReadCase{"FirstSectionAfterAByteOrderMark", "\xEF\xBB\xBF[A]\r\nx=1\r\n", "A", "x", "1"},
        ReadCase{"ByteOrderMarkOnlyAtTheStart", "[B]\r\n\xEF\xBB\xBF[A]\r\nx=1\r\n", "A", "x",
                 "dflt"},
        ReadCase{"KeyAfterBinaryGarbage", "\0\xff\xfe[\x01\r\n\0=\0\r\n[A]\r\nx=1\r\n"s, "A", "x",
                 "1"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(ProfileFile, ReadsBackWhatItWrote) {
    TemporaryFolder folder;
    const std::string file = folder.File("QV2.ini");
    for (int round = 0; round < 2; ++round)
        for (int k = 1; k <= 10; ++k)
            WriteIniText(file, "Game", "Game" + std::to_string(k), std::to_string(k * round));
    WriteIniText(file, "Options", "BankInterest", ".5");
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(ReadIniText(file, "Game", "Game" + std::to_string(k), ""), std::to_string(k));
    EXPECT_EQ(ReadIniText(file, "OPTIONS", "bankinterest", ""), ".5");
}

TEST(ProfileFile, WriteKeepsPermissionsAndLeavesNoTemporaryFile) {
    TemporaryFolder folder;
    const std::string file = folder.File("QV2.ini");
    WriteBytes(file, "[A]\r\n");
    ::chmod(file.c_str(), 0640);
    WriteIniText(file, "A", "x", "1");
    EXPECT_EQ(Contents(file), "[A]\r\nx=1\r\n");
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(ProfileFile, WriteThroughALinkChangesTheFileItNames) {
    TemporaryFolder folder;
    const std::string target = folder.File("real.ini");
    const std::string link = folder.File("QV2.ini");
    WriteBytes(target, "[A]\r\n");
    fs::create_symlink(target, link);
    WriteIniText(link, "A", "x", "1");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(target), "[A]\r\nx=1\r\n");
}

TEST(ProfileFile, FailedWritesChangeNothing) {
    TemporaryFolder folder;
    const std::string readOnly = folder.File("readonly.ini");
    WriteBytes(readOnly, "[A]\r\nx=1\r\n");
    ::chmod(readOnly.c_str(), 0444);
    WriteIniText(readOnly, "A", "x", "2");
    EXPECT_EQ(Contents(readOnly), "[A]\r\nx=1\r\n");

    const std::string inMissingFolder = folder.File("no/such/folder/QV2.ini");
    WriteIniText(inMissingFolder, "A", "x", "2");
    EXPECT_FALSE(fs::exists(folder.File("no")));

    const std::string aFolder = folder.File("folder.ini");
    fs::create_directory(aFolder);
    WriteIniText(aFolder, "A", "x", "2");
    EXPECT_EQ(ReadIniText(aFolder, "A", "x", "d"), "d");
    EXPECT_TRUE(fs::is_directory(aFolder));
}

TEST(ProfileFile, ReadOnlyFolderWithAWritableFileIsWrittenInPlace) {
    AsUnprivilegedUser([] {
        TemporaryFolder folder;
        const std::string file = folder.File("QV2.ini");
        WriteBytes(file, "[A]\r\nx=1\r\n");
        const ino_t before = Inode(file);
        fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        WriteIniText(file, "A", "x", "2");
        EXPECT_EQ(Contents(file), "[A]\r\nx=2\r\n");
        EXPECT_EQ(Inode(file), before);
        WriteIniText(file, "A", "x", "");
        EXPECT_EQ(Contents(file), "[A]\r\nx=\r\n") << "a shorter file is cut to its length";
    });
}

TEST(ProfileFile, ReadOnlyFolderAndFileChangeNothing) {
    AsUnprivilegedUser([] {
        TemporaryFolder folder;
        const std::string file = folder.File("QV2.ini");
        WriteBytes(file, "[A]\r\nx=1\r\n");
        fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        ::chmod(file.c_str(), 0444);
        WriteIniText(file, "A", "x", "2");
        EXPECT_EQ(Contents(file), "[A]\r\nx=1\r\n");
        WriteIniText(folder.File("new.ini"), "A", "x", "2");
        EXPECT_FALSE(fs::exists(folder.File("new.ini")));
    });
}

TEST(ProfileFile, SaveKeepsTheFilesOwnerAndMode) {
    TemporaryFolder folder;
    const std::string file = folder.File("QV2.ini");
    WriteBytes(file, "[A]\r\n");
    ::chmod(file.c_str(), 0664);
    // The superuser saving a user's file, as after a "sudo" start: the file stays the user's.
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() == 0 && nobody) {
        ASSERT_EQ(::chown(file.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    struct stat before {};
    ::stat(file.c_str(), &before);
    WriteIniText(file, "A", "x", "1");
    struct stat after {};
    ::stat(file.c_str(), &after);
    EXPECT_EQ(Contents(file), "[A]\r\nx=1\r\n");
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

TEST(ProfileFile, SaveThatChangesNothingWritesNothing) {
    TemporaryFolder folder;
    const std::string file = folder.File("QV2.ini");
    WriteBytes(file, "[A]\r\nx=1\r\n");
    const ino_t before = Inode(file);
    WriteIniText(file, " A ", "x", " 1 ");
    EXPECT_EQ(Inode(file), before) << "the file was replaced";
}

TEST(ProfileFile, LinkToAMissingFileCreatesIt) {
    TemporaryFolder folder;
    fs::create_directory(folder.File("elsewhere"));
    const std::string link = folder.File("QV2.ini");
    fs::create_symlink("elsewhere/mine.ini", link);
    EXPECT_EQ(ReadIniText(link, "A", "x", "d"), "d");
    WriteIniText(link, "A", "x", "1");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(folder.File("elsewhere/mine.ini")), "[A]\r\nx=1\r\n");
    EXPECT_EQ(ReadIniText(link, "A", "x", "d"), "1");
}

// A name cut to 299 characters may end in a blank, which reading trims away.
TEST(ProfileFile, LongKeyCutAfterABlankReadsBack) {
    TemporaryFolder folder;
    const std::string file = folder.File("QV2.ini");
    const std::string key = std::string(298, 'k') + " tail";
    WriteIniText(file, "A", key, "1");
    const std::string once = Contents(file);
    WriteIniText(file, "A", key, "1");
    EXPECT_EQ(Contents(file), once) << "a second write appended another line";
    EXPECT_EQ(ReadIniText(file, "A", key, "d"), "1");
    EXPECT_EQ(ReadIniText(file, "A", std::string(298, 'k'), "d"), "1");
}

// A child saves two versions of a file by turns until it is killed: whenever that happens,
// the file is one version or the other, whole, with one temporary file left at most.
TEST(ProfileFile, KilledSavesLeaveTheOldFileOrTheNewOne) {
    TemporaryFolder folder;
    const std::string file = folder.File("QV2.ini");
    // Padding makes a save take long enough for kills to land inside it.
    WriteBytes(file, "[Notes]\r\n" + std::string(1 << 20, 'n') + "\r\n");
    auto saveVersion = [&](int version) {
        ProfileFile settings = LoadProfileFile(file);
        for (int k = 1; k <= 24; ++k)
            WriteProfileKey(settings, k % 2 ? "Options" : "Game", "Key" + std::to_string(k),
                            std::to_string(version * 100 + k));
        SaveProfileFile(settings);
    };
    saveVersion(0);
    const std::string first = Contents(file);
    saveVersion(1);
    const std::string second = Contents(file);
    ASSERT_NE(first, second);

    std::mt19937 random(8);
    for (int kill = 0; kill < 40; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            for (int round = 0;; ++round)
                saveVersion(round % 2);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string now = Contents(file);
        EXPECT_TRUE(now == first || now == second)
            << "after kill " << kill << ", " << now.size() << " bytes";
        EXPECT_LE(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()),
                  2);
    }
    saveVersion(Contents(file) == first ? 1 : 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1)
        << "the next save leaves no temporary file";
}

TEST(ProfileFile, DevicesAreNeverRead) {
    EXPECT_EQ(ReadIniText("/dev/zero", "A", "x", "d"), "d");
    WriteIniText("/dev/null", "A", "x", "1");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(ProfileFile, LargeBinaryFileIsReadAndExtendedWithoutLoss) {
    TemporaryFolder folder;
    const std::string file = folder.File("QV2.ini");
    std::mt19937 random(7);
    std::string garbage(3 << 20, '\0');
    for (char& c : garbage)
        c = static_cast<char>(random());
    WriteBytes(file, garbage);
    EXPECT_EQ(ReadIniText(file, "Options", "StopOn", "6"), "6");
    WriteIniText(file, "Options", "StopOn", "5");
    EXPECT_EQ(ReadIniText(file, "Options", "StopOn", "6"), "5");
    EXPECT_EQ(Contents(file).substr(0, garbage.size()), garbage);
}

// UTF-16LE as a test writes it by hand: ASCII with a zero byte after each character.
std::string Wide(const std::string& ascii) {
    std::string bytes;
    for (char c : ascii)
        bytes += std::string{c, '\0'};
    return bytes;
}

// As Windows tools write it: a mark, CRLF lines, and characters beyond ASCII, one of them
// beyond the first 65,536 (a surrogate pair).
TEST(ProfileFile, Utf16FileRoundTripsInItsOwnEncoding) {
    TemporaryFolder folder;
    const std::string file = folder.File("QV2.ini");
    const std::string comment = Wide("; Sch") + "\xE4\x00"s + Wide("tzung ") + "\xAC\x20"s +
                                Wide(" ") + "\x34\xD8\x1E\xDD"s + Wide("\r\n");
    const std::string before = "\xFF\xFE"s + comment + Wide("[Options]\r\nStopOn=4\r\n");
    WriteBytes(file, before);
    EXPECT_EQ(ReadIniText(file, "Options", "StopOn", "6"), "4");

    const ino_t untouched = Inode(file);
    WriteIniText(file, "Options", "StopOn", "4");
    EXPECT_EQ(Inode(file), untouched) << "nothing changed, nothing written";

    WriteIniText(file, "Options", "StopOn", "5");
    WriteIniText(file, "Game", "Game1", "0,07");
    EXPECT_EQ(Contents(file),
              "\xFF\xFE"s + comment + Wide("[Options]\r\nStopOn=5\r\n[Game]\r\nGame1=0,07\r\n"));
}

TEST(ProfileFile, Utf16FileThatNoTextStandsForIsLeftUntouched) {
    TemporaryFolder folder;
    for (const std::string& bytes :
         {"\xFF\xFE"s + Wide("[Options]\r\nStopOn=4\r\n") + "\x00\xDC"s, // a lone low surrogate
          "\xFF\xFE"s + Wide("[Options]\r\n") + "\x5B"s,                 // an odd length
          "\xFE\xFF"s + "\x00["s + "\x00O"s}) {                          // big-endian
        const std::string file = folder.File("QV2.ini");
        WriteBytes(file, bytes);
        EXPECT_FALSE(LoadProfileFile(file).usable);
        WriteIniText(file, "Options", "StopOn", "5");
        EXPECT_EQ(Contents(file), bytes);
    }
}

} // namespace
