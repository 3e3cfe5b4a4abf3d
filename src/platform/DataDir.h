#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Date.h"

namespace dorkat {

// Outcome of a file operation: ok, or the reason it failed.
struct IoResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
    static IoResult Fail(std::string why) { return IoResult{false, std::move(why)}; }
};

// The application directory. Names are bare file names, matched without
// regard to letter case against the files that are there.
class DataDir {
public:
    virtual ~DataDir() = default;
    // The directory's full path.
    virtual std::string Path() const = 0;
    // Full path of the file that `name` means: an existing file whose name
    // matches without regard to case, else the name as given.
    virtual std::string Resolve(const std::string& name) const = 0;
    virtual bool Exists(const std::string& name) const = 0;
    // The whole file; nullopt when it cannot be opened or read.
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    // Replaces the whole file atomically: the old contents or the new, never half.
    virtual IoResult Write(const std::string& name, const std::string& bytes) = 0;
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
    std::optional<std::string> Read(const std::string& name) const override;
    IoResult Write(const std::string& name, const std::string& bytes) override;
    IoResult Append(const std::string& name, const std::string& bytes) override;
    IoResult Copy(const std::string& from, const std::string& to) override;
    IoResult Rename(const std::string& from, const std::string& to) override;
    IoResult Remove(const std::string& name) override;
    std::optional<Date> LastModified(const std::string& name) const override;
    std::vector<std::string> List() const override;

private:
    std::string path_;
};

}  // namespace dorkat
