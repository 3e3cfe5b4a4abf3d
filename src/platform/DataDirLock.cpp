/*
 * Uses the mere existence of one file as a lock. Take tries to create it exclusively; if it is
 * already there, the holder's host and process id are read back to decide whether the lock is
 * live, stale or beyond checking, and a stale file is removed before the next try. The object
 * handed back removes the file when it is destroyed, so the caller must keep it for as long as it
 * works on the directory. TakeLockWithDialogs puts the outcomes to the user and returns null for
 * every refusal.
 */
#include "platform/DataDirLock.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>

#include "platform/DataDir.h"

namespace dorkat {

std::string FormatLockFile(const LockHolder& h) {
    return "user=" + h.user + "\nhost=" + h.host + "\npid=" + std::to_string(h.pid) + "\nsince=" + h.since + "\n";
}

// Lines without "=" and unknown keys are passed over, and a repeated key keeps its last value.
// Fields are filled as they are met, so h may be partly set even when the result is false.
bool ParseLockFile(const std::string& text, LockHolder& h) {
    bool hasHost = false, hasPid = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "user") h.user = value;
        if (key == "host") {
            h.host = value;
            // Without a host name nobody could tell where the process id belongs, so such a text
            // counts as no lock.
            hasHost = !value.empty();
        }
        if (key == "since") h.since = value;
        if (key == "pid") {
            char* stop = nullptr;
            h.pid = std::strtol(value.c_str(), &stop, 10);
            // A number beyond the system's process ids would, cut down to
            // one, ask after another process or after all of them.
            hasPid = stop && *stop == '\0' && h.pid > 0 && h.pid <= std::numeric_limits<pid_t>::max();
        }
    }
    return hasHost && hasPid;
}

namespace {

// A lock file is written within moments of its creation.
constexpr long kUnnamedLockSeconds = 10;

// A file that cannot be examined, for instance because it has just gone, does not count as old.
bool OlderThan(const std::string& path, long seconds) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && std::time(nullptr) - st.st_mtime > seconds;
}

// Signal 0 delivers nothing and only asks whether the process exists; EPERM means that it does,
// under another user. The cast relies on the range check in ParseLockFile.
bool Alive(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

// Creates the lock file only if there is none; EEXIST when there is.
int CreateExclusive(const std::string& path, const LockHolder& me) {
    // O_EXCL makes the test and the creation one step, so of two copies starting together only one
    // gets the file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    const std::string text = FormatLockFile(me);
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    // Kept before close and unlink can overwrite it.
    const int err = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(path.c_str());
        // A short write need not set errno, and returning 0 would tell Take that the lock was
        // made.
        return err ? err : EIO;
    }
    return 0;
}

}  // namespace

// A holder with nothing filled in reads "an unknown user on an unknown computer (process 0) since
// an unknown time".
std::string LockHolder::Describe() const {
    return (user.empty() ? std::string("an unknown user") : user) + " on " +
           (host.empty() ? std::string("an unknown computer") : host) + " (process " + std::to_string(pid) +
           ") since " + (since.empty() ? std::string("an unknown time") : since);
}

LockHolder LockHolder::ThisProcess() {
    LockHolder h;
    if (const char* u = std::getenv("USER"); u && *u) {
        h.user = u;
    } else if (const passwd* pw = ::getpwuid(::getuid())) {
        h.user = pw->pw_name;
    }
    char host[256] = {};
    // The last byte stays zero, since a name cut to fit may come back without its terminator.
    if (::gethostname(host, sizeof host - 1) == 0) h.host = host;
    h.pid = static_cast<long>(::getpid());
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    h.since = buf;
    return h;
}

DataDirLock::Attempt DataDirLock::Take(const std::string& dir, bool takeOverElsewhere, const LockHolder& me) {
    const std::string path = (std::filesystem::path(dir) / FileName).string();
    Attempt a;
    // A further round follows only once the old file is gone. Another copy may create its own in
    // between, so the tries are limited.
    for (int round = 0; round < 3; ++round) {
        const int err = CreateExclusive(path, me);
        if (err == 0) {
            a.outcome = Outcome::Taken;
            // The constructor is private, which rules out make_unique.
            a.lock.reset(new DataDirLock(path, me));
            return a;
        }
        if (err != EEXIST) {
            a.outcome = Outcome::Failed;
            a.error = "Cannot create the lock file " + path + ": " + std::strerror(err);
            return a;
        }
        const ReadResult held = ReadChosenFile(path);
        LockHolder holder;
        const bool known = held && ParseLockFile(*held, holder);
        // Copied even when parsing failed, so that a message can name whatever was read.
        a.holder = holder;
        if (!known && held && OlderThan(path, kUnnamedLockSeconds)) {
            // A copy killed while it wrote the lock left a file that names
            // nobody; nobody can be holding it.
        } else if (known && holder.host == me.host) {
            // A process id means something only on its own computer, hence the host comparison
            // first.
            if (Alive(holder.pid)) {
                a.outcome = Outcome::HeldHere;
                return a;
            }
            // Its copy is gone: the lock is stale.
        } else if (!takeOverElsewhere) {
            // An unnamed file still within its first seconds also ends here, as its writer may be
            // busy with it.
            a.outcome = Outcome::HeldElsewhere;
            return a;
        }
        // ENOENT is no failure: the file is gone either way, and the next exclusive create decides
        // who gets the lock.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            a.outcome = Outcome::Failed;
            a.error = "Cannot remove the old lock file " + path + ": " + std::strerror(errno);
            return a;
        }
    }
    a.outcome = Outcome::Failed;
    a.error = "Cannot take the lock file " + path + ": other copies keep taking it";
    return a;
}

// The file is read again because another computer may have taken the lock over meanwhile; its file
// must then stay.
DataDirLock::~DataDirLock() {
    const ReadResult held = ReadChosenFile(path_);
    LockHolder holder;
    if (held && ParseLockFile(*held, holder) && holder.host == me_.host && holder.pid == me_.pid)
        ::unlink(path_.c_str());
}

std::string DirectoryInUseText(const std::string& dir, const LockHolder& holder) {
    return "The data directory " + dir + "\ris in use by " + holder.Describe() +
           ".\r\rOnly one copy of the program may work on it at a time. "
           "This copy stops and changes nothing.";
}

std::string TakeOverLockQuestion(const std::string& dir, const LockHolder& holder) {
    return "The data directory " + dir + "\ris locked by " + holder.Describe() +
           ".\r\rThat copy runs on another computer and cannot be checked from here. "
           "Take the lock over only if you are sure that it is no longer running.\r\r"
           "Do you want to take over the data directory?";
}

std::unique_ptr<DataDirLock> TakeLockWithDialogs(const std::string& dir, Dialogs& dialogs) {
    DataDirLock::Attempt a = DataDirLock::Take(dir);
    if (a.outcome == DataDirLock::Outcome::HeldElsewhere) {
        dialogs.Beep();
        if (dialogs.Message(TakeOverLockQuestion(dir, a.holder), Buttons::YesNo, Icon::Exclamation,
                            DirectoryInUseTitle) != Answer::Yes)
            return nullptr;
        // This starts afresh, so it can still fail or find a new holder on this computer; the
        // switch reports either.
        a = DataDirLock::Take(dir, true);
    }
    switch (a.outcome) {
        case DataDirLock::Outcome::Taken:
            return std::move(a.lock);
        case DataDirLock::Outcome::HeldHere:
        case DataDirLock::Outcome::HeldElsewhere:
            dialogs.Beep();
            dialogs.Message(DirectoryInUseText(dir, a.holder), Buttons::Ok, Icon::Exclamation, DirectoryInUseTitle);
            return nullptr;
        case DataDirLock::Outcome::Failed:
            dialogs.Beep();
            dialogs.Message(a.error + "\r\rThe program stops; no file has been changed.", Buttons::Ok, Icon::Critical,
                            "File error");
            return nullptr;
    }
    return nullptr;
}

}  // namespace dorkat
