#include <QCoreApplication>
#include <QLocalSocket>
#include <QProcess>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// Every test gets lock names of its own, since tests run side by side.
std::string UniqueLock() {
    return std::string("qv-test-") + std::to_string(::getpid()) + "-" +
           testing::UnitTest::GetInstance()->current_test_info()->name();
}

class Helper {
public:
    Helper(const char* mode, const std::string& lock) {
        process_.start(INSTANCE_HELPER, {mode, QString::fromStdString(lock)});
    }
    ~Helper() {
        process_.kill();
        process_.waitForFinished();
    }

    std::string NextLine() {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(10000)) return "<nothing>";
        return process_.readLine().trimmed().toStdString();
    }
    int ExitCode() {
        process_.waitForFinished(10000);
        return process_.state() == QProcess::NotRunning ? process_.exitCode() : -1;
    }
    void Kill() {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

std::string Knock(const std::string& lock) {
    Helper second("knock", lock);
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

TEST(SingleInstance, OnlyOneCopyHoldsTheLock) {
    const std::string lock = UniqueLock();
    Helper first("hold", lock);
    ASSERT_EQ(first.NextLine(), "holding");
    Helper second("hold", lock);
    EXPECT_EQ(second.NextLine(), "taken");
}

TEST(SingleInstance, KilledCopyDoesNotBlockTheNextStart) {
    const std::string lock = UniqueLock();
    Helper first("hold", lock);
    ASSERT_EQ(first.NextLine(), "holding");
    first.Kill();
    EXPECT_EQ(Knock(lock), "none");
    Helper next("hold", lock);
    EXPECT_EQ(next.NextLine(), "holding");
}

TEST(SingleInstance, NoCopyRunning) { EXPECT_EQ(Knock(UniqueLock()), "none"); }

TEST(SingleInstance, WhateverArrivesOnlyMeansShow) {
    const std::string lock = UniqueLock();
    Helper first("hold", lock);
    ASSERT_EQ(first.NextLine(), "holding");
    QLocalSocket intruder;
    intruder.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    intruder.connectToServer(QString::fromStdString(lock) + "-" + QString::number(::getuid()));
    ASSERT_TRUE(intruder.waitForConnected(5000));
    intruder.write(QByteArray(1 << 20, '\xff'));
    intruder.waitForBytesWritten(1000);
    EXPECT_EQ(first.NextLine(), "raised");
    EXPECT_EQ(first.ExitCode(), 0);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
