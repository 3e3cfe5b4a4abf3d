#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>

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
    EXPECT_TRUE(InstanceLock::Take(dir)) << "after it ended";

    // A crashed copy leaves its lock file behind, naming a process that is gone.
    QFile stale(dir + "/dorkat-instance.lock");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("999999\n" + QCoreApplication::applicationName().toUtf8() + "\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    EXPECT_TRUE(InstanceLock::Take(dir));
}
