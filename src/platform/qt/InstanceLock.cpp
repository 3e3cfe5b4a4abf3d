#include "platform/qt/InstanceLock.h"

#include <QDir>
#include <QLockFile>

namespace dorkat {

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
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

}  // namespace dorkat
