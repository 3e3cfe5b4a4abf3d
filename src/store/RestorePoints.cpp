/*
 * Keeps copies of data files from before an action changes them, and puts them back on request.
 * BeforeBulkChange goes through Make, which has MakePoint copy the files and then prunes; Restore
 * reads a point, has MakePoint save the present state, changes the files together and prunes last.
 * No list of points is held in memory: List reads the folders again whenever it is called. Folder
 * names stand for time throughout, so sorting, pruning and finding later changes all depend on the
 * form Stamp gives them.
 */
#include "store/RestorePoints.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "store/AppState.h"
#include "store/Text.h"

namespace fs = std::filesystem;

namespace dorkat {

namespace {

constexpr const char* kListName = "point.txt";

// Zero padding gives every part a fixed width, so comparing folder names as text compares their
// times. Second 49502 of 2026-12-16 gives 13, 45 and 2, hence "20261216-134502" for a folder and
// "2026-12-16 13:45:02" for display.
std::string Stamp(const Clock& clock, bool forFolder) {
    const Date d = clock.Today();
    const long t = clock.SecondsSinceMidnight();
    char buf[48];
    std::snprintf(buf, sizeof buf, forFolder ? "%04d%02d%02d-%02ld%02ld%02ld" : "%04d-%02d-%02d %02ld:%02ld:%02ld",
                  d.year, d.month, d.day, t / 3600, t / 60 % 60, t % 60);
    return buf;
}

}  // namespace

std::string FormatRestoreList(const RestorePointInfo& p) {
    // The action may name a file the user chose: a line feed in its name
    // would start a line of its own, naming other files to restore. (A CR
    // alone ends no line here.)
    auto oneLine = [](std::string v) {
        for (char& c : v)
            if (c == '\n') c = ' ';
        return v;
    };
    std::string text = "action=" + oneLine(p.Action) + "\r\nwhen=" + oneLine(p.When) + "\r\n";
    for (const auto& f : p.Files) text += "file=" + f + "\r\n";
    for (const auto& f : p.Absent) text += "absent=" + f + "\r\n";
    return text;
}

// Lines without '=' and unknown keys are passed over. Each line is split at its first '=', so an
// action such as "Import a=b" keeps the second one.
std::optional<RestorePointInfo> ParseRestoreList(const std::string& folder, const std::string& text) {
    RestorePointInfo p;
    p.Folder = folder;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a line feed still counts; start then lands past the end and stops
        // the loop.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        // A name with a path in it would reach outside the data directory.
        const bool bare = value.find_first_of("/\\:") == std::string::npos && value != "." && value != "..";
        if (key == "action")
            p.Action = value;
        else if (key == "when")
            p.When = value;
        else if (key == "file" && bare && !value.empty())
            p.Files.push_back(value);
        else if (key == "absent" && bare && !value.empty())
            p.Absent.push_back(value);
    }
    // FormatRestoreList always writes a time, so a list without one is damaged or no list at all.
    if (p.When.empty()) return std::nullopt;
    return p;
}

RestorePoints::RestorePoints(DataDir& dir, const Clock& clock) : dir_(dir), clock_(clock) {}

ReadResult RestorePoints::ReadFile(const RestorePointInfo& point, const std::string& name) const {
    return FsDataDir((fs::path(Root()) / point.Folder).string()).Read(name);
}

std::string RestorePoints::Root() const { return (fs::path(dir_.Path()) / RestoreFolderName).string(); }

IoResult RestorePoints::Make(const std::string& action, const std::vector<std::string>& files) {
    if (IoResult r = MakePoint(action, files); !r) return r;
    // Reached only once the new point is complete, so a failed attempt never costs an older point.
    Prune();
    return {};
}

IoResult RestorePoints::MakePoint(const std::string& action, const std::vector<std::string>& files) {
    std::error_code ec;
    fs::create_directories(Root(), ec);
    if (ec) return IoResult::Fail("Cannot create the folder " + Root() + ": " + ec.message());
    const std::string base = Stamp(clock_, true);
    std::string folder = base;
    // A second point within the same second gets "-02", the next "-03". The longer name sorts
    // after the bare one and before the following second, which keeps the points in time order.
    for (int n = 2; fs::exists(fs::path(Root()) / folder, ec); ++n) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "-%02d", n);
        folder = base + suffix;
    }
    const fs::path path = fs::path(Root()) / folder;
    fs::create_directory(path, ec);
    if (ec) return IoResult::Fail("Cannot create the folder " + path.string() + ": " + ec.message());

    RestorePointInfo info;
    info.Folder = folder;
    info.When = Stamp(clock_, false);
    info.Action = action;
    FsDataDir point(path.string());
    // Removes the half-filled folder. The removal's own error is dropped so that the caller gets
    // the first cause.
    auto fail = [&](const std::string& why) {
        fs::remove_all(path, ec);
        return IoResult::Fail(why);
    };
    std::vector<std::string> seen;
    for (const std::string& name : files) {
        // The same file named twice (in another case) is copied once.
        const std::string resolved = dir_.Resolve(name);
        if (std::find(seen.begin(), seen.end(), resolved) != seen.end()) continue;
        seen.push_back(resolved);
        if (!dir_.Exists(name)) {
            // Recorded by name only, so that Restore knows to remove a file the action went on to
            // create.
            info.Absent.push_back(name);
            continue;
        }
        const auto bytes = dir_.Read(name);
        if (!bytes) return fail("Cannot read " + resolved);
        // Stored under the bare file name, since ParseRestoreList drops names that contain a path.
        const std::string stored = fs::path(resolved).filename().string();
        if (const IoResult r = point.Write(stored, *bytes); !r) return fail(r.error);
        info.Files.push_back(stored);
    }
    // Until this write succeeds List passes the folder over, so it must stay the last step.
    if (const IoResult r = point.Write(kListName, FormatRestoreList(info)); !r) return fail(r.error);
    return {};
}

// A missing restore folder sets ec and gives an empty list. Plain files beside the points, such as
// the one holding the keep count, are skipped as non-directories.
std::vector<RestorePointInfo> RestorePoints::List() const {
    std::vector<RestorePointInfo> out;
    std::error_code ec;
    for (fs::directory_iterator it(Root(), ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_directory(ec)) continue;
        const std::string folder = it->path().filename().string();
        FsDataDir point(it->path().string());
        if (const auto text = point.Read(kListName))
            if (auto info = ParseRestoreList(folder, *text)) out.push_back(std::move(*info));
    }
    // Directory order is unspecified; Prune relies on newest first to find the surplus at the end.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.Folder > b.Folder; });
    return out;
}

std::vector<std::string> RestorePoints::LaterChanges(const RestorePointInfo& wanted) const {
    std::vector<std::string> out;
    auto listed = [](const std::vector<std::string>& names, const std::string& name) {
        return std::any_of(names.begin(), names.end(),
                           [&](const std::string& n) { return CompareNoCase(n, name) == 0; });
    };
    for (const RestorePointInfo& p : List()) {
        // Skips the wanted point itself and all older ones by comparing folder names.
        if (p.Folder <= wanted.Folder) continue;
        for (const auto* names : {&p.Files, &p.Absent})
            for (const std::string& name : *names)
                if (!listed(wanted.Files, name) && !listed(wanted.Absent, name) && !listed(out, name))
                    out.push_back(name);
    }
    // Names were gathered point by point, newest first; sorting makes the result independent of
    // that.
    std::sort(out.begin(), out.end());
    return out;
}

// Only the folder name is taken from the argument. The list is read again from disk, so the files
// and absences used are those the point holds now.
IoResult RestorePoints::Restore(const RestorePointInfo& wanted) {
    // Everything is read before anything is written.
    FsDataDir point((fs::path(Root()) / wanted.Folder).string());
    const auto list = point.Read(kListName);
    const auto info = list ? ParseRestoreList(wanted.Folder, *list) : std::nullopt;
    if (!info) return IoResult::Fail("The restore point " + wanted.Folder + " cannot be read.");
    std::vector<FileBytes> files;
    for (const std::string& name : info->Files) {
        const auto bytes = point.Read(name);
        if (!bytes) return IoResult::Fail("Cannot read " + point.Resolve(name));
        files.push_back({name, *bytes});
    }
    // Absent names belong here too: such a file may exist by now and is about to be removed, so
    // the new point must hold a copy of it.
    std::vector<std::string> touched = info->Files;
    touched.insert(touched.end(), info->Absent.begin(), info->Absent.end());
    // Made without pruning: the point being restored may be the oldest kept.
    if (IoResult r = MakePoint("Before restoring " + info->When + " (" + info->Action + ")", touched); !r) return r;

    // One change: a failure or a crash leaves the files all as they are or
    // all as the point holds them, never some of each.
    std::vector<FileMove> removals;
    // The empty second member marks a removal rather than a move to another name.
    for (const std::string& name : info->Absent) removals.push_back({name, {}});
    const IoResult r = dir_.ChangeTogether(files, removals);
    // After a failure nothing is pruned, so the point just made can push the total above the kept
    // number until a later prune.
    if (r) Prune();
    return r;
}

int RestorePoints::Keep() const {
    FsDataDir root(Root());
    const auto text = root.Read(RestoreKeepFileName);
    return text ? ParseKeepCount(*text) : DefaultRestoreKeep;
}

// std::stoi skips leading blanks and stops at the first non-digit, so "12\r\n" gives 12. It throws
// on text without a number or beyond int, and that ends in the default, as do "0" and "-3".
int ParseKeepCount(const std::string& text) {
    try {
        const int n = std::stoi(text);
        if (n >= 1) return n;
    } catch (...) {
    }
    return DefaultRestoreKeep;
}

IoResult RestorePoints::SetKeep(int count) {
    if (count < 1) return IoResult::Fail("At least one restore point must be kept.");
    std::error_code ec;
    fs::create_directories(Root(), ec);
    if (ec) return IoResult::Fail("Cannot create the folder " + Root() + ": " + ec.message());
    FsDataDir root(Root());
    if (IoResult r = root.Write(RestoreKeepFileName, std::to_string(count) + "\r\n"); !r) return r;
    // Lowering the count deletes the surplus points at once, not at the next action.
    Prune();
    return {};
}

// With 12 points and 10 kept, indexes 10 and 11 go, the two oldest. Folders without a readable
// list are neither counted nor deleted, and a folder that cannot be removed is left without an
// error.
void RestorePoints::Prune() {
    const auto points = List();
    const size_t keep = static_cast<size_t>(Keep());
    std::error_code ec;
    for (size_t i = keep; i < points.size(); ++i) fs::remove_all(fs::path(Root()) / points[i].Folder, ec);
}

bool BeforeBulkChange(AppState& s, const std::string& action, const std::vector<std::string>& files) {
    RestorePoints points(s.dir, s.clock);
    const IoResult r = points.Make(action, files);
    // Past this line only an explicit Yes lets the action run, and then it has no point to return
    // to.
    if (r) return true;
    s.dialogs.Beep();
    return s.dialogs.Message("A restore point could not be made before this action:\r" + r.error +
                                 "\r\rDo you want to go on without one?",
                             Buttons::YesNo, Icon::Exclamation, "Restore point") == Answer::Yes;
}

}  // namespace dorkat
