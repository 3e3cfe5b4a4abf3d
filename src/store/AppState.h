#pragma once
#include <string>

#include "platform/Clock.h"
#include "platform/DataDir.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Random.h"
#include "store/Constants.h"
#include "store/PlayerTable.h"
#include "store/RatingStats.h"
#include "store/SetupRecord.h"
#include "store/SortedTextList.h"

namespace dorkat {

// Everything the program holds in memory from start-up to exit, with the
// platform it runs on. One instance per program (or per test).
struct AppState {
    AppState(DataDir& d, Dialogs& dl, Clock& c, Random& r, Printer& p)
        : dir(d), dialogs(dl), clock(c), random(r), printer(p) {}

    DataDir& dir;
    Dialogs& dialogs;
    Clock& clock;
    Random& random;
    Printer& printer;

    SetupRecord Setup;
    PlayerTable Players;
    RatingStats Stats;
    // Ranking lines: Rating in 5, a blank, the name in 23, Sys Id in 5.
    SortedTextList RankingCache;
    int AverageRating = 0;
    int DataLoaded = 0;
    int LinesPerPage = DefaultLinesPerPage;
    int PrintWidth = DefaultPrintWidth;
    // The folder that stands for drive A: (sanctioned report files); empty
    // means the folder "A" in the data directory.
    std::string DriveAPath;
};

// Whole-file writers of the three stores and the player append. They
// report failure and leave telling the user to the caller.
IoResult SaveSetupFile(AppState& s);
IoResult SavePlayerFile(AppState& s);
IoResult AppendPlayer(AppState& s, int sysId);
// Does nothing while PlayerCount is 0 or less.
IoResult SaveStatsFile(AppState& s);
// Both files as one change (only the player file while PlayerCount is 0 or
// less): both are replaced, or neither.
IoResult SavePlayerAndStatsFiles(AppState& s);
// The bytes of those two files, for a change that writes more files with them.
std::vector<FileBytes> PlayerAndStatsFiles(AppState& s);

// Tells the user that a file could not be written; false when it failed.
bool ReportWrite(AppState& s, const IoResult& r);

}  // namespace dorkat
