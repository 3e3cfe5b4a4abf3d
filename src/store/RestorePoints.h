#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/DataDir.h"

namespace dorkat {

struct AppState;

// Restore points live in a folder of their own inside the data directory,
// so that the directory's own file names and patterns never see them.
inline constexpr const char* RestoreFolderName = "restore";
// The number of restore points kept, in a file of its own in that folder.
inline constexpr const char* RestoreKeepFileName = "keep.txt";
inline constexpr int DefaultRestoreKeep = 10;

// One restore point: the files an action was about to touch, as they were.
struct RestorePointInfo {
    std::string Folder;               // name of its folder, which orders the points in time
    std::string When;                 // "2026-12-16 13:45:02"
    std::string Action;               // what was about to happen
    std::vector<std::string> Files;   // copied
    std::vector<std::string> Absent;  // not there then: restoring removes them
};

// The list of a point's files, in its folder; a list without its time, or
// cut off before it, is no point. Names with a path in them are passed over.
std::string FormatRestoreList(const RestorePointInfo& p);
std::optional<RestorePointInfo> ParseRestoreList(const std::string& folder, const std::string& text);
// The number of points kept, as its file gives it; the default when the
// file holds no count of at least one.
int ParseKeepCount(const std::string& text);

// The restore points of one data directory. Each point is a dated folder
// holding copies of the files and a list of them, written last, so that a
// point cut short by a crash is never offered.
class RestorePoints {
public:
    RestorePoints(DataDir& dir, const Clock& clock);

    // Copies those of `files` that are there into a new point, then prunes
    // the oldest beyond the number kept. Nothing is made when it fails.
    IoResult Make(const std::string& action, const std::vector<std::string>& files);
    // Newest first; folders without a readable list are passed over.
    std::vector<RestorePointInfo> List() const;
    // Puts the point's files back: first a point of what they are now, then
    // all of them as one change, so the directory is as before or as the
    // point, never a mix, even when the program is killed part-way.
    IoResult Restore(const RestorePointInfo& point);
    // The files that actions after the point changed and the point does not
    // hold: restoring it leaves them as they are now, which the user is told.
    std::vector<std::string> LaterChanges(const RestorePointInfo& point) const;
    // One file as the point holds it.
    ReadResult ReadFile(const RestorePointInfo& point, const std::string& name) const;

    int Keep() const;
    IoResult SetKeep(int count);

private:
    std::string Root() const;
    IoResult MakePoint(const std::string& action, const std::vector<std::string>& files);
    void Prune();

    DataDir& dir_;
    const Clock& clock_;
};

// Makes a restore point before an action that rewrites many files. When it
// cannot be made, the user is told why and asked whether to go on without
// one; returns whether the action goes on.
bool BeforeBulkChange(AppState& s, const std::string& action, const std::vector<std::string>& files);

}  // namespace dorkat
