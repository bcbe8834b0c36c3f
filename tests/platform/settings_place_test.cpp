#include "platform/settings_place.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "temporary_folder.h"
#include "unprivileged.h"

namespace {

namespace fs = std::filesystem;

constexpr fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec;

// A program folder and a configuration folder of the test's own.
struct Places {
    TemporaryFolder folder;
    std::string program = folder.File("program");
    std::string beside = folder.File("program/QV2.ini");
    std::string copy = folder.File("config/quorvane2/QV2.ini");

    Places() {
        fs::create_directory(program);
        ::setenv("XDG_CONFIG_HOME", folder.File("config").c_str(), 1);
    }
    void Save(const std::string& key, const std::string& value) const {
        ProfileFile settings = LoadSettingsProfile(beside);
        WriteProfileKey(settings, "Options", key, value);
        SaveSettingsProfile(settings);
    }
    std::string Read(const std::string& key) const {
        return ReadProfileKey(LoadSettingsProfile(beside), "Options", key, "<none>");
    }
};

TEST(SettingsPlace, WritableProgramFolderKeepsTheFileBesideTheProgram) {
    Places places;
    fs::create_directories(fs::path(places.copy).parent_path());
    WriteBytes(places.copy, "[Options]\nStopOn=3\n");
    places.Save("WeeksToPlay", "52");
    EXPECT_EQ(ReadBytes(places.beside), "[Options]\r\nWeeksToPlay=52\r\n");
    EXPECT_EQ(places.Read("StopOn"), "<none>") << "another install's copy is not read";
}

TEST(SettingsPlace, ClosedFolderWithAWritableFileKeepsTheFileBesideTheProgram) {
    AsUnprivilegedUser([] {
        Places places;
        WriteBytes(places.beside, "[Options]\nStopOn=3\n");
        fs::permissions(places.program, kReadOnlyFolder);
        places.Save("WeeksToPlay", "52");
        EXPECT_EQ(ReadBytes(places.beside), "[Options]\nStopOn=3\nWeeksToPlay=52\n");
        EXPECT_FALSE(fs::exists(places.copy));
    });
}

TEST(SettingsPlace, ClosedFolderAndFileSeedTheUsersCopyAtTheFirstSave) {
    AsUnprivilegedUser([] {
        Places places;
        WriteBytes(places.beside, "[Options]\nStopOn=3\n");
        ::chmod(places.beside.c_str(), 0444);
        fs::permissions(places.program, kReadOnlyFolder);
        EXPECT_EQ(places.Read("StopOn"), "3");
        places.Save("StopOn", "3");
        EXPECT_FALSE(fs::exists(places.copy)) << "nothing changed, nothing written";

        places.Save("WeeksToPlay", "52");
        EXPECT_EQ(ReadBytes(places.copy), "[Options]\nStopOn=3\nWeeksToPlay=52\n");
        EXPECT_EQ(ReadBytes(places.beside), "[Options]\nStopOn=3\n");
        places.Save("StopOn", "4");
        EXPECT_EQ(places.Read("WeeksToPlay"), "52") << "the copy is read once it exists";
        EXPECT_EQ(places.Read("StopOn"), "4");
    });
}

TEST(SettingsPlace, ClosedFolderWithNoFileSavesToTheUsersCopy) {
    AsUnprivilegedUser([] {
        Places places;
        fs::permissions(places.program, kReadOnlyFolder);
        places.Save("WeeksToPlay", "52");
        EXPECT_FALSE(fs::exists(places.beside));
        EXPECT_EQ(ReadBytes(places.copy), "[Options]\r\nWeeksToPlay=52\r\n");
        EXPECT_EQ(places.Read("WeeksToPlay"), "52");
    });
}

} // namespace
