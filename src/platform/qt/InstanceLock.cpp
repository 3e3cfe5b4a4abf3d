#include "platform/qt/InstanceLock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace dorkat {

namespace {
constexpr qint64 kUnnamedLockSeconds = 10;
}  // namespace

QString InstanceLock::DefaultDirectory() {
    QString dir = qEnvironmentVariable("DORKAT_LOCK_DIR");
    if (dir.isEmpty()) dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/dorkat-") +
              qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME", QStringLiteral("user")));
    return dir;
}

std::unique_ptr<QLockFile> InstanceLock::Take(const QString& directory) {
    QDir().mkpath(directory);
    auto lock = std::make_unique<QLockFile>(directory + QStringLiteral("/dorkat-instance.lock"));
    // No age limit: a copy that runs for days keeps its lock; only a lock
    // whose owner process is gone counts as stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) return lock;
    // A copy killed while it wrote its lock leaves a file that names nobody;
    // once it is older than any copy needs to write it, it is stale too.
    qint64 pid = 0;
    QString host, app;
    const QFileInfo file(directory + QStringLiteral("/dorkat-instance.lock"));
    if (lock->error() == QLockFile::LockFailedError && !lock->getLockInfo(&pid, &host, &app) &&
        file.lastModified().secsTo(QDateTime::currentDateTime()) > kUnnamedLockSeconds && lock->removeStaleLockFile() &&
        lock->tryLock(0))
        return lock;
    return nullptr;
}

}  // namespace dorkat
