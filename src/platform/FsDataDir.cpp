// The data directory on a POSIX file system. Reads take regular files only
// and never follow a link; whole-file writes go to a temporary file created
// new and exclusively beside the target, synced, renamed over it, and the
// directory synced so that the rename survives a power cut.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/ChosenTemp.h"
#include "platform/DataDir.h"

namespace fs = std::filesystem;

namespace dorkat {

bool IsBareFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
    return true;
}

std::string NotBareNameText(std::string_view name, std::string_view source) {
    return "The name \"" + std::string(name) + "\" in " + std::string(source) +
           " is not a plain file name in the data directory (it holds a folder, a drive or \"..\"); "
           "the file is not opened.";
}

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x < 128) x = static_cast<unsigned char>(std::tolower(x));
        if (y < 128) y = static_cast<unsigned char>(std::tolower(y));
        if (x != y) return false;
    }
    return true;
}

std::string Reason(int err) { return std::strerror(err); }

IoResult NotBare(const std::string& name) {
    return IoResult::Fail("\"" + name + "\" is not a plain file name in the data directory");
}

// Closes a descriptor on every way out.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now; false (errno set) when closing reports an error.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Reads a regular file of at most MaxFileBytes. FIFOs, devices and folders
// are refused without waiting on them; links are refused unless follow.
ReadResult ReadPath(const std::string& path, bool follow) {
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    if (!follow) flags |= O_NOFOLLOW;
    Fd fd(::open(path.c_str(), flags));
    if (fd.get() < 0) {
        const int err = errno;
        if (err == ENOENT) return ReadResult::NotFound(path + " was not found");
        if (err == ELOOP) return ReadResult::Fail("Cannot read " + path + ": it is a symbolic link, not a file");
        return ReadResult::Fail("Cannot read " + path + ": " + Reason(err));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return ReadResult::Fail("Cannot read " + path + ": " + Reason(errno));
    if (S_ISDIR(st.st_mode)) return ReadResult::Fail("Cannot read " + path + ": it is a folder, not a file");
    if (!S_ISREG(st.st_mode)) return ReadResult::Fail("Cannot read " + path + ": it is not a regular file");
    if (static_cast<std::uintmax_t>(st.st_size) > MaxFileBytes)
        return ReadResult::Fail("Cannot read " + path + ": it holds " + std::to_string(st.st_size) +
                                " bytes, more than the " + std::to_string(MaxFileBytes) + " any data file may hold");
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    // To the end, in case the file grew meanwhile, but never past the limit.
    while (true) {
        if (got == bytes.size()) {
            if (bytes.size() > MaxFileBytes)
                return ReadResult::Fail("Cannot read " + path + ": it grew beyond " + std::to_string(MaxFileBytes) +
                                        " bytes while it was read");
            bytes.resize(bytes.size() + 65536);
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return ReadResult::Fail("Cannot read " + path + ": " + Reason(errno));
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return ReadResult::Of(std::move(bytes));
}

// Makes a rename or removal in the directory durable. File systems that
// cannot sync a directory (some network shares) say so; that is no failure.
void SyncDirectory(const std::string& dir) {
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

// A name for a temporary file beside `base` that no other write uses.
std::string TempName(const std::string& base) {
    static std::atomic<unsigned> counter{0};
    return base + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp~";
}

bool IsTempName(const std::string& name) { return name.size() > 5 && name.compare(name.size() - 5, 5, ".tmp~") == 0; }

// Writes bytes into a new temporary file in dir, created exclusively (an
// existing file or a link of that name is never opened), synced to disk.
// Returns its full path, or the failure.
IoResult WriteTemp(const std::string& dir, const std::string& base, const std::string& bytes, std::string& tempPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = (fs::path(dir) / TempName(base)).string();
        Fd fd(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd.get() < 0) {
            if (errno == EEXIST) continue;
            return IoResult::Fail("Cannot write " + (fs::path(dir) / base).string() + ": " + Reason(errno));
        }
        if (!WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.Close()) {
            const int err = errno;
            ::unlink(tempPath.c_str());
            return IoResult::Fail("Cannot write " + (fs::path(dir) / base).string() + ": " + Reason(err));
        }
        return {};
    }
    return IoResult::Fail("Cannot create a temporary file for " + (fs::path(dir) / base).string());
}

// A file marked read-only (no write permission for anyone, or none for
// this user) keeps its contents: a new file renamed over it would undo the
// mark without a word. Found before anything is written.
IoResult CheckWritable(const std::string& target, const struct stat& st) {
    if (!S_ISREG(st.st_mode)) return {};
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return IoResult::Fail("Cannot write " + target + ": the file is read-only");
    if (::access(target.c_str(), W_OK) != 0) return IoResult::Fail("Cannot write " + target + ": " + Reason(errno));
    return {};
}

// A target that is a folder cannot be replaced by a file, nor a read-only
// file; found before anything is replaced.
IoResult CheckReplaceable(const std::string& target) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) return {};
    if (S_ISDIR(st.st_mode)) return IoResult::Fail("Cannot replace " + target + ": it is a folder");
    return CheckWritable(target, st);
}

IoResult ReplaceWithTemp(const std::string& temp, const std::string& target) {
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return IoResult::Fail("Cannot replace " + target + ": " + Reason(err));
    }
    return {};
}

IoResult WriteAtomically(const std::string& dir, const std::string& target, const std::string& bytes) {
    if (IoResult r = CheckReplaceable(target); !r) return r;
    std::string temp;
    if (IoResult r = WriteTemp(dir, fs::path(target).filename().string(), bytes, temp); !r) return r;
    if (IoResult r = ReplaceWithTemp(temp, target); !r) return r;
    SyncDirectory(dir);
    return {};
}

}  // namespace

FsDataDir::FsDataDir(std::string path) : path_(std::move(path)) {}

std::string FsDataDir::Resolve(const std::string& name) const {
    const fs::path dir(path_);
    std::error_code ec;
    if (!IsBareFileName(name)) return (dir / "?").string();  // never a path outside
    if (fs::exists(fs::symlink_status(dir / name, ec))) return (dir / name).string();
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string found = entry.path().filename().string();
        if (SameIgnoringCase(found, name)) return entry.path().string();
    }
    return (dir / name).string();
}

bool FsDataDir::Exists(const std::string& name) const {
    if (!IsBareFileName(name)) return false;
    std::error_code ec;
    return fs::is_regular_file(Resolve(name), ec);
}

ReadResult FsDataDir::Read(const std::string& name) const {
    if (!IsBareFileName(name)) return ReadResult::Fail(NotBare(name).error);
    return ReadPath(Resolve(name), false);
}

namespace {
const char* const FinishedAtRestart =
    " is not finished yet.\rPlease close the program and start it again; that finishes the change";
}  // namespace

IoResult FsDataDir::Held(const std::string& name) const {
    if (unfinished_.empty()) return {};
    const std::string file = fs::path(Resolve(name)).filename().string();
    for (const std::string& waiting : unfinished_)
        if (SameIgnoringCase(waiting, file))
            return IoResult::HeldBack("Cannot write " + (fs::path(path_) / file).string() +
                                      ": an earlier change of this file" + FinishedAtRestart);
    return {};
}

IoResult FsDataDir::Write(const std::string& name, const std::string& bytes) {
    if (!IsBareFileName(name)) return NotBare(name);
    if (IoResult r = Held(name); !r) return r;
    return WriteAtomically(path_, Resolve(name), bytes);
}

// The change is decided when the journal, naming each temporary file and
// its target, is on disk: before that a cut-off change leaves only
// temporary files (removed at the next start), after it the next start
// finishes the renames.
IoResult DataDir::ChangeTogether(const std::vector<FileBytes>& files, const std::vector<FileMove>& moves) {
    if (IoResult r = WriteTogether(files); !r) return r;
    for (const FileMove& m : moves) {
        if (!Exists(m.from)) continue;
        if (IoResult r = m.to.empty() ? Remove(m.from) : Rename(m.from, m.to); !r) return r;
    }
    return {};
}

IoResult FsDataDir::WriteTogether(const std::vector<FileBytes>& files) { return ChangeTogether(files, {}); }

// The journal names each step of the change on a line of its own, in the
// order they are made: "TEMP<tab>TARGET" puts a new file in place,
// "move<tab>FROM<tab>TO" renames a file and "remove<tab>NAME" removes one.
// Every step can be made again: one already made is passed over.
IoResult FsDataDir::ChangeTogether(const std::vector<FileBytes>& files, const std::vector<FileMove>& moves) {
    if (!unfinished_.empty())
        return IoResult::HeldBack("Cannot change " + (files.empty() ? path_ : Resolve(files.front().name)) +
                                  ": an earlier change" + FinishedAtRestart);
    std::vector<std::pair<std::string, std::string>> writes;  // temporary path, target path
    const auto dropTemps = [&writes] {
        for (const auto& w : writes) ::unlink(w.first.c_str());
    };
    for (const FileBytes& f : files) {
        if (!IsBareFileName(f.name)) {
            dropTemps();
            return NotBare(f.name);
        }
        const std::string target = Resolve(f.name);
        std::string temp;
        IoResult r = CheckReplaceable(target);
        if (r) r = WriteTemp(path_, fs::path(target).filename().string(), f.bytes, temp);
        if (!r) {
            dropTemps();
            return r;
        }
        writes.emplace_back(temp, target);
    }
    std::vector<std::pair<std::string, std::string>> steps;  // full paths; an empty second removes
    for (const FileMove& m : moves) {
        if (!IsBareFileName(m.from) || (!m.to.empty() && !IsBareFileName(m.to))) {
            dropTemps();
            return NotBare(IsBareFileName(m.from) ? m.to : m.from);
        }
        if (!Exists(m.from)) continue;
        steps.emplace_back(Resolve(m.from), m.to.empty() ? std::string() : Resolve(m.to));
    }
    std::string journal;
    for (const auto& w : writes)
        journal += fs::path(w.first).filename().string() + "\t" + fs::path(w.second).filename().string() + "\n";
    for (const auto& [from, to] : steps)
        journal += to.empty()
                       ? "remove\t" + fs::path(from).filename().string() + "\n"
                       : "move\t" + fs::path(from).filename().string() + "\t" + fs::path(to).filename().string() + "\n";
    if (IoResult r = WriteAtomically(path_, (fs::path(path_) / JournalName).string(), journal); !r) {
        dropTemps();
        return r;
    }
    // From here on the journal stands for the change; until the next start
    // finishes it, nothing else may be written over its files.
    const std::string later = "; the change will be finished when the program next starts";
    const auto hold = [&] {
        for (const auto& w : writes) unfinished_.push_back(fs::path(w.second).filename().string());
        for (const auto& [from, to] : steps) {
            unfinished_.push_back(fs::path(from).filename().string());
            if (!to.empty()) unfinished_.push_back(fs::path(to).filename().string());
        }
    };
    for (const auto& w : writes) {
        if (::rename(w.first.c_str(), w.second.c_str()) != 0) {
            hold();
            return IoResult::Decided("Cannot replace " + w.second + ": " + Reason(errno) + later);
        }
    }
    for (const auto& [from, to] : steps) {
        if (to.empty() ? ::unlink(from.c_str()) != 0 : ::rename(from.c_str(), to.c_str()) != 0) {
            hold();
            return IoResult::Decided((to.empty() ? "Cannot delete " + from : "Cannot rename " + from + " to " + to) +
                                     ": " + Reason(errno) + later);
        }
    }
    SyncDirectory(path_);
    ::unlink((fs::path(path_) / JournalName).c_str());
    SyncDirectory(path_);
    return {};
}

IoResult FsDataDir::FinishInterruptedWrites() {
    const fs::path dir(path_);
    const ReadResult journal = ReadPath((dir / JournalName).string(), false);
    if (journal.Unreadable()) return IoResult::Fail(journal.error);
    const auto regular = [](const fs::path& p) {
        struct stat st {};
        return ::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    };
    const auto there = [](const fs::path& p) {
        struct stat st {};
        return ::lstat(p.c_str(), &st) == 0;
    };
    if (journal) {
        size_t start = 0;
        while (start < journal->size()) {
            size_t end = journal->find('\n', start);
            if (end == std::string::npos) end = journal->size();
            const std::string line = journal->substr(start, end - start);
            start = end + 1;
            std::vector<std::string> parts;
            for (size_t from = 0;;) {
                const size_t tab = line.find('\t', from);
                parts.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
                if (tab == std::string::npos) break;
                from = tab + 1;
            }
            if (!std::all_of(parts.begin(), parts.end(), [](const std::string& p) { return IsBareFileName(p); }))
                parts.clear();
            if (parts.size() == 2 && parts[0] == "remove") {
                if (regular(dir / parts[1]) && ::unlink((dir / parts[1]).c_str()) != 0)
                    return IoResult::Fail("Cannot finish the interrupted change: cannot delete " +
                                          (dir / parts[1]).string() + ": " + Reason(errno));
            } else if (parts.size() == 3 && parts[0] == "move") {
                if (!regular(dir / parts[1]) || there(dir / parts[2])) continue;  // already moved
                if (::rename((dir / parts[1]).c_str(), (dir / parts[2]).c_str()) != 0)
                    return IoResult::Fail("Cannot finish the interrupted change: cannot rename " +
                                          (dir / parts[1]).string() + ": " + Reason(errno));
            } else if (parts.size() == 2 && IsTempName(parts[0])) {
                if (!regular(dir / parts[0])) continue;  // already in place
                if (::rename((dir / parts[0]).c_str(), (dir / parts[1]).c_str()) != 0)
                    return IoResult::Fail("Cannot finish the interrupted change of " + (dir / parts[1]).string() +
                                          ": " + Reason(errno));
            }
        }
        SyncDirectory(path_);
        ::unlink((dir / JournalName).c_str());
        unfinished_.clear();
    }
    // Whatever temporary files are left belong to writes that never took
    // place.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (IsTempName(name)) ::unlink(entry.path().c_str());
    }
    SyncDirectory(path_);
    return {};
}

IoResult FsDataDir::Append(const std::string& name, const std::string& bytes) {
    if (!IsBareFileName(name)) return NotBare(name);
    if (IoResult r = Held(name); !r) return r;
    const std::string target = Resolve(name);
    struct stat before {};
    const bool existed = ::lstat(target.c_str(), &before) == 0;
    if (existed)
        if (IoResult r = CheckWritable(target, before); !r) return r;
    Fd fd(::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (fd.get() < 0) return IoResult::Fail("Cannot open " + target + ": " + Reason(errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return IoResult::Fail("Cannot write " + target + ": it is not a regular file");
    if (!WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0) {
        const IoResult failed = IoResult::Fail("Cannot write " + target + ": " + Reason(errno));
        // A full disk may have taken part of the bytes: cut them off again,
        // so that the file ends with its last whole record and the next
        // append does not run on from a torn one.
        if (!existed) {
            ::unlink(target.c_str());  // it was created here
        } else if (::ftruncate(fd.get(), st.st_size) == 0) {
            ::fsync(fd.get());
        }
        return failed;
    }
    if (!fd.Close()) return IoResult::Fail("Cannot write " + target + ": " + Reason(errno));
    return {};
}

IoResult FsDataDir::Copy(const std::string& from, const std::string& to) {
    const ReadResult bytes = Read(from);
    if (!bytes) return IoResult::Fail(bytes.error);
    return Write(to, *bytes);
}

IoResult FsDataDir::Rename(const std::string& from, const std::string& to) {
    if (!IsBareFileName(from)) return NotBare(from);
    if (!IsBareFileName(to)) return NotBare(to);
    if (IoResult r = Held(from); !r) return r;
    if (IoResult r = Held(to); !r) return r;
    if (::rename(Resolve(from).c_str(), Resolve(to).c_str()) != 0)
        return IoResult::Fail("Cannot rename " + from + " to " + to + ": " + Reason(errno));
    SyncDirectory(path_);
    return {};
}

IoResult FsDataDir::Remove(const std::string& name) {
    if (!IsBareFileName(name)) return NotBare(name);
    if (IoResult r = Held(name); !r) return r;
    if (::unlink(Resolve(name).c_str()) != 0) return IoResult::Fail("Cannot delete " + name + ": " + Reason(errno));
    SyncDirectory(path_);
    return {};
}

std::optional<Date> FsDataDir::LastModified(const std::string& name) const {
    if (!IsBareFileName(name)) return std::nullopt;
    std::error_code ec;
    const auto ftime = fs::last_write_time(Resolve(name), ec);
    if (ec) return std::nullopt;
    const auto sys = std::chrono::file_clock::to_sys(ftime);
    const std::time_t t =
        std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(sys));
    std::tm tm{};
    localtime_r(&t, &tm);
    return Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

std::vector<std::string> FsDataDir::List() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path_, ec)) {
        if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
    }
    return names;
}

ReadResult ReadChosenFile(const std::string& path) { return ReadPath(path, true); }

namespace {
// The folder a chosen path lies in; false when the path names no file.
bool FolderOfChosen(const std::string& path, std::string& dir) {
    const fs::path p(path);
    if (p.filename().empty()) return false;
    dir = p.has_parent_path() ? p.parent_path().string() : std::string(".");
    return true;
}
}  // namespace

IoResult WriteChosenFile(const std::string& path, const std::string& bytes) {
    std::string dir;
    if (!FolderOfChosen(path, dir)) return IoResult::Fail("Cannot write " + path + ": no file name");
    return WriteAtomically(dir, path, bytes);
}

IoResult MakeChosenTemp(const std::string& path, std::string& tempPath) {
    std::string dir;
    if (!FolderOfChosen(path, dir)) return IoResult::Fail("Cannot write " + path + ": no file name");
    // A folder in the way is found before anything is written.
    if (IoResult r = CheckReplaceable(path); !r) return r;
    return WriteTemp(dir, fs::path(path).filename().string(), {}, tempPath);
}

IoResult ReplaceChosenFile(const std::string& tempPath, const std::string& path) {
    std::string dir;
    if (!FolderOfChosen(path, dir)) {
        ::unlink(tempPath.c_str());
        return IoResult::Fail("Cannot write " + path + ": no file name");
    }
    // What the other writer left is made durable before it replaces the old file.
    Fd fd(::open(tempPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0 || !fd.Close()) {
        const int err = errno;
        ::unlink(tempPath.c_str());
        return IoResult::Fail("Cannot write " + path + ": " + Reason(err));
    }
    if (IoResult r = CheckReplaceable(path); !r) {
        ::unlink(tempPath.c_str());
        return r;
    }
    if (IoResult r = ReplaceWithTemp(tempPath, path); !r) return r;
    SyncDirectory(dir);
    return {};
}

void DropChosenTemp(const std::string& tempPath) { ::unlink(tempPath.c_str()); }

}  // namespace dorkat
