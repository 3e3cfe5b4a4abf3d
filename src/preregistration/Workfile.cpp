#include "preregistration/Workfile.h"

#include <filesystem>

#include "store/RecordFormat.h"

namespace dorkat {

std::string FormatWorkfile(const SortedTextList& players, const SortedTextList& slots) {
    RecordWriter w;
    for (const auto& e : players) w.Text(e).End();
    for (const auto& e : slots) w.Text(e).End();
    return w.Take();
}

std::vector<std::string> ParseWorkfile(std::string_view bytes) {
    std::vector<std::string> out;
    RecordReader r(bytes);
    FieldValue v;
    while (r.Next(v)) {
        // A blank line is no entry.
        if (v.IsEmpty()) continue;
        out.push_back(v.text);
    }
    return out;
}

namespace {
// A directory object over the chosen file's folder gives the user's file the
// same reading and atomic writing as the data files.
std::pair<FsDataDir, std::string> Split(const std::string& path) {
    const std::filesystem::path p(path);
    const std::string folder = p.has_parent_path() ? p.parent_path().string() : std::string(".");
    return {FsDataDir(folder), p.filename().string()};
}
}  // namespace

std::optional<std::string> ReadWorkfile(const std::string& path) {
    if (path.empty()) return std::nullopt;
    auto [dir, name] = Split(path);
    if (name.empty()) return std::nullopt;
    const auto bytes = dir.Read(name);
    if (!bytes) return std::nullopt;
    return std::string(*bytes);
}

IoResult WriteWorkfile(const std::string& path, const std::string& bytes) {
    auto [dir, name] = Split(path);
    if (name.empty()) return IoResult::Fail(path + " is not a file name");
    return dir.Write(name, bytes);
}

}  // namespace dorkat
