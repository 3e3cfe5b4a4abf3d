#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/DataDir.h"
#include "store/PlayerTable.h"

namespace dorkat {

// "January" .. "December" for 1 .. 12.
const char* MonthName(int month);

// Characters 5-6 of a yyyymmdd date read as a number; 0 when they are none.
int MonthNumberOfDate(std::string_view date);

// File Overview: the register's names in sorted overview form, then the
// month files of the year that exist.
struct FileOverviewResult {
    std::vector<std::string> lines;
    // The register did not exist and was written with the placeholder.
    bool registerCreated = false;
    // Why the register is missing from the list: it could not be created,
    // or it exists but cannot be read (and is then left as it is).
    IoResult registerProblem;
};
FileOverviewResult MakeFileOverview(DataDir& dir, int ratingYear);

// The Result Overview line of one duel: day, winner and loser ids each
// right-aligned in 8, three blanks, the mark as stored.
std::string ResultOverviewLine(std::string_view date, std::string_view winner, std::string_view loser,
                               std::string_view mark);

inline constexpr int MaxOverviewLines = 32700;

struct MonthResults {
    std::vector<std::string> lines;  // sorted as the list window keeps them
    bool registerMissing = false;    // the register of the year could not be opened
    bool tooMany = false;            // reading stopped past MaxOverviewLines lines
    // The month file is there but cannot be read: the list cannot be made.
    bool failed = false;
};
// Every result of month m of the year typed in yearText: the registered
// tournament files dated in that month, then the month file's records of
// that month.
MonthResults CollectMonthResults(const DataDir& dir, const std::string& yearText, int month);

// The player an id of a result names: a Sys Id, else a membership number
// (999999 names nobody); 0 when none.
int PlayerOfResultId(const PlayerTable& players, std::string_view id);
// The text that names the two players of a Result Overview line.
std::string NameResultPlayers(const PlayerTable& players, const std::string& line, int linesInList);

// The results of the rating year up to lastMonth: the records of the
// validated registered tournament files dated in those months and of the
// month files of those months.
long CountValidatedDuels(const DataDir& dir, int ratingYear, int lastMonth);

}  // namespace dorkat
