#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/DataDir.h"

#ifdef _WIN32
#include <io.h>
#define DORKAT_FSYNC(fd) _commit(fd)
#define DORKAT_FILENO(f) _fileno(f)
#else
#include <unistd.h>
#define DORKAT_FSYNC(fd) ::fsync(fd)
#define DORKAT_FILENO(f) ::fileno(f)
#endif

namespace fs = std::filesystem;

namespace dorkat {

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

std::string SysError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// Writes bytes to an open stdio file, flushes and syncs it.
bool WriteAndSync(std::FILE* f, const std::string& bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) return false;
    if (std::fflush(f) != 0) return false;
    return DORKAT_FSYNC(DORKAT_FILENO(f)) == 0;
}

}  // namespace

FsDataDir::FsDataDir(std::string path) : path_(std::move(path)) {}

std::string FsDataDir::Resolve(const std::string& name) const {
    const fs::path dir(path_);
    std::error_code ec;
    if (fs::exists(dir / name, ec)) return (dir / name).string();
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string found = entry.path().filename().string();
        if (SameIgnoringCase(found, name)) return entry.path().string();
    }
    return (dir / name).string();
}

bool FsDataDir::Exists(const std::string& name) const {
    std::error_code ec;
    return fs::is_regular_file(Resolve(name), ec);
}

std::optional<std::string> FsDataDir::Read(const std::string& name) const {
    const std::string path = Resolve(name);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    // One read of the whole file where its size is known; then to the end,
    // in case it grew meanwhile.
    std::string bytes;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (!ec) bytes.resize(static_cast<size_t>(size));
    size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), f);
    bytes.resize(got);
    char buf[65536];
    while (true) {
        const size_t n = std::fread(buf, 1, sizeof buf, f);
        bytes.append(buf, n);
        if (n < sizeof buf) break;
    }
    // A read error (a folder of that name, a disk fault): the file cannot be read.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return bytes;
}

IoResult FsDataDir::Write(const std::string& name, const std::string& bytes) {
    const std::string target = Resolve(name);
    const std::string temp = target + ".tmp~";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return IoResult::Fail(SysError("Cannot create", temp));
    const bool written = WriteAndSync(f, bytes);
    const int savedErrno = errno;
    if (std::fclose(f) != 0 || !written) {
        errno = written ? errno : savedErrno;
        IoResult r = IoResult::Fail(SysError("Cannot write", target));
        std::remove(temp.c_str());
        return r;
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        std::remove(temp.c_str());
        return IoResult::Fail("Cannot replace " + target + ": " + ec.message());
    }
    return {};
}

IoResult FsDataDir::Append(const std::string& name, const std::string& bytes) {
    const std::string target = Resolve(name);
    std::error_code sizeError;
    const bool existed = fs::exists(target, sizeError);
    const auto oldSize = existed ? fs::file_size(target, sizeError) : 0;
    std::FILE* f = std::fopen(target.c_str(), "ab");
    if (!f) return IoResult::Fail(SysError("Cannot open", target));
    const bool written = WriteAndSync(f, bytes);
    const int savedErrno = errno;
    if (std::fclose(f) != 0 || !written) {
        errno = written ? errno : savedErrno;
        IoResult r = IoResult::Fail(SysError("Cannot write", target));
        // A full disk may have taken part of the bytes: cut them off again,
        // so that the file ends with its last whole record and the next
        // append does not run on from a torn one.
        std::error_code ec;
        if (!existed) {
            fs::remove(target, ec);  // it was created here
        } else if (!sizeError) {
            fs::resize_file(target, oldSize, ec);
        }
        return r;
    }
    return {};
}

IoResult FsDataDir::Copy(const std::string& from, const std::string& to) {
    auto bytes = Read(from);
    if (!bytes) return IoResult::Fail("Cannot read " + Resolve(from));
    return Write(to, *bytes);
}

IoResult FsDataDir::Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(Resolve(from), Resolve(to), ec);
    if (ec) return IoResult::Fail("Cannot rename " + from + " to " + to + ": " + ec.message());
    return {};
}

IoResult FsDataDir::Remove(const std::string& name) {
    std::error_code ec;
    if (!fs::remove(Resolve(name), ec) || ec)
        return IoResult::Fail("Cannot delete " + name + (ec ? ": " + ec.message() : std::string()));
    return {};
}

std::optional<Date> FsDataDir::LastModified(const std::string& name) const {
    std::error_code ec;
    const auto ftime = fs::last_write_time(Resolve(name), ec);
    if (ec) return std::nullopt;
    const auto sys = std::chrono::file_clock::to_sys(ftime);
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(sys));
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &t);
#else
    localtime_r(&t, &tm);
#endif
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

}  // namespace dorkat
