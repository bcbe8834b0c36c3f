#include "platform/in_place_rewrite.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/atomic_file.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// A file with a second hard link is rewritten in place by every save, whoever runs the test.
struct LinkedFile {
    TemporaryFolder folder;
    std::string file = folder.File("QV2.ini");
    std::string journalFolder = folder.File("config");

    explicit LinkedFile(const std::string& bytes) {
        WriteBytes(file, bytes);
        fs::create_hard_link(file, folder.File("second-name.ini"));
        ::setenv("XDG_CONFIG_HOME", journalFolder.c_str(), 1);
    }
};

// Two versions of a 4 MB settings file, differing all through, as a key inserted near the
// start shifts everything after it.
std::string Version(int version) {
    std::string text = "[Options]\r\nWeeksToPlay=" + std::to_string(version) + "\r\n[Notes]\r\n";
    for (int line = 0; text.size() < (4u << 20); ++line)
        text += "Line" + std::to_string(line) + "=" + std::string(60, char('a' + version)) + "\r\n";
    return text;
}

// Whenever a kill lands, the next start leaves one version or the other, whole, and no
// journal: one whose rewrite was cut short is finished.
TEST(InPlaceRewrite, KillsDuringARewriteLeaveOnlyWholeFiles) {
    const std::string first = Version(0);
    const std::string second = Version(1);
    LinkedFile linked(first);
    std::mt19937 random(14);
    for (int kill = 0; kill < 60; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            for (int round = 1;; ++round)
                ReplaceFile(linked.file, round % 2 ? second : first);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 60000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        FinishInterruptedRewrite();
        const std::string now = ReadBytes(linked.file);
        ASSERT_TRUE(now == first || now == second)
            << "after kill " << kill << ", " << now.size() << " bytes";
        EXPECT_FALSE(fs::exists(linked.journalFolder + "/quorvane2/rewrite-journal"));
    }
    EXPECT_EQ(fs::hard_link_count(linked.file), 2U);
}

// 64-bit FNV-1a, as the journal's last line holds it in 16 hexadecimal digits.
std::string Fnv1a(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (unsigned char byte : bytes)
        hash = (hash ^ byte) * 1099511628211ULL;
    char text[17] = {};
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// What a kill leaves after the journal was made whole: a file cut in the middle of a key.
TEST(InPlaceRewrite, StartFinishesARewriteFromAWholeJournalAndDropsAnyOther) {
    LinkedFile linked("[Options]\r\nWeeksToPl");
    const std::string journal = linked.journalFolder + "/quorvane2/rewrite-journal";
    fs::create_directories(fs::path(journal).parent_path());
    const std::string content = "[Options]\r\nWeeksToPlay=2\r\n";
    const std::string body = "Quorvane 2 rewrite\n" + linked.file + "\n" +
                             std::to_string(content.size()) + "\n" + content;

    WriteBytes(journal, body.substr(0, body.size() - 3) + Fnv1a(body) + "\n");
    FinishInterruptedRewrite();
    EXPECT_EQ(ReadBytes(linked.file), "[Options]\r\nWeeksToPl") << "a cut journal is dropped";
    EXPECT_FALSE(fs::exists(journal));

    WriteBytes(journal, body + Fnv1a(body) + "\n");
    FinishInterruptedRewrite();
    EXPECT_EQ(ReadBytes(linked.file), content);
    EXPECT_EQ(ReadBytes(linked.folder.File("second-name.ini")), content);
    EXPECT_FALSE(fs::exists(journal));
}

// On a file system of 1 MB that the old file and a filler fill up, a longer version finds no
// room: the old file stays whole and the failure says why.
TEST(InPlaceRewrite, FullDiskLeavesTheOldFileWhole) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to mount a small file system";
    TemporaryFolder outside;
    const std::string mountPoint = outside.File("small");
    fs::create_directory(mountPoint);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=1m") != 0)
            ::_exit(77);
        const std::string file = mountPoint + "/QV2.ini";
        const std::string old = "[Options]\r\nWeeksToPlay=1\r\n" + std::string(300000, 'o');
        WriteBytes(file, old);
        fs::create_hard_link(file, mountPoint + "/second-name.ini");
        WriteBytes(mountPoint + "/filler", std::string(1 << 20, 'f'));
        ::setenv("XDG_CONFIG_HOME", outside.File("config").c_str(), 1);
        const std::string why = ReplaceFile(file, old + std::string(400000, 'n'));
        const bool whole = ReadBytes(file) == old;
        ::_exit(whole && why == std::strerror(ENOSPC) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

} // namespace
