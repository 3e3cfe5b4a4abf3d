/*
 * A fuzz target views its raw input through Bytes, can store it in a MemDataDir to run code that
 * expects a data directory, and states what must hold with FUZZ_CHECK. A check that does not hold
 * goes to Fail, which prints the place and the condition and ends the process. The directory keeps
 * its contents in one map, and its methods fold a name before using it as a key.
 */
#pragma once
// Shared pieces of the fuzz targets: a failed property aborts, so that
// libFuzzer keeps the input and the corpus replay fails; an in-memory data
// directory lets the readers that take one run without a disk.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DataDir.h"
#include "store/Text.h"

namespace dorkat::fuzz {

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, what);
    std::abort();
}

// Stays active in builds with NDEBUG, unlike assert. The do/while makes it one statement, so it
// can follow an if without braces.
#define FUZZ_CHECK(cond)                                              \
    do {                                                              \
        if (!(cond)) ::dorkat::fuzz::Fail(#cond, __FILE__, __LINE__); \
    } while (0)

inline std::string_view Bytes(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Files held in memory, names matched without regard to case as on disk.
class MemDataDir : public DataDir {
public:
    std::string Path() const override { return "mem"; }
    std::string Resolve(const std::string& name) const override { return "mem/" + Key(name); }
    bool Exists(const std::string& name) const override { return files.count(Key(name)) > 0; }
    ReadResult Read(const std::string& name) const override {
        auto it = files.find(Key(name));
        if (it == files.end()) return ReadResult::NotFound("not found");
        return ReadResult::Of(it->second);
    }
    IoResult Write(const std::string& name, const std::string& bytes) override {
        files[Key(name)] = bytes;
        return {};
    }
    IoResult WriteTogether(const std::vector<FileBytes>& set) override {
        for (const auto& f : set) files[Key(f.name)] = f.bytes;
        return {};
    }
    IoResult FinishInterruptedWrites() override { return {}; }
    IoResult Append(const std::string& name, const std::string& bytes) override {
        // A name not there yet starts as an empty entry, so appending also creates the file.
        files[Key(name)] += bytes;
        return {};
    }
    IoResult Copy(const std::string& from, const std::string& to) override {
        auto it = files.find(Key(from));
        if (it == files.end()) return IoResult::Fail("not found");
        files[Key(to)] = it->second;
        return {};
    }
    IoResult Rename(const std::string& from, const std::string& to) override {
        auto it = files.find(Key(from));
        if (it == files.end()) return IoResult::Fail("not found");
        // The old entry goes before the new one is stored: names that differ only in case share a
        // key, and erasing last would delete the file just renamed.
        std::string bytes = std::move(it->second);
        files.erase(it);
        files[Key(to)] = std::move(bytes);
        return {};
    }
    // Removing a name that is not there also succeeds.
    IoResult Remove(const std::string& name) override {
        files.erase(Key(name));
        return {};
    }
    std::optional<Date> LastModified(const std::string& name) const override {
        if (!Exists(name)) return std::nullopt;
        return Date{2026, 12, 16};
    }
    std::vector<std::string> List() const override {
        std::vector<std::string> out;
        for (const auto& [k, v] : files) out.push_back(k);
        return out;
    }

    // Keys are folded names; code that fills the map directly has to fold them too, or the methods
    // will not find the entry.
    std::map<std::string, std::string> files;

private:
    static std::string Key(const std::string& name) { return FoldCase(name); }
};

}  // namespace dorkat::fuzz
