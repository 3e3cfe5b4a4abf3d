#pragma once
#include <memory>
#include <string>

#include "platform/Dialogs.h"

namespace dorkat {

// Who holds a data directory's lock.
struct LockHolder {
    std::string user;
    std::string host;
    long pid = 0;
    std::string since;  // local time the lock was taken, "yyyy-mm-dd hh:mm:ss"

    // "anna on club-pc (process 4711) since 2026-12-16 12:50:42"
    std::string Describe() const;
    // This process, now.
    static LockHolder ThisProcess();
};

// The text of a lock file, and its reading: false when the text is no
// lock of this program (cut off while it was written, or something else).
std::string FormatLockFile(const LockHolder& h);
bool ParseLockFile(const std::string& text, LockHolder& h);

// The lock that lets one copy of the program at a time work on a data
// directory, whoever and wherever it runs: a file in the directory,
// created exclusively, naming its holder. Advisory locks are not used, as
// network shares do not all honour them.
class DataDirLock {
public:
    static constexpr const char* FileName = "dorkat.lock";

    enum class Outcome {
        Taken,
        HeldHere,       // by a running copy on this computer
        HeldElsewhere,  // from another computer (or unreadable): cannot be checked from here
        Failed,         // the lock file cannot be made
    };
    struct Attempt {
        Outcome outcome = Outcome::Failed;
        LockHolder holder;                  // the other holder, when held
        std::string error;                  // when failed
        std::unique_ptr<DataDirLock> lock;  // when taken
    };

    // Takes the lock of the directory for `me`. A lock left by a process
    // that is gone on this computer is taken over silently; one from
    // another computer only with takeOverElsewhere.
    static Attempt Take(const std::string& dir, bool takeOverElsewhere = false,
                        const LockHolder& me = LockHolder::ThisProcess());

    // Removes the lock file while it still names this holder.
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    const std::string& Path() const { return path_; }

private:
    DataDirLock(std::string path, LockHolder me) : path_(std::move(path)), me_(std::move(me)) {}
    std::string path_;
    LockHolder me_;
};

// The refusal when a running copy on this computer holds the lock.
std::string DirectoryInUseText(const std::string& dir, const LockHolder& holder);
// The question before a lock from another computer is taken over.
std::string TakeOverLockQuestion(const std::string& dir, const LockHolder& holder);
inline constexpr const char* DirectoryInUseTitle = "Data directory in use";

// The window's way to take the lock: refusals are told, a lock from another
// computer is taken over only after the user confirms. Null when the
// program must stop.
std::unique_ptr<DataDirLock> TakeLockWithDialogs(const std::string& dir, Dialogs& dialogs);

}  // namespace dorkat
