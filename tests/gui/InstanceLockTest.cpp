/*
 * Checks that InstanceLock lets one copy at a time use a data folder, and that a lock file left by
 * a copy that has ended does not block the next one.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <chrono>
#include <filesystem>

#include "platform/qt/InstanceLock.h"
#include "support/Doubles.h"

using namespace dorkat;

TEST(InstanceLock, SecondCopyIsRefusedAndAStaleLockIsTakenOver) {
    test::TempDir tmp;
    const QString dir = QString::fromStdString(tmp.str());
    auto first = InstanceLock::Take(dir);
    ASSERT_TRUE(first);
    EXPECT_FALSE(InstanceLock::Take(dir)) << "while the first copy runs";
    first.reset();
    // The lock taken here is a temporary released at the end of the statement, so the stale file
    // can be written below.
    EXPECT_TRUE(InstanceLock::Take(dir)) << "after it ended";

    // A crashed copy leaves its lock file behind, naming a process that is gone.
    QFile stale(dir + "/dorkat-instance.lock");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // QLockFile stores the process id, application name and host name on separate lines. The host
    // must be this machine, since a process id can only be checked locally.
    stale.write("999999\n" + QCoreApplication::applicationName().toUtf8() + "\n" +
                QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    EXPECT_TRUE(InstanceLock::Take(dir));
}

TEST(InstanceLock, ALockFileNamingNobodyIsStaleOnceItIsOld) {
    test::TempDir tmp;
    const QString dir = QString::fromStdString(tmp.str());
    // A copy killed between creating its lock file and writing it.
    tmp.Put("dorkat-instance.lock", "");
    EXPECT_FALSE(InstanceLock::Take(dir)) << "it may still be writing it";
    // Age is read from the file's modification time, so setting it back a minute avoids a real
    // wait.
    std::filesystem::last_write_time(tmp.path() / "dorkat-instance.lock",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1));
    EXPECT_TRUE(InstanceLock::Take(dir));
}
