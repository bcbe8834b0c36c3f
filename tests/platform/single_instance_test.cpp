#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QProcess>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// Every test gets lock names of its own, since tests run side by side.
std::string UniqueLock() {
    return std::string("qv-test-") + std::to_string(::getpid()) + "-" +
           testing::UnitTest::GetInstance()->current_test_info()->name();
}

class Helper {
public:
    Helper(const char* mode, const std::string& lock,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        process_.setProcessEnvironment(environment);
        process_.start(INSTANCE_HELPER, {mode, QString::fromStdString(lock)});
    }
    ~Helper() { Kill(); }

    std::string NextLine() {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(10000)) return "<nothing>";
        return process_.readLine().trimmed().toStdString();
    }
    int ExitCode() {
        process_.waitForFinished(10000);
        return process_.state() == QProcess::NotRunning ? process_.exitCode() : -1;
    }
    pid_t Pid() const { return static_cast<pid_t>(process_.processId()); }
    void Kill() {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

std::string
Knock(const std::string& lock,
      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    Helper second("knock", lock, environment);
    const std::string answer = second.NextLine();
    EXPECT_EQ(second.ExitCode(), 0) << "the knocking copy ends";
    return answer;
}

TEST(SingleInstance, SecondCopyEndsAndTheFirstIsRestored) {
    const std::string lock = UniqueLock();
    Helper first("hold", lock);
    ASSERT_EQ(first.NextLine(), "holding");
    EXPECT_EQ(Knock(lock), "another");
    EXPECT_EQ(first.NextLine(), "raised");
    EXPECT_EQ(first.ExitCode(), 0);
}

TEST(SingleInstance, SixSimultaneousStartsGiveOneCopy) {
    const std::string lock = UniqueLock();
    std::vector<std::unique_ptr<Helper>> starts;
    for (int start = 0; start < 6; ++start)
        starts.push_back(std::make_unique<Helper>("hold", lock));
    int holding = 0;
    for (auto& start : starts) {
        const std::string answer = start->NextLine();
        EXPECT_TRUE(answer == "holding" || answer == "taken") << answer;
        holding += answer == "holding";
    }
    EXPECT_EQ(holding, 1);
}

TEST(SingleInstance, KilledCopyDoesNotBlockTheNextStart) {
    const std::string lock = UniqueLock();
    Helper first("hold", lock);
    ASSERT_EQ(first.NextLine(), "holding");
    first.Kill();
    EXPECT_EQ(Knock(lock), "none");
    Helper next("hold", lock);
    EXPECT_EQ(next.NextLine(), "holding");
    EXPECT_EQ(Knock(lock), "another") << "the next copy answers on the killed one's socket name";
    EXPECT_EQ(next.NextLine(), "raised");
}

TEST(SingleInstance, NoCopyRunning) {
    EXPECT_EQ(Knock(UniqueLock()), "none");
}

TEST(SingleInstance, WhateverArrivesOnlyMeansShow) {
    const std::string lock = UniqueLock();
    Helper first("hold", lock);
    ASSERT_EQ(first.NextLine(), "holding");
    QLocalSocket intruder;
    intruder.connectToServer(
        QString::fromStdString((fs::path(InstanceLockFolder()) / (lock + ".socket")).string()));
    ASSERT_TRUE(intruder.waitForConnected(5000));
    intruder.write(QByteArray(1 << 20, '\xff'));
    intruder.waitForBytesWritten(1000);
    EXPECT_EQ(first.NextLine(), "raised");
    EXPECT_EQ(first.ExitCode(), 0);
}

TEST(SingleInstance, ReleasedLockCanBeTakenAgain) {
    const std::string lock = UniqueLock();
    ASSERT_TRUE(HoldInstanceLock(lock, "Quorvane 2"));
    EXPECT_FALSE(HoldInstanceLock(lock, "Quorvane 2")) << "held once per process too";
    Helper other("hold", lock);
    EXPECT_EQ(other.NextLine(), "taken");
    ReleaseInstanceLock(lock);
    EXPECT_EQ(Knock(lock), "none");
    EXPECT_TRUE(HoldInstanceLock(lock, "Quorvane 2"));
    ReleaseInstanceLock(lock);
    ReleaseInstanceLock(lock);
}

// A copy started from a terminal and one from a desktop see different environments, and
// still find each other.
TEST(SingleInstance, RuntimeAndTemporaryFoldersOfTheEnvironmentDoNotMoveTheLock) {
    const TemporaryFolder temporary;
    QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
    bare.remove("XDG_RUNTIME_DIR");
    QProcessEnvironment other = bare;
    other.insert("TMPDIR", QString::fromStdString(temporary.Path().string()));
    other.insert("HOME", QString::fromStdString(temporary.Path().string()));
    const std::string lock = UniqueLock();
    Helper first("hold", lock);
    ASSERT_EQ(first.NextLine(), "holding");
    Helper second("hold", lock, bare);
    EXPECT_EQ(second.NextLine(), "taken");
    Helper third("hold", lock, other);
    EXPECT_EQ(third.NextLine(), "taken");

    struct stat folder {};
    ASSERT_EQ(::stat(InstanceLockFolder().c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(folder.st_uid, ::geteuid());
}

// A stopped copy still holds the lock: the next start names it instead of ending in silence.
TEST(SingleInstance, StoppedCopyIsNamedAsNotAnswering) {
    const std::string lock = UniqueLock();
    Helper first("hold", lock);
    ASSERT_EQ(first.NextLine(), "holding");
    const pid_t holder = first.Pid();
    ::kill(holder, SIGSTOP);
    EXPECT_EQ(Knock(lock), "silent " + std::to_string(holder));
    ::kill(holder, SIGCONT);
    EXPECT_EQ(first.NextLine(), "raised") << "the knock waiting in its socket is answered";
}

// A process of another user that reached every place of the lock first: its runtime folder
// and the temporary folder's lock folder, each with a held lock file and a listening socket,
// and the abstract socket name the lock once had.
class OtherUsersSquatter {
public:
    OtherUsersSquatter(const fs::path& base, const std::string& lock) {
        const std::vector<fs::path> folders = {base / "runtime",
                                               base / ("quorvane2-" + std::to_string(::geteuid()))};
        std::vector<std::string> lockFiles, socketFiles;
        for (const fs::path& folder : folders) {
            lockFiles.push_back((folder / (lock + ".lock")).string());
            socketFiles.push_back((folder / (lock + ".socket")).string());
        }
        const std::string abstractName = lock + "-" + std::to_string(::getuid());
        int ready[2];
        if (::pipe(ready) != 0) return;
        // The child makes no allocation: every name is ready before the fork.
        child_ = ::fork();
        if (child_ == 0) {
            if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)
                ::_exit(1);
            for (std::size_t place = 0; place < folders.size(); ++place) {
                ::mkdir(folders[place].c_str(), 0700);
                const int fd = ::open(lockFiles[place].c_str(), O_RDWR | O_CREAT, 0600);
                if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
                Listen(socketFiles[place], false);
            }
            Listen(abstractName, true);
            if (::write(ready[1], "r", 1) != 1) ::_exit(1);
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char answer = 0;
        ready_ = ::read(ready[0], &answer, 1) == 1;
        ::close(ready[0]);
    }
    ~OtherUsersSquatter() {
        if (child_ <= 0) return;
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
    }
    OtherUsersSquatter(const OtherUsersSquatter&) = delete;
    OtherUsersSquatter& operator=(const OtherUsersSquatter&) = delete;

    bool Ready() const { return ready_; }

private:
    static void Listen(const std::string& name, bool abstract) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        name.copy(address.sun_path + (abstract ? 1 : 0), sizeof address.sun_path - 2);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) +
                                                 (abstract ? 1 : 0) + name.size());
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(fd, 8) != 0)
            ::_exit(1);
    }

    pid_t child_ = -1;
    bool ready_ = false;
};

TEST(SingleInstance, AnotherUsersListenerDoesNotStopAStart) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to act as another user";
    const TemporaryFolder base;
    fs::permissions(base.Path(), fs::perms::all | fs::perms::sticky_bit);
    const std::string lock = UniqueLock();
    const OtherUsersSquatter squatter(base.Path(), lock);
    ASSERT_TRUE(squatter.Ready());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR",
                       QString::fromStdString((base.Path() / "runtime").string()));
    environment.insert("TMPDIR", QString::fromStdString(base.Path().string()));
    EXPECT_EQ(Knock(lock, environment), "none") << "the environment's folders are not ours";
    Helper start("hold", lock, environment);
    EXPECT_EQ(start.NextLine(), "holding");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    // A runtime folder as a session manager makes it, which the lock must not follow.
    const TemporaryFolder runtime;
    ::setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    const int failed = RUN_ALL_TESTS();
    // The lock files and sockets of this run's locks, in the user's own lock folder.
    const std::string prefix = "qv-test-" + std::to_string(::getpid()) + "-";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(InstanceLockFolder(), error))
        if (entry.path().filename().string().starts_with(prefix)) fs::remove(entry.path(), error);
    return failed;
}
