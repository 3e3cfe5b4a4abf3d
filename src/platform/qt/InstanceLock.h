#pragma once
#include <QString>
#include <memory>

class QLockFile;

namespace dorkat {

// One running copy per user: the window and the batch commands take this
// lock. A lock left by a crashed copy is stale and is taken over.
class InstanceLock {
public:
    // The per-user lock folder: $DORKAT_LOCK_DIR, else $XDG_RUNTIME_DIR,
    // else a folder in the temporary directory named after the user.
    static QString DefaultDirectory();
    // The lock, or null when another living copy holds it.
    static std::unique_ptr<QLockFile> Take(const QString& directory = DefaultDirectory());
};

}  // namespace dorkat
