#include "platform/settings_place.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "temporary_folder.h"
#include "unprivileged.h"

namespace {

namespace fs = std::filesystem;

// A program folder and a configuration folder of the test's own.
struct Places {
    TemporaryFolder folder;
    std::string program = folder.File("program");
    std::string beside = folder.File("program/QV2.ini");
    std::string config = folder.File("config");
    std::string copy = folder.File("config/quorvane2/QV2.ini");

    Places() {
        fs::create_directory(program);
        fs::create_directory(config);
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    }
    // An installed program: its help where an install puts it, counted from its folder.
    void Install() const { fs::create_directories(fs::path(program) / QV_INSTALLED_HELP); }
    std::optional<std::string> Save(const std::string& key, const std::string& value) const {
        SettingsProfile settings = LoadSettingsProfile(beside);
        WriteProfileKey(settings.file, "Options", key, value);
        return SaveSettingsProfile(settings);
    }
    std::string Read(const std::string& key) const {
        return ReadProfileKey(LoadSettingsProfile(beside).file, "Options", key, "<none>");
    }
};

// A pipe is never opened: that would wait for a writer.
std::string RegularFileBytes(const std::string& file) {
    std::error_code error;
    return fs::is_regular_file(file, error) ? ReadBytes(file) : "<no regular file>";
}

bool Holds(const std::string& file, const std::string& text) {
    return RegularFileBytes(file).find(text) != std::string::npos;
}

enum class SavedIn { Beside, Copy, Nowhere };

std::ostream& operator<<(std::ostream& out, SavedIn place) {
    return out << (place == SavedIn::Beside ? "beside"
                   : place == SavedIn::Copy ? "copy"
                                            : "nowhere");
}

// One case of the table: what stands in the program's folder before the first save, as made
// by the superuser (or the test's user) and then handed to the user who runs the program.
struct PlaceCase {
    const char* name;
    void (*make)(const Places& places);
    void (*afterHandOver)(const Places& places, uid_t someoneElse);
    SavedIn asSuperuser;
    SavedIn asUser;
};

void Nothing(const Places&) {}
void NothingAfter(const Places&, uid_t) {}
void WritableFile(const Places& places) {
    WriteBytes(places.beside, "[Options]\nStopOn=3\n");
}
void CloseFolder(const Places& places, uid_t) {
    ::chmod(places.program.c_str(), 0555);
}
void ReadOnlyFile(const Places& places, uid_t) {
    ::chmod(places.beside.c_str(), 0444);
}
void ReadOnlyFileInClosedFolder(const Places& places, uid_t someoneElse) {
    ReadOnlyFile(places, someoneElse);
    CloseFolder(places, someoneElse);
}
void SomeoneElsesFile(const Places& places, uid_t someoneElse) {
    EXPECT_EQ(::chown(places.beside.c_str(), someoneElse, someoneElse), 0);
    ::chmod(places.beside.c_str(), 0644);
}

constexpr PlaceCase kPlaceCases[] = {
    {"PortableNoFile", Nothing, NothingAfter, SavedIn::Beside, SavedIn::Beside},
    {"PortableWritableFile", WritableFile, NothingAfter, SavedIn::Beside, SavedIn::Beside},
    {"PortableClosedFolderWritableFile", WritableFile, CloseFolder, SavedIn::Beside,
     SavedIn::Beside},
    {"PortableClosedFolderNoFile", Nothing, CloseFolder, SavedIn::Beside, SavedIn::Copy},
    {"PortableReadOnlyFile", WritableFile, ReadOnlyFile, SavedIn::Copy, SavedIn::Copy},
    {"PortableClosedFolderReadOnlyFile", WritableFile, ReadOnlyFileInClosedFolder, SavedIn::Copy,
     SavedIn::Copy},
    // The superuser keeps another user's file theirs; a user cannot replace another's file.
    {"PortableSomeoneElsesFile", WritableFile, SomeoneElsesFile, SavedIn::Beside, SavedIn::Copy},
    {"PortableDirectoryInTheWay", [](const Places& places) { fs::create_directory(places.beside); },
     NothingAfter, SavedIn::Copy, SavedIn::Copy},
    {"PortablePipeInTheWay", [](const Places& places) { ::mkfifo(places.beside.c_str(), 0644); },
     NothingAfter, SavedIn::Copy, SavedIn::Copy},
    {"PortableLinkLoopInTheWay",
     [](const Places& places) { fs::create_symlink("QV2.ini", places.beside); }, NothingAfter,
     SavedIn::Copy, SavedIn::Copy},
    {"PortableUtf16FileNoTextStandsFor",
     [](const Places& places) { WriteBytes(places.beside, std::string("\xFF\xFE[\0\0\xDC", 6)); },
     NothingAfter, SavedIn::Copy, SavedIn::Copy},
    {"PortableStaleTemporaryFolder",
     [](const Places& places) {
         WritableFile(places);
         fs::create_directory(places.beside + ".tmp");
     },
     NothingAfter, SavedIn::Beside, SavedIn::Beside},
    {"InstalledWritableFolder", [](const Places& places) { places.Install(); }, NothingAfter,
     SavedIn::Copy, SavedIn::Copy},
    {"InstalledWithAFileBesideIt",
     [](const Places& places) {
         places.Install();
         WritableFile(places);
     },
     NothingAfter, SavedIn::Copy, SavedIn::Copy},
    {"NoPlaceAtAll",
     [](const Places& places) {
         fs::create_directory(places.beside);
         WriteBytes(places.config + "/quorvane2", "a file where the folder should be");
     },
     NothingAfter, SavedIn::Nowhere, SavedIn::Nowhere},
};

// Prepared by whoever runs the test, then saved by `user` in a process of its own.
void SaveAs(const PlaceCase& row, const passwd* user, SavedIn expected) {
    Places places;
    row.make(places);
    const passwd* nobody = ::getpwnam("nobody");
    const uid_t someoneElse = user->pw_uid == 0 ? nobody->pw_uid : 0;
    if (::geteuid() == 0) {
        for (const fs::directory_entry& entry :
             fs::recursive_directory_iterator(places.folder.Path()))
            EXPECT_EQ(::lchown(entry.path().c_str(), user->pw_uid, user->pw_gid), 0);
        EXPECT_EQ(::chown(places.folder.Path().c_str(), user->pw_uid, user->pw_gid), 0);
    }
    row.afterHandOver(places, someoneElse);
    const std::string before = RegularFileBytes(places.beside);

    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() != user->pw_uid &&
            (::setgroups(0, nullptr) != 0 ||
             ::setresgid(user->pw_gid, user->pw_gid, user->pw_gid) != 0 ||
             ::setresuid(user->pw_uid, user->pw_uid, user->pw_uid) != 0))
            ::_exit(2);
        const std::optional<std::string> failure = places.Save("WeeksToPlay", "52");
        const bool reported = failure && failure->find(places.copy) != std::string::npos;
        if (expected == SavedIn::Nowhere) ::_exit(reported ? 0 : 3);
        ::_exit(!failure && places.Read("WeeksToPlay") == "52" ? 0 : 4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(places.program.c_str(), 0755);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the save did not land or was not reported, status " << status;

    SavedIn landed = SavedIn::Nowhere;
    if (Holds(places.beside, "WeeksToPlay=52")) landed = SavedIn::Beside;
    if (Holds(places.copy, "WeeksToPlay=52")) landed = SavedIn::Copy;
    EXPECT_EQ(landed, expected);
    if (landed != SavedIn::Beside) {
        EXPECT_EQ(RegularFileBytes(places.beside), before)
            << "the file beside the program was touched";
    }
    if (std::string(row.name) == "PortableStaleTemporaryFolder") {
        EXPECT_TRUE(fs::is_directory(places.beside + ".tmp"));
    }
}

class PlaceTable : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTable, AsTheSuperuser) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser";
    SaveAs(GetParam(), ::getpwuid(0), GetParam().asSuperuser);
}

TEST_P(PlaceTable, AsAUser) {
    const passwd* user = ::geteuid() == 0 ? ::getpwnam("nobody") : ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    if (::geteuid() != 0 && std::string(GetParam().name) == "PortableSomeoneElsesFile")
        GTEST_SKIP() << "needs the superuser to make another user's file";
    SaveAs(GetParam(), user, GetParam().asUser);
}

INSTANTIATE_TEST_SUITE_P(SettingsPlace, PlaceTable, testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsPlace, CopyStaysInUseForItsFolderUntilTheUserRemovesIt) {
    AsUnprivilegedUser([] {
        Places places;
        WriteBytes(places.beside, "[Options]\nStopOn=3\n");
        ::chmod(places.beside.c_str(), 0444);
        EXPECT_EQ(places.Read("StopOn"), "3");
        EXPECT_EQ(places.Save("StopOn", "3"), std::nullopt);
        EXPECT_FALSE(fs::exists(places.copy)) << "nothing changed, nothing written";

        EXPECT_EQ(places.Save("WeeksToPlay", "52"), std::nullopt);
        EXPECT_EQ(ReadBytes(places.copy), "[Options]\nStopOn=3\nWeeksToPlay=52\n")
            << "the first save seeds the copy from the file beside the program";
        ::chmod(places.beside.c_str(), 0644);
        EXPECT_EQ(places.Read("WeeksToPlay"), "52") << "a writable file again changes nothing";
        EXPECT_EQ(places.Save("StopOn", "4"), std::nullopt);
        EXPECT_EQ(ReadBytes(places.beside), "[Options]\nStopOn=3\n");

        fs::remove(places.copy);
        EXPECT_EQ(places.Read("StopOn"), "3") << "the file beside the program is back";
    });
}

TEST(SettingsPlace, AnotherInstallsCopyIsNotReadBesideAWritableFile) {
    Places places;
    fs::create_directories(fs::path(places.copy).parent_path());
    WriteBytes(places.copy, "[Options]\nStopOn=3\n");
    EXPECT_EQ(places.Save("WeeksToPlay", "52"), std::nullopt);
    EXPECT_EQ(ReadBytes(places.beside), "[Options]\r\nWeeksToPlay=52\r\n");
    EXPECT_EQ(places.Read("StopOn"), "<none>");
}

TEST(SettingsPlace, LeftoverTemporaryFilesGoAtTheNextStart) {
    Places places;
    WriteBytes(places.beside, "[Options]\n");
    WriteBytes(places.beside + ".tmp", std::string(4096, 'x'));
    WriteBytes(places.beside + ".tmp-Ab3dE9", "half a save");
    WriteBytes(places.beside + ".tmp-notours", "someone's");
    places.Read("StopOn");
    EXPECT_FALSE(fs::exists(places.beside + ".tmp"));
    EXPECT_FALSE(fs::exists(places.beside + ".tmp-Ab3dE9"));
    EXPECT_TRUE(fs::exists(places.beside + ".tmp-notours"));
}

TEST(SettingsPlace, HardLinkedFileIsRewrittenNotSplit) {
    Places places;
    WriteBytes(places.beside, "[Options]\n");
    const std::string other = places.folder.File("other-name.ini");
    fs::create_hard_link(places.beside, other);
    EXPECT_EQ(places.Save("WeeksToPlay", "52"), std::nullopt);
    EXPECT_EQ(fs::hard_link_count(places.beside), 2U);
    EXPECT_EQ(ReadBytes(other), "[Options]\nWeeksToPlay=52\n");
}

TEST(SettingsPlace, ExtendedAttributesGoOverToTheNewFile) {
    Places places;
    WriteBytes(places.beside, "[Options]\n");
    if (::setxattr(places.beside.c_str(), "user.quorvane2", "kept", 4, 0) != 0)
        GTEST_SKIP() << "no user attributes on this file system";
    EXPECT_EQ(places.Save("WeeksToPlay", "52"), std::nullopt);
    char value[8] = {};
    EXPECT_EQ(::getxattr(places.beside.c_str(), "user.quorvane2", value, sizeof value), 4);
    EXPECT_STREQ(value, "kept");
}

TEST(SettingsPlace, WhereTellsThePlaceAndWhy) {
    Places places;
    EXPECT_EQ(DescribeSettingsPlace(places.beside).find(places.beside + ", beside the program"),
              0U);
    places.Install();
    EXPECT_EQ(DescribeSettingsPlace(places.beside).find(places.copy + ", your own copy"), 0U);
}

} // namespace
