#pragma once
// A program folder of its own for each test, with its settings file, removed afterwards.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

class SettingsFolder {
public:
    SettingsFolder() {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        static int made = 0;
        std::string name = std::string("qv-settings-") + std::to_string(getpid()) + "-" +
                           std::to_string(++made) + "-" + test->test_suite_name() + "-" +
                           test->name();
        for (char& c : name)
            if (c == '/') c = '_';
        folder_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~SettingsFolder() {
        std::error_code ignored;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string Folder() const { return folder_.string() + "/"; }
    std::string File() const { return (folder_ / "QV2.ini").string(); }

    void Write(const std::string& bytes) const { std::ofstream(File(), std::ios::binary) << bytes; }
    std::string Read() const {
        std::ostringstream bytes;
        bytes << std::ifstream(File(), std::ios::binary).rdbuf();
        return bytes.str();
    }

private:
    std::filesystem::path folder_;
};
