#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Date.h"

namespace dorkat {

// Outcome of a file operation: ok, or the reason it failed.
struct IoResult {
    bool ok = true;
    std::string error;
    // Failed after a change of several files was decided: it is finished
    // when the program next starts, so the new contents are what counts.
    bool decided = false;
    // Refused, and nothing written, while such a change waits for the next
    // start: the disk is not at fault.
    bool held = false;
    explicit operator bool() const { return ok; }
    static IoResult Fail(std::string why) { return IoResult{false, std::move(why)}; }
    static IoResult Decided(std::string why) { return IoResult{false, std::move(why), true}; }
    static IoResult HeldBack(std::string why) { return IoResult{false, std::move(why), false, true}; }
};

// Outcome of reading a whole file: its bytes, or whether it is not there or
// is there but cannot be read, with the reason naming the file. A file that
// cannot be read must never be taken for a missing one.
struct ReadResult {
    enum class Kind { Ok, Missing, Unreadable };
    Kind kind = Kind::Missing;
    std::string bytes;
    std::string error;

    static ReadResult Of(std::string b) { return {Kind::Ok, std::move(b), {}}; }
    static ReadResult NotFound(std::string why) { return {Kind::Missing, {}, std::move(why)}; }
    static ReadResult Fail(std::string why) { return {Kind::Unreadable, {}, std::move(why)}; }

    explicit operator bool() const { return kind == Kind::Ok; }
    bool has_value() const { return kind == Kind::Ok; }
    bool Missing() const { return kind == Kind::Missing; }
    bool Unreadable() const { return kind == Kind::Unreadable; }
    const std::string& operator*() const { return bytes; }
    std::string& operator*() { return bytes; }
    const std::string* operator->() const { return &bytes; }
    std::string value_or(std::string other) const { return kind == Kind::Ok ? bytes : std::move(other); }
    bool operator==(const ReadResult&) const = default;
};

// No data file of the program comes near this; a file beyond it is refused
// rather than read into memory (a month of 32767 results is about 1 MB).
inline constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{64} << 20;

// Whether a name can stand for a file in the data directory: not empty, no
// folder separator, no drive, not "." or "..". Names read from files are
// checked with this before they are opened.
bool IsBareFileName(std::string_view name);
// The message for a name from a file that is not a bare file name.
std::string NotBareNameText(std::string_view name, std::string_view source);

// One file of a set written together.
struct FileBytes {
    std::string name;
    std::string bytes;
};

// A file that a change of several files renames to `to`, or removes when
// `to` is empty.
struct FileMove {
    std::string from;
    std::string to;
};

// The application directory. Names are bare file names, matched without
// regard to letter case against the files that are there; any other name is
// refused.
class DataDir {
public:
    virtual ~DataDir() = default;
    // The directory's full path.
    virtual std::string Path() const = 0;
    // Full path of the file that `name` means: an existing file whose name
    // matches without regard to case, else the name as given.
    virtual std::string Resolve(const std::string& name) const = 0;
    virtual bool Exists(const std::string& name) const = 0;
    // The whole file of a regular file not larger than MaxFileBytes.
    virtual ReadResult Read(const std::string& name) const = 0;
    // Replaces the whole file atomically: the old contents or the new, never half.
    virtual IoResult Write(const std::string& name, const std::string& bytes) = 0;
    // Replaces several files as one change: after a failure or a crash at
    // any moment, all hold their old contents or all their new ones (a change
    // cut off while the files were being replaced is finished by
    // FinishInterruptedWrites).
    virtual IoResult WriteTogether(const std::vector<FileBytes>& files) = 0;
    // WriteTogether, then renames or removes `moves` (in their order) as part
    // of the same change: a crash before the change's decision point leaves
    // every file as it was, one after it is finished at the next start.
    // Moves of files that are not there are left out. This default makes the
    // moves one by one after the writes.
    virtual IoResult ChangeTogether(const std::vector<FileBytes>& files, const std::vector<FileMove>& moves);
    // Finishes a change of WriteTogether that was cut off after all its new
    // files were complete, and removes temporary files left by a cut-off
    // write. Run at start, by the copy that holds the directory's lock.
    virtual IoResult FinishInterruptedWrites() = 0;
    // Appends and flushes to disk before returning; creates the file if needed.
    virtual IoResult Append(const std::string& name, const std::string& bytes) = 0;
    virtual IoResult Copy(const std::string& from, const std::string& to) = 0;
    virtual IoResult Rename(const std::string& from, const std::string& to) = 0;
    virtual IoResult Remove(const std::string& name) = 0;
    virtual std::optional<Date> LastModified(const std::string& name) const = 0;
    // Names of the regular files in the directory, in no particular order.
    virtual std::vector<std::string> List() const = 0;
};

// A real directory on disk.
class FsDataDir : public DataDir {
public:
    explicit FsDataDir(std::string path);
    std::string Path() const override { return path_; }
    std::string Resolve(const std::string& name) const override;
    bool Exists(const std::string& name) const override;
    ReadResult Read(const std::string& name) const override;
    IoResult Write(const std::string& name, const std::string& bytes) override;
    IoResult WriteTogether(const std::vector<FileBytes>& files) override;
    IoResult ChangeTogether(const std::vector<FileBytes>& files, const std::vector<FileMove>& moves) override;
    IoResult FinishInterruptedWrites() override;
    IoResult Append(const std::string& name, const std::string& bytes) override;
    IoResult Copy(const std::string& from, const std::string& to) override;
    IoResult Rename(const std::string& from, const std::string& to) override;
    IoResult Remove(const std::string& name) override;
    std::optional<Date> LastModified(const std::string& name) const override;
    std::vector<std::string> List() const override;

    // The file that records a WriteTogether change while its files are
    // being replaced.
    static constexpr const char* JournalName = "dorkat-change.journal";

private:
    // A change that failed after it was decided waits in its journal for the
    // next start, which would put its files over any written since: until
    // then those files are not written, and no other change of several files
    // (it would replace the journal) is made.
    IoResult Held(const std::string& name) const;
    std::string path_;
    std::vector<std::string> unfinished_;  // the waiting change's file names
};

// What `bytes` must be preceded by to begin a line of its own after `before`:
// a last line left without its line end (a file edited by hand, or cut off
// by a crash) gets one, so that new records never run on into it.
inline const char* LineEndBefore(const std::string& before) {
    if (before.empty() || before.back() == '\n') return "";
    return before.back() == '\r' ? "\n" : "\r\n";
}

// Appends whole lines to a file of the data directory, after a line end
// where its last line lacks one.
inline IoResult AppendLines(DataDir& dir, const std::string& name, const std::string& lines) {
    const ReadResult now = dir.Read(name);
    return dir.Append(name, (now ? LineEndBefore(*now) : "") + lines);
}

// Files of the user's choice outside the data directory (an import file, a
// workfile, a print output): read and replaced atomically like the files of
// the data directory, with the same results.
ReadResult ReadChosenFile(const std::string& path);
IoResult WriteChosenFile(const std::string& path, const std::string& bytes);

}  // namespace dorkat
